/*
 * Runs the leaderboard window against messages fed in as if from the server and checks what the
 * player would see. A test usually pushes a list with List or Receive, opens the window with
 * OpenRankUI, steps the clock so the view can draw, and then reads labels, sprites and active
 * flags. Where requests matter, TakeSent is called once to drop earlier frames and again to
 * collect those under test. The guild test puts its own module into the rank manager instead of
 * pushing a list, and the grade tests fill the grade table before the window opens.
 */
#include "pvp/rank/ui/rank_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/pvp_grade_config.h"
#include "engine/ui/ui_button.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "pvp/rank/rank_module.h"
#include "pvp/rank/ui/rank_top3_container.h"
#include "pvp/rank/ui/rank_view_test_support.h"
#include "ui/widgets/ui_tab_container.h"
#include "world/player/player_grade_widgets.h"

namespace {

// A guild leaderboard over base records, as the guild rank module gives it.
class FakeGuildModule : public IRankModule, public IConsortiaRankList {
 public:
  // An own place of 0 stands for a player who is not on the list, as in the pushed lists.
  FakeGuildModule(std::vector<pb::MsgConsortiaBaseInfo> _guilds, std::uint32_t _ownPlace, std::uint32_t _ownValue)
      : IRankModule(pb::eRT_Consortia), guilds(std::move(_guilds)) {
    playerRankIndex = _ownPlace;
    playerRankValue = _ownValue;
    lastReqTime = engine::Time::time();
  }
  std::size_t GetConsortiaCount() const override { return guilds.size(); }
  // Places count from 1 while the vector counts from 0: with one guild, place 1 reads index 0, and
  // places 0 and 2 give an empty view. The returned view points into the vector, so it must not
  // outlive this module.
  ConsortiaRankView GetConsortiaRankView(std::int64_t place) const override {
    if (place < 1 || place > static_cast<std::int64_t>(guilds.size())) return {};
    const pb::MsgConsortiaBaseInfo& g = guilds[static_cast<std::size_t>(place - 1)];
    return ConsortiaRankView{g.rankindex(), &g, nullptr, nullptr, 0};
  }
  // An own place of 0 fails the range check above and so gives the empty view, which is how the
  // guild row learns that the player has no guild.
  ConsortiaRankView GetPlayerConsortiaRankView() const override { return GetConsortiaRankView(playerRankIndex); }

 private:
  std::vector<pb::MsgConsortiaBaseInfo> guilds;
};

// An appearance with one telling value, hair 3, which the podium test looks for in the model
// request. The loop works because these setters all have the same signature; one with another
// parameter type could not join the list.
pb::MsgPlayerAvatarInfo Look() {
  pb::MsgPlayerAvatarInfo look;
  look.set_hair(3);
  for (auto set : {&pb::MsgPlayerAvatarInfo::set_hat, &pb::MsgPlayerAvatarInfo::set_face, &pb::MsgPlayerAvatarInfo::set_body,
                   &pb::MsgPlayerAvatarInfo::set_leg, &pb::MsgPlayerAvatarInfo::set_shoe, &pb::MsgPlayerAvatarInfo::set_bag,
                   &pb::MsgPlayerAvatarInfo::set_watch, &pb::MsgPlayerAvatarInfo::set_accessory, &pb::MsgPlayerAvatarInfo::set_shorts,
                   &pb::MsgPlayerAvatarInfo::set_socks}) {
    (look.*set)(0);
  }
  return look;
}

class RankUITest : public RankViewTest {
 protected:
  // The kinds of the list requests among the frames.
  static std::vector<std::uint32_t> ListRequestKinds(const std::vector<SentFrame>& frames) {
    std::vector<std::uint32_t> kinds;
    for (const SentFrame& f : frames) {
      // Frames of other types are skipped, so unrelated traffic does not matter. Order and repeats
      // are kept: asking twice for kind 1 gives {1, 1}, which fails a comparison with {1}.
      if (f.type == MSG_RANK_RANKLIST_REQ) kinds.push_back(Parse<pb::MsgRankRankListReq>(f).ranktype());
    }
    return kinds;
  }
};


// Opens the window by its name, as the main screen's icon does, instead of through ShowUIByTab.
TEST_F(RankUITest, TheIconOpensTheWindowOnTheFightPowerTabAndAsksForThatList) {
  (void)TakeSent();
  // The second argument picks the tab; the same 1 comes back as the kind in the list request
  // checked below.
  EXPECT_TRUE(MainIconScreenOpener::Open("RankUI", 1));
  Steps();
  RankUI* ui = RankUI::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetRankType(), pb::eRT_FightPower);
  EXPECT_EQ(ListRequestKinds(TakeSent()), std::vector<std::uint32_t>{1});
  // The first list is not there yet: three empty places and no own place.
  for (std::size_t place = 1; place <= 3; ++place) EXPECT_TRUE(Shown(ui->GetTop3Container()->GetPlace(place)->GetEmptyBody()));
  EXPECT_EQ(Text(ui->GetBottomContainer()->GetRankLabel()), "----");

  // Hiding must neither destroy the window nor reset its tab, since the same pointer is read again
  // after the steps.
  ui->SetVisible(false, false);
  Steps();
  EXPECT_EQ(ui->GetRankType(), pb::eRT_FightPower);
}

// With no open function the call must have no effect at all: no visible window and no list
// request.
TEST_F(RankUITest, WithTheRankingFunctionClosedNothingOpens) {
  FunctionTokenMgr::Instance().Release();
  FunctionTokenMgr::Instance().Init();  // every function closed again
  (void)TakeSent();
  // Called directly because OpenRankUI expects a visible window and would fail here.
  RankUI::ShowUIByTab(pb::eRT_FightPower);
  Steps();
  // Instance is asked only if the manager holds the window. An absent window and a hidden one both
  // count as not opened.
  EXPECT_FALSE(UIMgr::Instance().IsContainUI("RankUI") && RankUI::Instance()->IsVisible());
  EXPECT_TRUE(ListRequestKinds(TakeSent()).empty());
}

// The fixture opens the ranking function alone, so the three guarded tabs start closed.
TEST_F(RankUITest, TheTabGuardKeepsTheTabAndShowsTheHintOfTheClosedFunction) {
  struct Case {
    pb::eRankType tab;
    eFunctionTokenType func;
    const char* hint;
  };
  // These texts are the fixture's messages RankUI_0 to RankUI_2. The unlock table has reminders of
  // its own with other wording, such as "League at level 10", and those must not appear here.
  const Case cases[] = {{pb::eRT_CrossServPvp, eFunctionTokenType::eFTT_CrossServPvp, "Cross-server from level 30"},
                        {pb::eRT_PvpLeague, eFunctionTokenType::eFTT_PvpLeague, "League from level 10"},
                        {pb::eRT_ArenaPvp, eFunctionTokenType::eFTT_ArenaLeague, "Arena from level 20"}};
  RankUI* ui = OpenRankUI(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Cleared in each round so that the comparison sees this tab's hint alone, not those of the
    // tabs before it.
    hints.clear();
    (void)TakeSent();
    ui->GetTabContainer()->SelectTab(c.tab);
    EXPECT_EQ(hints, std::vector<std::string>{c.hint});
    // The window's kind and the tab strip's index are separate values. Both must stay on fight
    // power, or the highlighted tab and the shown list would disagree.
    EXPECT_EQ(ui->GetRankType(), pb::eRT_FightPower);
    EXPECT_EQ(ui->GetTabContainer()->GetCurTabIndex(), pb::eRT_FightPower);
    EXPECT_TRUE(ListRequestKinds(TakeSent()).empty());
  }
  // The pet-dex tab has no guard.
  hints.clear();
  ui->GetTabContainer()->SelectTab(pb::eRT_PetDex);
  EXPECT_TRUE(hints.empty());
  EXPECT_EQ(ui->GetRankType(), pb::eRT_PetDex);
  // Once the league is open its tab switches.
  Open({eFunctionTokenType::eFTT_PvpLeague});
  Steps(1);
  ui->GetTabContainer()->SelectTab(pb::eRT_PvpLeague);
  // The hints were not cleared after Open, so this also covers the opening itself: neither the
  // push nor the switch may raise one.
  EXPECT_TRUE(hints.empty());
  EXPECT_EQ(ui->GetRankType(), pb::eRT_PvpLeague);
}

// The place and the value are independent: with place 0 the row shows dashes but still the value
// 4321, and with place 2 it shows "2" and 5000.
TEST_F(RankUITest, TheOwnRowShowsThePlaceOrDashesAndTheValueBesideTheKindsIcon) {
  struct Case {
    std::uint32_t ownPlace;
    std::uint32_t ownValue;
    const char* place;
  };
  RankUI* ui = OpenRankUI(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankBottomContainer* row = ui->GetBottomContainer();
  for (const Case c : {Case{0, 4321, "----"}, Case{2, 5000, "2"}}) {
    SCOPED_TRACE(c.place);
    // The window is already open on this kind, so the push must redraw it; the single step after
    // it gives the view time to do so.
    List(pb::eRT_FightPower, {Item(1, "Ash", 9000), Item(2, "Wren", 5000)}, c.ownPlace, c.ownValue);
    Steps(1);
    EXPECT_EQ(Text(row->GetRankLabel()), c.place);
    EXPECT_EQ(Text(row->GetValueLabel()), std::to_string(c.ownValue));
    EXPECT_TRUE(Shown(row->GetPrestigeObj()));
    EXPECT_EQ(row->GetValueSprite()->spriteName, "RankUI_FightPower");
    // This is the name the fixture gives the own player, and it must show in the unranked round
    // too.
    EXPECT_EQ(Text(row->GetPlayerName()), "Wren");
    // The guild and arena blocks belong to other kinds and stay hidden while the plain block
    // shows.
    EXPECT_FALSE(Shown(row->GetConsortiaObj()));
    EXPECT_FALSE(Shown(row->GetArenaPvpObj()));
    List(pb::eRT_USE_LESS_CODECatchPet, {});  // a kind without a module changes nothing
  }
}

TEST_F(RankUITest, WithoutAGuildTheGuildRowShowsTheNotJoinedTextAndDashesAndNoValue) {
  pb::MsgConsortiaBaseInfo guild;
  guild.set_consortiaid(7);
  guild.set_name("Tide Callers");
  guild.set_rankindex(1);
  // Added before the window opens, so the first draw already finds the guild list. Own place 0
  // makes the player guildless even though the list holds a guild.
  RankMgr::Instance().AddModule(std::make_unique<FakeGuildModule>(std::vector<pb::MsgConsortiaBaseInfo>{guild}, 0, 0));
  RankUI* ui = OpenRankUI(pb::eRT_Consortia);
  ASSERT_NE(ui, nullptr);
  RankBottomContainer* row = ui->GetBottomContainer();
  EXPECT_TRUE(Shown(row->GetConsortiaObj()));
  EXPECT_TRUE(Shown(row->GetNotJoinConsortiaLabel()));
  EXPECT_FALSE(Shown(row->GetConsortiaInfoObj()));
  EXPECT_EQ(Text(row->GetNotJoinConsortiaLabel()), "Not in a guild");
  EXPECT_EQ(Text(row->GetRankLabel()), "----");
  EXPECT_FALSE(Shown(row->GetPrestigeObj()));
  EXPECT_FALSE(Shown(row->GetPlayerName()));
  // The guild podium: no level and no details button.
  RankTopContainer* first = ui->GetTop3Container()->GetPlace(1);
  EXPECT_EQ(Text(first->GetNameLabel()), "Tide Callers");
  EXPECT_FALSE(Shown(first->GetLevelLabel()));
  EXPECT_FALSE(Shown(first->GetSearchButton()));
  EXPECT_TRUE(Shown(ui->GetTop3Container()->GetPlace(2)->GetEmptyBody()));
}

// Covers a partly filled podium: two items for three places, one with an egg and one with a
// hatched pet.
TEST_F(RankUITest, ThePodiumFillsThePlacesTheListReachesAndPicksTheModelByThePet) {
  pb::MsgRankItem first = Item(1, "Ash", 9000);
  *first.mutable_avatarinfo() = Look();
  first.mutable_petinfo()->set_petcfgid(4);
  first.mutable_petinfo()->set_isegg(true);
  pb::MsgRankItem second = Item(2, "Birch", 8000);
  *second.mutable_avatarinfo() = Look();
  second.mutable_petinfo()->set_petcfgid(2);
  second.mutable_petinfo()->set_sex(1);
  second.mutable_petinfo()->set_isshiny(true);
  // Pushed in reverse order on purpose: the podium must place players by their rank index, not by
  // their position in the message.
  List(pb::eRT_FightPower, {second, first});
  RankUI* ui = OpenRankUI(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankTop3Container* podium = ui->GetTop3Container();
  EXPECT_EQ(Text(podium->GetPlace(1)->GetNameLabel()), "Ash");
  // Item gives level 20 plus the place, so place 1 has level 21.
  EXPECT_EQ(Text(podium->GetPlace(1)->GetLevelLabel()), "21");
  EXPECT_EQ(Text(podium->GetPlace(1)->GetValueLabel()), "9000");
  EXPECT_EQ(Text(podium->GetPlace(2)->GetNameLabel()), "Birch");
  EXPECT_FALSE(Shown(podium->GetPlace(1)->GetEmptyBody()));
  EXPECT_TRUE(Shown(podium->GetPlace(3)->GetEmptyBody()));
  EXPECT_FALSE(Shown(podium->GetPlace(3)->GetInfoBody()));

  // An egg gives the player alone; a hatched pet the pair, with its species, sex and shine.
  const auto& egg = podium->GetPlace(1)->GetLastModelRequest();
  // The assertion comes before the dereference, since reading an empty optional would be undefined
  // behaviour.
  ASSERT_TRUE(egg.has_value());
  EXPECT_EQ(egg->type, ePMT_Player);
  // The 2 is the role type set by Item; it cannot be the pet's species, which is 4 for this
  // player.
  EXPECT_EQ(egg->param1, 2u);
  EXPECT_EQ(egg->maxSize, 600u);
  const auto& pair = podium->GetPlace(2)->GetLastModelRequest();
  ASSERT_TRUE(pair.has_value());
  EXPECT_EQ(pair->type, ePMT_PlayerAndPet);
  EXPECT_EQ(pair->param1, 2u);
  EXPECT_EQ(pair->param2, 1u);
  EXPECT_EQ(pair->param3, 1u);
  EXPECT_EQ(pair->param4, 2u);
  ASSERT_TRUE(pair->avatarInfo.has_value());
  // Hair 3 comes from Look and proves that the appearance travelled with the request.
  EXPECT_EQ(pair->avatarInfo->hair(), 3u);
  // The fight-power place shows the icon and no title.
  EXPECT_EQ(Text(podium->GetPlace(1)->GetValueNameLabel()), "");
  EXPECT_TRUE(podium->GetPlace(1)->GetValueSprite()->enabled());
  EXPECT_EQ(podium->GetPlace(1)->GetValueSprite()->spriteName, "RankUI_FightPower");

  // The details button asks for that player.
  (void)TakeSent();
  podium->GetPlace(2)->GetSearchButton()->OnClick();
  std::vector<SentFrame> sent = TakeSent();
  // The frames from opening the window were dropped just before the click, so the one frame left
  // belongs to the button.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_PROXYPLAYER_INFO_REQ);
}

// Arena lists come in a message of their own with other field names, so List and Item cannot build
// this one.
TEST_F(RankUITest, AnArenaPlaceShowsThePointsTitleInsteadOfTheIcon) {
  // The arena tab is guarded, so its function has to be open before the window can start there.
  Open({eFunctionTokenType::eFTT_ArenaLeague});
  pb::MsgArenaRankListRes res;
  auto* e = res.add_msgranitems();
  e->set_userid(55);
  e->set_name("Ash");
  e->set_lv(30);
  e->set_arenapoint(1450);
  e->set_rankindex(1);
  e->set_headimage(1);
  Receive(MSG_ARENA_RANK_LIST_RES, res);
  RankUI* ui = OpenRankUI(pb::eRT_ArenaPvp);
  ASSERT_NE(ui, nullptr);
  RankTopContainer* first = ui->GetTop3Container()->GetPlace(1);
  EXPECT_EQ(Text(first->GetValueLabel()), "1450");
  EXPECT_EQ(Text(first->GetValueNameLabel()), "Points");
  EXPECT_FALSE(first->GetValueSprite()->enabled());
  // No appearance: no model.
  EXPECT_FALSE(first->GetLastModelRequest().has_value());
  // The answer names no own place, so the row falls back to dashes.
  EXPECT_EQ(Text(ui->GetBottomContainer()->GetRankLabel()), "----");
  EXPECT_TRUE(Shown(ui->GetBottomContainer()->GetArenaPvpObj()));
}

// Both pushes carry an own place, so a window that wrongly took the pet-dex list would show "Moss"
// and "1" where "Ash" and dashes are expected.
TEST_F(RankUITest, AListOfAnotherKindLeavesTheOpenViewAsItIs) {
  List(pb::eRT_FightPower, {Item(1, "Ash", 9000)});
  RankUI* ui = OpenRankUI(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  List(pb::eRT_PetDex, {Item(1, "Moss", 120)}, 1, 120);
  Steps(1);
  EXPECT_EQ(ui->GetRankType(), pb::eRT_FightPower);
  EXPECT_EQ(ui->GetTabContainer()->GetCurTabIndex(), pb::eRT_FightPower);
  EXPECT_EQ(Text(ui->GetTop3Container()->GetPlace(1)->GetNameLabel()), "Ash");
  EXPECT_EQ(Text(ui->GetBottomContainer()->GetRankLabel()), "----");
  // A list of the shown kind redraws it.
  List(pb::eRT_FightPower, {Item(1, "Birch", 9500)}, 1, 9500);
  Steps(1);
  EXPECT_EQ(Text(ui->GetTop3Container()->GetPlace(1)->GetNameLabel()), "Birch");
  EXPECT_EQ(Text(ui->GetBottomContainer()->GetRankLabel()), "1");
}

// Grade rows: 1 (grade 1 from 0 stars, no rise), 2 (grade 2 from 3 stars, 4 to rise), 3 (the top
// grade 3 from 7 stars).
class RankGradeTest : public RankViewTest {
 protected:
  void SetUp() override {
    RankViewTest::SetUp();
    for (const auto& [id, grade, total, up] : {std::tuple{1u, 1u, 0u, 0u}, std::tuple{2u, 2u, 3u, 4u}, std::tuple{3u, 3u, 7u, 0u}}) {
      auto row = std::make_shared<PvpLeagueGradeConfig>();
      row->ID = id;
      row->Grade = grade;
      row->TotalStar = total;
      row->UpStar = up;
      PvpLeagueGradeConfigMgr::Instance().config.Set(id, row);
    }
    // MAX_GRADE is static and outlives the test, so the old value is kept for TearDown. Setting it
    // to 3 makes the third row the top grade.
    savedMax = PvpLeagueGradeConfig::MAX_GRADE;
    PvpLeagueGradeConfig::MAX_GRADE = 3;
  }
  // Undoes the grade set-up before the base fixture goes down; otherwise the rows and the lowered
  // maximum would leak into later tests in the same process.
  void TearDown() override {
    PvpLeagueGradeConfig::MAX_GRADE = savedMax;
    PvpLeagueGradeConfigMgr::Instance().config.Clear();
    RankViewTest::TearDown();
  }
  std::uint32_t savedMax = 0;
};

TEST_F(RankGradeTest, TheGradeDisplayShowsTheGradeAndTheStarBarOnlyWithSlotsOrStars) {
  struct Case {
    std::uint32_t points;
    const char* icon;
    bool bar;
    std::int32_t stars;  // stars lit when the bar shows
  };
  // Grades 1 and 3 both have a rise of 0 but must differ: the lowest hides the bar, the top shows
  // it full. For grade 2 the lit count is the stars beyond its start, 4 - 3 = 1.
  const Case cases[] = {
      {0, "pvp_arena_rank1", false, 0},   // the lowest grade has no slots
      {45, "pvp_arena_rank2", true, 1},   // 4 stars: one into grade 2 of 4 slots
      {200, "pvp_arena_rank3", true, 5},  // the top grade: 5 slots, all lit
  };
  RankUI* ui = OpenRankUI(pb::eRT_FightPower);
  ASSERT_NE(ui, nullptr);
  RankBottomContainer* row = ui->GetBottomContainer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Called directly on the bottom row's controls, which only serve as a place to draw, so no
    // league list is needed. The third argument is null in every case, so the call has to work
    // without it.
    RankUI::SetLeagueGrade(c.points, row->GetPvpLeagueIcon(), nullptr, row->GetStarContainer());
    EXPECT_EQ(row->GetPvpLeagueIcon()->spriteName, c.icon);
    EXPECT_EQ(row->GetStarContainer()->IsActive(), c.bar);
    // Stars under a hidden bar are not counted, so the first case's 0 is never compared.
    if (!c.bar) continue;
    std::int32_t lit = 0;
    // Goes over every star the bar has, not just the grade's slots, so a star lit beyond the slots
    // would raise the count.
    for (std::size_t i = 0; i < PlayerStarContainer::kStars; ++i) lit += row->GetStarContainer()->GetStar(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.stars);
  }
}

}  // namespace
