// The one-key catch screen on its template: the balls a set needs (caught pets included), the
// catch button's checks in their order, the meet and fight guards, the first five of a larger
// set, and the pop-in's length with the effects' lengths faked.
#include "modes/hunting/ui/hunting_zone_catch_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "core/loop/stage_mgr.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/value.pb.h"
#include "store/vip/vip_mgr.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace hunting_zone_catch_ui_test {

// Species by rank: 11 white, 12 green, 19 epic, 30 legendary.
constexpr std::uint32_t kWhite = 11, kGreen = 12, kEpic = 19, kLegend = 30;

struct Met {
  std::uint32_t pet;
  bool fought = false;
  bool caught = false;
};

// Runs the screen against the real managers. Server messages come in through Receive, outgoing
// requests are only recorded by type in sent, and time moves only when a test steps the clock. The
// managers and config tables are singletons, so whatever SetUp fills TearDown has to empty again,
// or rows would leak into the next test.
class HuntingZoneCatchUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    UIMgr::Instance().RegisterUIType<HuntingZoneCatchUI>();
    DialogTest::SetUp();
    // These texts are what the tests compare hints and labels with, so a changed word here must be
    // changed in the expectations too. The first row formats a ball label as held/needed, for
    // example 4/3.
    Messages("HZCatchBallWidget_1\t{0}/{1}\nUILogicMgr_0\ttoo fast\nHuntingZoneCatchRightContainer_0\tno ticket\n"
             "HuntingZoneCatchRightContainer_1\tmeet again?\nHuntingZoneCatchRightContainer_2\tnone left\n"
             "HuntingZoneCatchRightContainer_3\tfew balls\nHuntingZoneCatchRightContainer_4\tnothing to catch\n");
    // White and green share item 100001 at 1 and 2 balls a pet, purple and orange share 100003 at
    // 1 and 3. No rank costs 100002, which is why the middle ball slot is expected to need 0.
    ConfigUtility::FilleConfig<ePetRank, HuntingQuickCatchConfig>(
        "n\nPetRank\tCostItemId\tCostItemNumber\nePR_White\t100001\t1\nePR_Green\t100001\t2\nePR_Purple\t100003\t1\nePR_Orange\t100003\t3\n",
        HuntingQuickCatchConfigMgr::Instance().config, "HuntingQuickCatch");
    for (const auto& [id, rank] : {std::pair{kWhite, ePetRank::ePR_White}, std::pair{kGreen, ePetRank::ePR_Green},
                                   std::pair{kEpic, ePetRank::ePR_Purple}, std::pair{kLegend, ePetRank::ePR_Orange}}) {
      auto pet = std::make_shared<PetConfig>();
      pet->ID = static_cast<std::int32_t>(id);
      pet->Rank = rank;
      PetConfigMgr::Instance().config.Set(static_cast<std::int32_t>(id), pet);
    }
    for (std::uint32_t item : {100001u, 100002u, 100003u, 300000u}) {
      auto row = std::make_shared<ItemConfig>();
      row->ID = item;
      ItemConfigMgr::Instance().config.Set(item, row);
    }
    // The only VIP row is level 0 with two quick catches a day, which gives the 2 after the slash
    // in the remaining label.
    auto vip = std::make_shared<VipConfig>();
    vip->HuntingQuickCnt = 2;
    VipConfigMgr::Instance().config.Set(0u, vip);
    UILogicToolMgr::Instance().Init();
    ItemMgr::Instance().Init();
    ValueMgr::Instance().Init();
    // Replaces the real sender, so nothing leaves the process. The message body is dropped, and
    // tests can check how many requests of a type went out but not what they held.
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message&) { sent.push_back(type); };
    mgr.Init();
    clock.StepFrames(3);
  }
  void TearDown() override {
    // The managers go before the tables are cleared, and in the reverse of the order in which
    // SetUp started them.
    mgr.Release();
    ValueMgr::Instance().Release();
    ItemMgr::Instance().Release();
    UILogicToolMgr::Instance().Release();
    HuntingQuickCatchConfigMgr::Instance().config.Clear();
    PetConfigMgr::Instance().config.Clear();
    ItemConfigMgr::Instance().config.Clear();
    VipConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  // Delivers a met set as the server's answer would. Indexes start at 1 and follow the list, so
  // slot 0 of the screen holds index 1. Level and area are fixed because no test here looks at
  // them.
  static void Set(const std::vector<Met>& pets) {
    pb::MsgHuntingFieldOneKeyMeetRes res;
    std::uint32_t index = 1;
    for (const Met& m : pets) {
      auto* info = res.add_petinfo();
      info->set_index(index++);
      info->set_petcfgid(m.pet);
      info->set_lv(5);
      info->set_isbattled(m.fought);
      info->set_iscatched(m.caught);
      info->set_huntingpetareaid(12);
    }
    Receive(MSG_HUNTINGFIELD_ONEKEYMEET_RES, res);
  }
  // Delivers the counts of the first and third ball and the ticket; the middle ball is not part of
  // the message. The catch cases rely on a later call replacing the earlier counts: 3 balls
  // followed by 2 must read as 2, not 5. Tickets default to 1 so that only the meet test has to
  // think about them.
  static void Bag(std::uint32_t small, std::uint32_t big, std::uint32_t tickets = 1) {
    Receive(MSG_ITEM_SYNC, item_test::ItemSync({{100001, small}, {100003, big}, {300000, tickets}}));
  }
  // Sets how many quick catches are already spent, not how many are left: with the allowance of 2,
  // a value of 1 leaves 1/2.
  static void UsedToday(std::uint32_t n) {
    pb::MsgValueInfoSync sync;
    auto* v = sync.add_valueinfo();
    v->set_valuekey(static_cast<std::uint32_t>(pb::eValueType::eVT_HuntingQuick));
    v->set_valuenumber(n);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  }
  // Steps a few frames after asking for the screen before it looks for the instance. Returns null
  // if there is none, so each test asserts the result before using it. The container belongs to
  // the screen.
  HuntingZoneCatchRightContainer* Open() {
    HuntingZoneCatchUI::ShowUI();
    clock.StepFrames(3);
    HuntingZoneCatchUI* ui = HuntingZoneCatchUI::Instance();
    return ui != nullptr ? ui->GetRightContainer() : nullptr;
  }
  // Counts since the last sent.clear(), or since the start of the test if it was never cleared.
  std::size_t Sent(MsgTypes type) const { return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), type)); }

  HuntingZoneMgr& mgr = HuntingZoneMgr::Instance();
  std::vector<MsgTypes> sent;
};

TEST_F(HuntingZoneCatchUITest, EachBallCountsEveryPetOfItsRankCaughtOnesToo) {
  HuntingZoneCatchRightContainer* right = Open();
  ASSERT_NE(right, nullptr);
  Bag(4, 1);
  Set({{kWhite}, {kGreen, false, true}, {kEpic}});
  clock.StepFrames(3);
  // White 1 + caught green 2 on the first ball, the two ranks that share it; nothing of the second;
  // the epic's 1 on the third.
  EXPECT_EQ(right->GetBallSlots()[0]->NeedNumber(), 3u);
  EXPECT_EQ(right->GetBallSlots()[1]->NeedNumber(), 0u);
  EXPECT_EQ(right->GetBallSlots()[2]->NeedNumber(), 1u);
  // Held before needed: 4 balls in the bag against 1 for the white pet plus 2 for the caught green
  // one.
  EXPECT_EQ(right->GetBallSlots()[0]->GetNumberLabel()->text(), "4/3");
  EXPECT_EQ(right->GetBallSlots()[2]->GetNumberLabel()->text(), "1/1");
  // The hint to meet pets goes away once there is a set; the test with six pets sees it shown
  // before one arrives.
  EXPECT_FALSE(right->GetMeetHint()->activeSelf());
}

TEST_F(HuntingZoneCatchUITest, TheCatchButtonChecksTheAllowanceThenTheBallsThenWhatIsLeftToCatch) {
  struct Case {
    const char* what;
    std::uint32_t used, small, big;
    std::vector<Met> set;
    const char* hint;  // null: the request goes out
    const char* remain;
  };
  // Each refused case fails exactly one check, so the hint tells which one stopped the tap. In the
  // second case the set needs 1 + 2 = 3 small balls and the bag has 2; in the fourth, 9 balls
  // cover the 3 needed, so only the lack of an open pet is left to refuse it.
  const Case cases[] = {
      {"enough balls, one pet caught", 0, 3, 1, {{kWhite}, {kGreen, false, true}, {kEpic}}, nullptr, "2/2"},
      {"the caught pet's balls are asked too", 1, 2, 1, {{kWhite}, {kGreen, false, true}, {kEpic}}, "few balls", "1/2"},
      {"the second ball short", 0, 3, 0, {{kWhite}, {kGreen}, {kEpic}}, "few balls", "2/2"},
      {"all fought or caught", 0, 9, 9, {{kWhite, true}, {kGreen, false, true}}, "nothing to catch", "2/2"},
      {"allowance used: the VIP offer, or its hint", 2, 9, 9, {{kWhite}}, "none left", "0/2"},
      {"past the allowance the label stays at 0", 3, 9, 9, {{kWhite}}, "none left", "0/2"},
  };
  // One screen serves all the cases, so each case has to send its usage, bag and set again to
  // override what the previous one left.
  HuntingZoneCatchRightContainer* right = Open();
  ASSERT_NE(right, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UsedToday(c.used);
    Bag(c.small, c.big);
    Set(c.set);
    // Lets the screen take in the three messages and lets the 0.2 s catch guard of an earlier case
    // run out. The records are cleared only afterwards, so they hold the result of this tap alone.
    clock.StepFrames(5);
    hints.clear();
    sent.clear();
    right->OnOneKeyCatchButton();
    if (c.hint == nullptr) {
      EXPECT_TRUE(hints.empty());
      EXPECT_EQ(Sent(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ), 1u);
    } else {
      EXPECT_EQ(hints, std::vector<std::string>{c.hint});
      EXPECT_EQ(Sent(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ), 0u);
    }
    // The label is allowance minus used, held at zero: 3 used of 2 still reads 0/2.
    EXPECT_EQ(right->GetRemainLabel()->text(), c.remain);
  }
}

TEST_F(HuntingZoneCatchUITest, TheMeetAndFightGuardsRefuseARepeatTapWithinTheirSeconds) {
  HuntingZoneCatchRightContainer* right = Open();
  ASSERT_NE(right, nullptr);
  Bag(0, 0, 0);
  right->OnOneKeyMeetButton();
  EXPECT_EQ(hints, std::vector<std::string>{"no ticket"});
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_ONEKEYMEET_REQ), 0u);

  Bag(0, 0, 1);
  hints.clear();
  // No frame is stepped after the tap refused for lack of a ticket, so this request also shows
  // that such a refusal does not start the guard.
  right->OnOneKeyMeetButton();
  // A second tap in the same frame falls inside the 0.2 s block and gets the hint instead of a
  // request.
  right->OnOneKeyMeetButton();
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_ONEKEYMEET_REQ), 1u);
  EXPECT_EQ(hints, std::vector<std::string>{"too fast"});
  // Three frames are enough to outlast the meet block of 0.2 s.
  clock.StepFrames(3);
  right->OnOneKeyMeetButton();
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_ONEKEYMEET_REQ), 2u);

  // A pet not yet fought or caught asks before meeting again.
  Set({{kWhite}, {kGreen, true}});
  clock.StepFrames(5);
  // The white pet is still open, so the tap ends in a message box and the count of requests stays
  // at 2 until the player confirms.
  right->OnOneKeyMeetButton();
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_ONEKEYMEET_REQ), 2u);
  EXPECT_TRUE(MessageBoxUI::Instance()->IsVisible());

  // The fight: a fought slot does nothing; an open one is guarded for a second.
  hints.clear();
  right->GetPetSlots()[1]->OnClick();
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_FIGHTPET_REQ), 0u);
  EXPECT_TRUE(hints.empty());
  right->GetPetSlots()[0]->OnClick();
  // Five frames stay inside the 1.0 s fight block, so the next tap is refused; the six stepped
  // later take the clock past it.
  clock.StepFrames(5);
  right->GetPetSlots()[0]->OnClick();
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_FIGHTPET_REQ), 1u);
  EXPECT_EQ(hints, std::vector<std::string>{"too fast"});
  clock.StepFrames(6);
  right->GetPetSlots()[0]->OnClick();
  EXPECT_EQ(Sent(MSG_HUNTINGFIELD_FIGHTPET_REQ), 2u);
}

TEST_F(HuntingZoneCatchUITest, AFightAgainstAMetPetBringsTheScreenBackInTheZoneOnly) {
  ASSERT_NE(Open(), nullptr);
  HuntingZoneCatchUI* ui = HuntingZoneCatchUI::Instance();
  // Puts the player inside the zone by the server's info message, since the screen may only return
  // while the stay lasts.
  const auto inZone = [](std::int32_t day) {
    pb::MsgHuntingFieldInfoSync info;
    info.set_day(day);
    info.set_meetpetcnt(0);
    Receive(MSG_HUNTINGFIELD_INFO_SYNC, info);
  };
  // Plays a whole battle: the server accepts the fight, the screen is hidden, then the stage goes
  // to the fight and back. The action's arguments are the new stage first and the old one second.
  const auto fight = [this, ui] {
    pb::MsgHuntingFieldFightPetRes res;
    res.set_index(1);
    Receive(MSG_HUNTINGFIELD_FIGHTPET_RES, res);
    // Hidden by hand, so if the screen is visible afterwards the stage handler must have brought
    // it back.
    ui->SetVisible(false, false);
    clock.StepFrames(3);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Fight, eGS_Main);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
    clock.StepFrames(3);
  };
  // Back from the battle in the zone, a room scene: the screen is there again, once.
  inZone(3);
  fight();
  EXPECT_TRUE(ui->IsVisible());
  ui->SetVisible(false, false);
  // A second arrival in the main stage with no fight before it. The pending return was used up by
  // the first one, so the screen has to stay hidden.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Main);
  clock.StepFrames(3);
  EXPECT_FALSE(ui->IsVisible()) << "a later scene change";
  // A stay that ended during the battle: the world comes back in the town without the screen.
  pb::MsgHuntingFieldExitRes exit;
  // The forced exit ends the stay before the fight is played, so the return is pending but the
  // zone condition fails.
  exit.set_isforceexit(true);
  Receive(MSG_HUNTINGFIELD_EXIT_RES, exit);
  fight();
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(HuntingZoneCatchUITest, OfSixMetPetsTheFirstFiveShowWithTheirMarks) {
  HuntingZoneCatchRightContainer* right = Open();
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->GetMeetHint()->activeSelf());
  Set({{kWhite, true}, {kGreen, false, true}, {kWhite}, {kGreen}, {kEpic}, {kLegend}});
  // The slots appear one after another, so visibility is checked only after enough frames for the
  // whole pop-in.
  clock.StepFrames(20);
  const auto& slots = right->GetPetSlots();
  ASSERT_EQ(slots.size(), 5u);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(slots[i]->IsVisible());
    ASSERT_NE(slots[i]->GetInfo(), nullptr);
    // The slots keep the server's order; the sixth pet, the legendary, gets no slot.
    EXPECT_EQ(slots[i]->GetInfo()->index(), i + 1);
  }
  EXPECT_TRUE(slots[0]->IsKilledShown());
  EXPECT_FALSE(slots[0]->IsCatchedShown());
  EXPECT_FALSE(slots[1]->IsKilledShown());
  EXPECT_TRUE(slots[1]->IsCatchedShown());
  EXPECT_TRUE(slots[4]->IsEpicPet());
  EXPECT_FALSE(right->GetMeetHint()->activeSelf());
}

TEST_F(HuntingZoneCatchUITest, ThePopInLastsItsWaitsPlusTheEffectsLengths) {
  // Five slots of 0.1 s; the legendary's and the epic's effect each add their length and 0.05 s.
  struct Case {
    const char* what;
    float effectSeconds;
    int totalMillis;
  };
  // With 0.4 s effects: 5 × 0.1 + 2 × (0.4 + 0.05) = 1.4 s. With a length of -1 counted as none:
  // 0.5 + 2 × 0.05 = 0.6 s. Only three pets are met, so the two empty slots take their 0.1 s as
  // well.
  const Case cases[] = {
      {"a 0.4 s effect", 0.4f, 1400},
      {"an effect that could not be made counts as none", -1.0f, 600},
  };
  HuntingZoneCatchRightContainer* right = Open();
  ASSERT_NE(right, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> played;
    // Records the effect's name and returns the case's length in place of a real effect, which
    // makes the total time predictable.
    right->SetEffectPlayer([&played, &c](engine::GameObject*, const std::string& name) {
      played.push_back(name);
      return c.effectSeconds;
    });
    Set({{kLegend}, {kWhite}, {kEpic}});
    // One short frame gets the pop-in going before its state is read.
    clock.Step(0.001f);
    ASSERT_TRUE(right->IsAnimating());
    // Millisecond frames: each wait overshoots by at most one.
    clock.StepFrames(c.totalMillis - 20, 0.001f);
    EXPECT_TRUE(right->IsAnimating());
    clock.StepFrames(40, 0.001f);
    EXPECT_FALSE(right->IsAnimating());
    // Effects come in slot order, and the white pet between the two plays none.
    EXPECT_EQ(played, (std::vector<std::string>{"UI_HuntingPetLegend", "UI_HuntingPetEpic"}));
    EXPECT_FLOAT_EQ(right->GetPetSlots()[0]->GetGameObject()->transform()->localScale().x, 1.5f);
  }
}

}  // namespace hunting_zone_catch_ui_test
