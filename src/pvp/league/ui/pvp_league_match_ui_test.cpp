// The league's match and waiting screens on the shipped templates: the handler registries, the
// pickers' taps and what they send, the sort keys, the dots, the start and cancel replies and the
// return action they set.
#include "pvp/league/ui/pvp_league_match_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/pet_config.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "fmt/format.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/msg_types.h"
#include "pvp/league/normal_pvp_league_handlers.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_pet_containers.h"

namespace {

using pet_widget_test::Pet;

// A handler that notes what the screen asks of it.
class NotingHandler : public IPvpLeagueMatchHandler {
 public:
  // The log is held by reference, so the vector must outlive the handler; several handlers may
  // write to different logs to show which one was called.
  NotingHandler(BaseUI* ui, std::vector<std::string>& log_) : IPvpLeagueMatchHandler(ui), log(log_) {}
  void OnPreOpen() override { log.push_back("open"); }
  void Refresh() override { log.push_back("refresh"); }
  void OnPreClose() override { log.push_back("close"); }
  std::vector<std::string>& log;
};

// Keeps the give-up button hidden and counts give-ups, so a test can tell which of two registered
// handlers was reached.
class WaitingStandIn : public IPvpLeagueWaitingHandler {
 public:
  bool IsGiveUpButtonVisible() override { return false; }
  void Init() override {}
  void Release() override {}
  void GiveUpBtnClicked() override { ++giveUps; }
  int giveUps = 0;
};

// Drives the real screens and managers: server messages are fed in through Receive, and the
// requests that result are read back from the sent frames.
class PvpLeagueScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PvpLeagueMatchUI>();
    UIMgr::Instance().RegisterUIType<PvpLeagueMatchWaitingUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // A constant source keeps server time from following the machine's clock, so results do not
    // depend on when the tests run.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
    pet_widget_test::FillTables();
    // The texts that the refused start and cancel replies must show as hints, keyed by error code:
    // 3 for the search, 1 for the cancel.
    Messages("PvpLeagueMatchWaitingUI_Search_Error3\tbusy\nPvpLeagueMatchWaitingUI_Cancel_Error1\tmatched\n"
             "PvpLeagueMatchUI_PetMinNumber\tat least {0}\n");
    PetMgr::Instance().Init();
    league.Init();
    pb::MsgPvpLeagueSeasonInfoSync season;
    season.set_seasonindex(1);
    season.set_seasonbegintime(0);
    season.set_seasonendtime(1);
    season.set_pvpleaguedesc("");
    // Six pets at most, which agrees with the six team icons the picker test expects.
    season.set_maxpetnumber(6);
    season.set_petlvlimit(0);
    // One daily window from 0 to 86399, the last second of a day, so the time of day does not
    // close the league.
    auto* w = season.add_daydayopentime();
    w->set_starttime(0);
    w->set_endtime(86399);
    Receive(MSG_PVPLEAGUE_SEASONINFO_SYNC, season);
  }
  void TearDown() override {
    // The waiting screen goes first, so its handlers are released while the league manager is
    // still set up. The clock source and return action live in singletons and are cleared to keep
    // them out of later tests.
    if (PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance()) waiting->Release();
    league.Release();
    PetMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource({});
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(nullptr);
    NetScreenFixture::TearDown();
  }
  // Opening, closing and redrawing are given a few frames to finish before their results are
  // checked.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  static void Hold(const std::vector<std::shared_ptr<pb::MsgPetInfo>>& pets) {
    Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets));
  }
  // Sends a single team at index 0, the page a newly opened match screen shows, with the ids in
  // slot order.
  static void Team(const std::vector<std::uint64_t>& ids) {
    pb::MsgPvpLeaguePetTeamSync sync;
    auto* t = sync.add_petteams();
    t->set_teamindex(0);
    for (const auto id : ids) t->add_petids(id);
    Receive(MSG_PVPLEAGUE_PET_TEAM_SYNC, sync);
  }
  PvpLeagueMatchUI* OpenMatch() {
    PvpLeagueMatchUI* ui = PvpLeagueMatchUI::Instance();
    ui->ShowUI<NormalPvpLeagueMatchHandler>();
    Steps();
    EXPECT_TRUE(ui->IsVisible());
    return ui;
  }
  // Turns the sent frames into short texts in sending order. Frames of other types are skipped, so
  // unrelated traffic does not upset a comparison. TakeSent empties the record, so each call
  // reports what was sent since the last one.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ) {
        out.push_back("add " + std::to_string(Parse<pb::MsgPvpLeagueAddpetToTeamReq>(f).petid()));
      } else if (f.type == MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ) {
        out.push_back("remove " + std::to_string(Parse<pb::MsgPvpLeagueRemovePetFromTeamReq>(f).petid()));
      } else if (f.type == MSG_PVPLEAGUE_START_SEARCH_REQ) {
        out.push_back("start " + std::to_string(Parse<pb::MsgPvpLeagueStartSearchReq>(f).teamindex()));
      } else if (f.type == MSG_PVPLEAGUE_CANCEL_SEARCH_REQ) {
        out.push_back("cancel");
      }
    }
    return out;
  }
  static void Click(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    // The click is invoked directly on the button, which would work even under another widget;
    // this check makes sure a real tap could reach it.
    EXPECT_TRUE(engine::UIDriver::IsHittable(go)) << go->name();
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  static engine::GameObject* Child(PvpLeagueMatchUI* ui, const std::string& path) {
    return EngineExtends::FindChildWithPath(ui->GetParentGO(), path);
  }

  PvpLeagueMgr& league = PvpLeagueMgr::Instance();
};

// A refused registration must leave no trace: the second log stays empty through a whole opening
// and closing.
TEST_F(PvpLeagueScreensTest, TheMatchScreensRegistryKeepsTheFirstHandlerOfANameAndUsesTheOpeningsType) {
  PvpLeagueMatchUI* ui = OpenMatch();
  ASSERT_NE(dynamic_cast<NormalPvpLeagueMatchHandler*>(ui->GetCurLeageMatchHandler()), nullptr);
  std::vector<std::string> first, second;
  // The cross league's handler is there from the screen's creation too, so its name is taken.
  EXPECT_FALSE(ui->RegMatchHandler("CrossPvpLeagueMatchHandler", std::make_shared<NotingHandler>(ui, second)));
  // A name not yet taken is accepted once; the repeat below is refused although it brings a
  // different handler object.
  EXPECT_TRUE(ui->RegMatchHandler("HonorPvpLeagueMatchHandler", std::make_shared<NotingHandler>(ui, first)));
  EXPECT_FALSE(ui->RegMatchHandler("HonorPvpLeagueMatchHandler", std::make_shared<NotingHandler>(ui, second)));
  ui->SetVisible(false, false);
  Steps();
  ui->ShowUI("HonorPvpLeagueMatchHandler");
  Steps();
  // Shows the order OnPreOpen keeps: the handler's own opening step, then one redraw.
  EXPECT_EQ(first, (std::vector<std::string>{"open", "refresh"}));
  EXPECT_TRUE(second.empty());
  ui->SetVisible(false, false);
  Steps();
  EXPECT_EQ(first.back(), "close");
  // The map held the handler, which writes into a local log, so it is taken out before that log
  // goes out of scope. The next opening under the name finds nothing and does not fall back to the
  // same-server handler.
  ui->UnRegMatchHandler("HonorPvpLeagueMatchHandler");
  ui->ShowUI("HonorPvpLeagueMatchHandler");
  Steps();
  EXPECT_EQ(ui->GetCurLeageMatchHandler(), nullptr);
}

TEST_F(PvpLeagueScreensTest, ThePickersTapsSendTheTeamRequestsAndTheTeamIsReadBack) {
  // Pet takes id, species, level and stars, so pet 11 is species 1 at level 50 with six stars.
  Hold({Pet(11, 1, 50, 6), Pet(12, 2, 70, 5), Pet(13, 3, 20, 1)});
  Team({12});
  PvpLeagueMatchUI* ui = OpenMatch();
  const auto* icons = ui->GetCurPetTeamContainer()->GetTeamPetIconWidgetList(0);
  ASSERT_NE(icons, nullptr);
  ASSERT_EQ(icons->size(), 6u);
  // Icon names count down by slot: the first is 10000 and the second, once filled, 9999.
  EXPECT_EQ((*icons)[0]->GetGameObject()->name(), "10000");
  EXPECT_FALSE((*icons)[1]->GetPetInfo().has_value());
  auto* grid = ui->GetAllPetContainer()->GetGrid();
  ASSERT_EQ(grid->GetCount(), 3);
  EXPECT_TRUE(grid->GetValue(12)->IsSelected());
  EXPECT_FALSE(grid->GetValue(11)->IsSelected());
  // Drops what set-up and opening sent, so the list below holds just the taps.
  TakeSent();
  // A tap on a grid cell toggles the pet: 11 is outside the team and is added, 12 is inside and is
  // removed. No reply arrives in between, so the team still shows 12 and the tap on its icon asks
  // for the removal again.
  Click(grid->GetValue(11)->GetGameObject());
  Click(grid->GetValue(12)->GetGameObject());
  Click((*icons)[0]->GetGameObject());
  // An empty slot does nothing.
  Click((*icons)[3]->GetGameObject());
  EXPECT_EQ(Requests(), (std::vector<std::string>{"add 11", "remove 12", "remove 12"}));

  // The reply redraws the screen.
  Team({12, 11});
  // The icon pointers fetched before the reply are used again here, so the redraw must refill the
  // same widgets rather than build new ones.
  EXPECT_EQ((*icons)[1]->GetGameObject()->name(), "9999");
  EXPECT_TRUE(grid->GetValue(11)->IsSelected());
  Click(Child(ui, "RightContainer/StartMatchButton"));
  // The number sent is the team index, here page 0.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"start 0"}));
}

// Redrawn over and over, each cell bears its pet's key as a twelve-digit name, whatever renamed it
// meanwhile and whichever record or team mark changed.
TEST_F(PvpLeagueScreensTest, TheAllPetCellsKeepTheirKeyNamesAcrossRedraws) {
  Hold({Pet(11, 1, 50, 6), Pet(12, 2, 70, 5), Pet(13, 3, 20, 1)});
  PvpLeagueMatchUI* ui = OpenMatch();
  PvpLeagueAllPetContainer* pets = ui->GetAllPetContainer();
  auto* grid = pets->GetGrid();
  const auto nameOf = [&](std::uint64_t id) { return grid->GetValue(id)->GetGameObject()->name(); };
  // Builds the expected name from the pet's stars, level and configured rank. Padding to twelve
  // digits makes text order agree with number order: unpadded, "10" would sort before "9".
  const auto keyOf = [](std::uint32_t star, std::uint32_t level, std::uint32_t species) {
    const auto rank = static_cast<std::uint32_t>(PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(species))->Rank);
    return fmt::format("{:012}", PvpLeaguePetGridItem::SortKey(star, level, rank, ePvpLeagueSortType::ePLST_Level));
  };
  EXPECT_EQ(nameOf(11), keyOf(6, 50, 1));
  pets->Refresh(false);
  EXPECT_EQ(nameOf(11), keyOf(6, 50, 1));
  // The key has not changed here, so a redraw that skipped naming for an unchanged key would leave
  // "renamed" in place.
  grid->GetValue(11)->GetGameObject()->SetName("renamed");
  pets->Refresh(false);
  EXPECT_EQ(nameOf(11), keyOf(6, 50, 1));
  // Only pet 11 is sent, with its level raised from 50 to 51. The sync updates that record and
  // leaves the others, as pet 13 is still in the grid below.
  Hold({Pet(11, 1, 51, 6)});
  pets->Refresh(false);
  EXPECT_EQ(nameOf(11), keyOf(6, 51, 1));
  EXPECT_EQ(grid->GetValue(11)->GetPetInfo()->level(), 51u);
  // Pet 13's own record is unchanged; just its team mark differs, and the redraw must pick that up
  // without losing the name.
  Team({13});
  pets->Refresh(false);
  EXPECT_TRUE(grid->GetValue(13)->IsSelected());
  EXPECT_FALSE(grid->GetValue(11)->IsSelected());
  EXPECT_EQ(nameOf(13), keyOf(1, 20, 3));
}

// SortKey works on plain numbers, rank included, so no fixture or config tables are needed. A
// smaller key sorts first.
TEST(PvpLeagueSortKey, OrdersBySortTypeThenStarsThenLevel) {
  using K = PvpLeaguePetGridItem;
  using T = ePvpLeagueSortType;
  // A 6-star level-50 pet before a 5-star level-70 one by stars; by level the level-70 one first.
  EXPECT_LT(K::SortKey(6, 50, 2, T::ePLST_Star), K::SortKey(5, 70, 2, T::ePLST_Star));
  // With equal stars and rank, the higher level gets the smaller key.
  EXPECT_LT(K::SortKey(5, 70, 2, T::ePLST_Level), K::SortKey(5, 50, 2, T::ePLST_Level));
  // By quality the rank outweighs the rest: a one-star level-10 pet of rank 5 comes before a
  // six-star level-90 pet of rank 2.
  EXPECT_LT(K::SortKey(1, 10, 5, T::ePLST_Quality), K::SortKey(6, 90, 2, T::ePLST_Quality));
  // The sum is 40400050. The leading 4 is 10 minus 6 stars, and the closing 50 is 100 minus level
  // 50.
  EXPECT_EQ(K::SortKey(6, 50, 2, T::ePLST_Star), 4 * 10000000LL + 100 + 4 * 100000 - 50);
  // Level 100 and ten stars make every part 0; no key is negative.
  EXPECT_EQ(K::SortKey(10, 100, 5, T::ePLST_Level), 0);
}

TEST_F(PvpLeagueScreensTest, TheStartRepliesOpenTheWaitingScreenOrShowTheirHint) {
  PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance();
  ASSERT_NE(waiting, nullptr);
  // Set up as the enter-game list does, before any search.
  waiting->CheckLoadResource();
  hints.clear();
  pb::MsgPvpLeagueStartSearchRes start;
  // The reply is fed in without a search having been sent; code 3 picks the "busy" text, and the
  // waiting screen must stay closed.
  start.set_errorcode(3);
  Receive(MSG_PVPLEAGUE_START_SEARCH_RES, start);
  Steps();
  EXPECT_EQ(hints, (std::vector<std::string>{"busy"}));
  EXPECT_FALSE(waiting->IsVisible());

  // Code 0 is the accepted case: the league's waiting handler opens the screen itself, with no
  // ShowUI call from the test.
  start.set_errorcode(0);
  Receive(MSG_PVPLEAGUE_START_SEARCH_RES, start);
  Steps();
  ASSERT_TRUE(waiting->IsVisible());
  ASSERT_NE(dynamic_cast<NormalPvpLeagueWaitingHandler*>(waiting->getWaitingHandle()), nullptr);
  EXPECT_TRUE(EngineExtends::FindChildWithPath(waiting->GetParentGO(), "GiveupButton")->activeSelf());

  // The dots: one more each second, back to none after six.
  std::vector<std::uint32_t> dots;
  // Eight rounds cover the climb to six, the empty step and the start of the next cycle. The
  // minute tick in each round must leave the count alone, or numbers would be skipped.
  for (int i = 0; i < 8; ++i) {
    waiting->OnTimeEvent(eTimeEventType::eTET_Second);
    waiting->OnTimeEvent(eTimeEventType::eTET_Minute);
    dots.push_back(static_cast<std::uint32_t>(waiting->GetPointLabel()->text().size()));
  }
  EXPECT_EQ(dots, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 0, 1}));

  // Give up hides the screen before the reply; a refused cancel shows its hint and the screen
  // again, an accepted one hides it and clears the return action.
  TakeSent();
  // Called directly instead of through the button, so the screen's own hiding and the cancel
  // request are what is checked.
  waiting->OnGiveUpClicked();
  Steps();
  EXPECT_FALSE(waiting->IsVisible());
  EXPECT_EQ(Requests(), (std::vector<std::string>{"cancel"}));
  hints.clear();
  pb::MsgPvpLeagueCancelSearchRes cancel;
  // Code 1 means the cancel came too late for the search, as its "matched" text says, so the
  // player is brought back to the waiting screen.
  cancel.set_errorcode(1);
  Receive(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, cancel);
  Steps();
  EXPECT_EQ(hints, (std::vector<std::string>{"matched"}));
  EXPECT_TRUE(waiting->IsVisible());
  cancel.set_errorcode(0);
  Receive(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, cancel);
  Steps();
  EXPECT_FALSE(waiting->IsVisible());
}

TEST_F(PvpLeagueScreensTest, TheWaitingRegistryReplacesAHandlerOfTheSameType) {
  PvpLeagueMatchWaitingUI* waiting = PvpLeagueMatchWaitingUI::Instance();
  auto a = std::make_shared<WaitingStandIn>();
  auto b = std::make_shared<WaitingStandIn>();
  waiting->RegisterWaitingHandle("Other", a);
  waiting->RegisterWaitingHandle("Other", b);
  waiting->ShowUI("Other");
  Steps();
  EXPECT_EQ(waiting->getWaitingHandle(), b.get());
  EXPECT_FALSE(EngineExtends::FindChildWithPath(waiting->GetParentGO(), "GiveupButton")->activeSelf());
  // Works though the button is hidden, since the method does not look at the button's state.
  waiting->OnGiveUpClicked();
  EXPECT_EQ(b->giveUps, 1);
  EXPECT_EQ(a->giveUps, 0);
  waiting->UnregisterWaitingHandle("Other");
}

}  // namespace
