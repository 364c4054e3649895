// The hunting zone screen on its own template: it opens on the day information only, refreshes
// on a push while loaded but closed, clamps the lucky bar, shows the activity's legendary pet
// alone when both come, and names area 0 as every area.
#include "modes/hunting/ui/hunting_zone_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "modes/hunting/manager/hunting_zone_mgr.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"

namespace hunting_zone_ui_test {

// Records built here differ only in the pet id, which is how a test can tell which of two records
// the panel took.
pb::MsgHuntingFiledLendaryPetInfo Lendary(std::uint32_t pet) {
  pb::MsgHuntingFiledLendaryPetInfo info;
  info.set_petcfgid(pet);
  info.set_lefttime(600);
  info.set_huntingarea(1);
  return info;
}

// Runs the real screen and managers with messages fed in by Receive and time moved by the test
// clock. The managers and config tables are singletons shared between tests, so what SetUp or a
// test puts in them has to be taken out in TearDown.
class HuntingZoneUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    UIMgr::Instance().RegisterUIType<HuntingZoneUI>();
    DialogTest::SetUp();
    // The texts print their arguments plainly, so a label assertion also checks which values were
    // passed and in what order.
    Messages("HuntingZoneUI_AllAreaPet\tevery area\nHuntingZoneDownContainer_0\tpasses {0}/{1}\nArenaNewUI_Value\t{0} times\n");
    // A refresh count of 100 makes the expected bar easy to read: a counter of 30 is 0.3.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\tNote\nHuntingNumberRefreshCnt\t100\tx\n",
                                                              ConstValueConfigMgr::Instance().config, "ConstValue");
    // Area 1 is the only area with a row; a test that needs an unknown area can use another id.
    auto area = std::make_shared<HuntingAreaConfig>();
    area->ID = 1;
    area->Name = "North Woods";
    HuntingAreaConfigMgr::Instance().config.Set(1, area);
    // The down container stops its refresh early without this row, and the ticket label and
    // activity button would then not be updated.
    auto ticket = std::make_shared<ItemConfig>();
    ticket->ID = 300000;
    ItemConfigMgr::Instance().config.Set(300000, ticket);
    ItemMgr::Instance().Init();
    // Replaces sending with a record of message types, so a test can check what was requested and
    // supply the reply itself.
    mgr.sender = [this](MsgTypes type, const google::protobuf::Message&) { sent.push_back(type); };
    mgr.Init();
  }
  void TearDown() override {
    mgr.Release();
    ItemMgr::Instance().Release();
    HuntingAreaConfigMgr::Instance().config.Clear();
    ItemConfigMgr::Instance().config.Clear();
    // SetUp adds no pets; this clears the rows that the slot test adds, since other tests rely on
    // pets 18 and 20 having none.
    PetConfigMgr::Instance().config.Clear();
    DialogTest::TearDown();
  }
  // A day with one pet in each list and no legendary record. The minute 5 and hour 9 exercise the
  // zero padding, and the areas 1 and 0 cover a named area and the every-area case.
  static pb::MsgHuntingFieldDayInfoRes Day(std::uint32_t lucky) {
    pb::MsgHuntingFieldDayInfoRes res;
    res.set_huntingseconds(600);
    res.mutable_begintime()->set_hour(9);
    res.mutable_begintime()->set_minutes(5);
    res.mutable_endtime()->set_hour(22);
    res.mutable_endtime()->set_minutes(30);
    auto* good = res.add_showgoodpet();
    good->set_petcfgid(20);
    good->set_huntingareaid(1);
    auto* normal = res.add_shownormalpet();
    normal->set_petcfgid(18);
    normal->set_huntingareaid(0);
    res.set_huntingnumber(lucky);
    return res;
  }
  static std::string NameOf(const HuntingZonePetWidget& widget) {
    return EngineExtends::GetChildControl<engine::UILabel>(widget.GetGameObject(), "NameLabel")->text();
  }
  // Delivers a reply and steps five frames so that the opening can proceed before anything is
  // checked. The result can be null if the screen does not exist, so callers assert it first.
  HuntingZoneUI* Reply(const pb::MsgHuntingFieldDayInfoRes& res) {
    Receive(MSG_HUNTINGFIELD_DAYINFO_RES, res);
    clock.StepFrames(5);
    return HuntingZoneUI::Instance();
  }

  HuntingZoneMgr& mgr = HuntingZoneMgr::Instance();
  std::vector<MsgTypes> sent;
};

TEST_F(HuntingZoneUITest, TheScreenOpensOnlyOnTheReplyAndAPushRefreshesItClosed) {
  HuntingZoneUI::ShowUI();
  clock.StepFrames(5);
  HuntingZoneUI* ui = HuntingZoneUI::Instance();
  ASSERT_NE(ui, nullptr);
  // Exactly one request has gone out, and the loaded screen must still be hidden because no reply
  // has been delivered.
  EXPECT_EQ(sent, std::vector<MsgTypes>{MSG_HUNTINGFIELD_DAYINFO_REQ});
  EXPECT_FALSE(ui->IsVisible());
  // The tickets arrive before the reply, so the first refresh already finds two in the bag.
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{300000, 2}}));
  Reply(Day(30));
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetRightContainer()->GetOpenTimeLabel()->text(), "09:05-22:30");
  EXPECT_EQ(ui->GetDownContainer()->GetTicketLabel()->text(), "passes 2/1");
  // A pet without a row reads as its id.
  EXPECT_EQ(NameOf(*ui->GetRightContainer()->GetHightRatePetWidget()->GetPetWidgets()[0]), "20");
  EXPECT_EQ(NameOf(*ui->GetRightContainer()->GetLowRatePetWidget()->GetPetWidgets()[0]), "18");

  ui->SetVisible(false, false);
  clock.StepFrames(5);
  // The push re-reads the held reply: the bag's new count shows, the screen stays closed.
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{300000, 0}}));
  pb::MsgHuntingFieldInfoSync info;
  info.set_day(-1);
  info.set_meetpetcnt(0);
  Receive(MSG_HUNTINGFIELD_INFO_SYNC, info);
  clock.StepFrames(5);
  EXPECT_FALSE(ui->IsVisible());
  // The stored reply has not changed, so a new count here shows that the push made the down
  // container read the bag again.
  EXPECT_EQ(ui->GetDownContainer()->GetTicketLabel()->text(), "passes 0/1");
}

TEST_F(HuntingZoneUITest, TheLuckyBarClampsAndTheLegendaryRecordsDecideTheLeftSide) {
  struct Case {
    const char* what;
    std::uint32_t lucky;
    bool zonePet, activityPet;
    float bar;
    const char* label;
    bool luckyShown, lendaryShown, asActivity, activityButton;
  };
  // The order matters, since all cases run on one screen: the last one expects 0.4 and "40/100"
  // left over from the case before it, although its own counter is 50.
  const Case cases[] = {
      {"neither: the counter alone", 30, false, false, 0.3f, "30/100", true, false, false, false},
      {"a counter above the refresh count fills the bar", 150, false, false, 1.0f, "100/100", true, false, false, false},
      {"a zone pet beside the counter", 40, true, false, 0.4f, "40/100", true, true, false, false},
      {"both: the activity pet alone", 50, true, true, 0.4f, "40/100", false, true, true, true},
  };
  HuntingZoneUI::ShowUI();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pb::MsgHuntingFieldDayInfoRes res = Day(c.lucky);
    // The two records are set independently, with pet 20 for the zone and 21 for the activity, so
    // the last case carries both.
    if (c.zonePet) *res.mutable_lendarypetinfo() = Lendary(20);
    if (c.activityPet) *res.mutable_atytlendarypetinfo() = Lendary(21);
    HuntingZoneUI* ui = Reply(res);
    ASSERT_NE(ui, nullptr);
    HuntingZoneLeftContainer* left = ui->GetLeftContainer();
    EXPECT_EQ(left->IsLuckyShown(), c.luckyShown);
    EXPECT_EQ(left->IsLendaryShown(), c.lendaryShown);
    EXPECT_EQ(left->IsShownAsActivity(), c.asActivity);
    if (c.lendaryShown) {
      ASSERT_NE(left->GetShownLendary(), nullptr);
      EXPECT_EQ(left->GetShownLendary()->petcfgid(), c.activityPet ? 21u : 20u);
    }
    // The hidden counter keeps what it showed last.
    EXPECT_FLOAT_EQ(left->GetLuckyWidget()->GetProgressBar()->value(), c.bar);
    EXPECT_EQ(left->GetLuckyWidget()->GetProgressLabel()->text(), c.label);
    EXPECT_EQ(ui->GetDownContainer()->GetActivityInfoButton()->activeSelf(), c.activityButton);
  }
}

TEST_F(HuntingZoneUITest, APetsAreaShowsUnderItAndArea0ReadsAsEveryArea) {
  HuntingZoneUI::ShowUI();
  HuntingZoneUI* ui = Reply(Day(0));
  ASSERT_NE(ui, nullptr);
  HuntingZoneRightContainer* right = ui->GetRightContainer();
  HuntingZonePetAreaInfoWidget* info = right->GetHightRatePetWidget()->GetAreaInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->IsVisible());
  HuntingZonePetWidget* good = right->GetHightRatePetWidget()->GetPetWidgets()[0].get();
  ASSERT_TRUE(good->GetGameObject()->GetComponent<engine::UIButton>() != nullptr);
  // Goes through the button component, so the wiring done in the widget's constructor is covered
  // too; the normal list's slot below is clicked by calling OnClick directly.
  good->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(info->IsVisible());
  EXPECT_EQ(info->GetLabel()->text(), "North Woods");
  const float goodY = good->GetGameObject()->transform()->localPosition().y;
  // The panel is the label's parent. The 190 is the high-rate list's offset, measured down from
  // the clicked slot.
  EXPECT_FLOAT_EQ(info->GetLabel()->gameObject()->transform()->parent()->localPosition().y, goodY - 190.0f);
  // Each list has its own panel.
  HuntingZonePetAreaInfoWidget* normalInfo = right->GetLowRatePetWidget()->GetAreaInfo();
  right->GetLowRatePetWidget()->GetPetWidgets()[0]->OnClick();
  EXPECT_EQ(normalInfo->GetLabel()->text(), "every area");
  info = normalInfo;
  // An area without a row only moves the panel.
  info->ShowUI(9, engine::Vector3(5, 5, 0));
  EXPECT_EQ(info->GetLabel()->text(), "every area");
}

// Checks both limits of the fixed slots: surplus pets are ignored, and slots beyond a short reply
// are left alone.
TEST_F(HuntingZoneUITest, TheDayListsFillTheirFixedSlotsFromTheFrontAndKeepTheRest) {
  struct Case {
    const char* what;
    std::uint32_t goodBase, normalBase;  // 0: no reply
    int goodCount, normalCount;
    std::vector<std::string> goodNames, normalNames, goodSprites;
  };
  // These cases build on each other. The third sends good pets 110 and 111 only, so slots three to
  // five must still show 102 to 104 from the first case; the null case between them proves that
  // nothing was cleared.
  const std::vector<Case> cases = {
      {"six good pets show the first five, seven normal the first six", 100, 200, 6, 7,
       {"p100", "p101", "p102", "p103", "p104"}, {"p200", "p201", "p202", "p203", "p204", "p205"},
       {"s100", "s101", "s102", "s103", "s104"}},
      {"a null reply changes nothing", 0, 0, 0, 0,
       {"p100", "p101", "p102", "p103", "p104"}, {"p200", "p201", "p202", "p203", "p204", "p205"},
       {"s100", "s101", "s102", "s103", "s104"}},
      {"a short reply keeps the later slots", 110, 210, 2, 3,
       {"p110", "p111", "p102", "p103", "p104"}, {"p210", "p211", "p212", "p203", "p204", "p205"},
       {"s110", "s111", "s102", "s103", "s104"}},
  };
  // The range covers the ids used by the cases, from 100 up to 212. Names begin with p and sprites
  // with s, so a mix-up of the two fields would show.
  for (std::uint32_t id = 100; id < 220; ++id) {
    auto pet = std::make_shared<PetConfig>();
    pet->ID = static_cast<std::int32_t>(id);
    pet->Name = "p" + std::to_string(id);
    pet->AtlasName = "PetAtlas";
    pet->ResourceName = "s" + std::to_string(id);
    PetConfigMgr::Instance().config.Set(pet->ID, pet);
  }
  HuntingZoneUI::ShowUI();
  HuntingZoneUI* ui = Reply(Day(0));
  ASSERT_NE(ui, nullptr);
  HuntingZoneHightRatePetWidget* high = ui->GetRightContainer()->GetHightRatePetWidget();
  HuntingZoneLowRatePetWidget* low = ui->GetRightContainer()->GetLowRatePetWidget();
  ASSERT_EQ(high->GetPetWidgets().size(), 5u);
  ASSERT_EQ(low->GetPetWidgets().size(), 6u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.goodBase == 0) {
      // Null is passed straight to the two lists, because a message delivered through Reply always
      // reaches them as a real object.
      high->Refresh(nullptr);
      low->Refresh(nullptr);
    } else {
      pb::MsgHuntingFieldDayInfoRes res = Day(0);
      // Day already puts one pet in each list; without clearing, pets 20 and 18 would take the
      // first slots and shift the case's own pets by one.
      res.clear_showgoodpet();
      res.clear_shownormalpet();
      for (int i = 0; i < c.goodCount; ++i) {
        auto* pet = res.add_showgoodpet();
        pet->set_petcfgid(c.goodBase + i);
        pet->set_huntingareaid(1);
      }
      // No area is set on the normal pets, as the clicks at the end use only the high-rate list.
      for (int i = 0; i < c.normalCount; ++i) res.add_shownormalpet()->set_petcfgid(c.normalBase + i);
      Reply(res);
    }
    // All slots are compared after each case, not just those the reply filled, which is what
    // catches a slot wrongly cleared.
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(NameOf(*high->GetPetWidgets()[i]), c.goodNames[i]) << i;
      EXPECT_EQ(high->GetPetSprite(i)->spriteName, c.goodSprites[i]) << i;
    }
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(NameOf(*low->GetPetWidgets()[i]), c.normalNames[i]) << i;
  }
  // A slot's click shows its list's area panel; the info button the encounter panel.
  HuntingZonePetWidget* slot = high->GetPetWidgets()[1].get();
  // The second slot last received pet 111 with area 1, so the panel must name that area.
  slot->GetGameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(high->GetAreaInfo()->IsVisible());
  EXPECT_EQ(high->GetAreaInfo()->GetLabel()->text(), "North Woods");
  EXPECT_FALSE(high->GetEncounterInfo()->IsVisible());
  // The info button is a sibling of the slots, so it is searched for from the slot's parent.
  EngineExtends::FindChildWithPath(slot->GetGameObject()->transform()->parent()->gameObject(), "InfoButton")
      ->GetComponent<engine::UIButton>()
      ->onClick.Invoke();
  EXPECT_TRUE(high->GetEncounterInfo()->IsVisible());
}

}  // namespace hunting_zone_ui_test
