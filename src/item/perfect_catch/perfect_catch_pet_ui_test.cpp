/*
 * Checks the slot rules, the request, the red marks, the long-press tip, the page timer and the
 * back bar against small config tables built by the fixture. Items reach the bag as a sync message
 * through Receive, and the results are read back from the captured hints, the sent messages and
 * the controls. Some tests open the whole screen, others build bare control trees with the names
 * the slots look for. In those the sync comes before the slots are made, since a new slot sets its
 * red mark from the bag.
 */
#include "item/perfect_catch/perfect_catch_pet_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "item/ui/item_press_ui.h"
#include "login/net_screen_fixture.h"
#include "proto/msg_types.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_receiver.h"
#include "ui/dialog/ui_tool.h"
#include "ui/ui_mgr.h"

namespace {

using Rule = PerfectCatchPetItemSelectWidget::Rule;

constexpr std::uint32_t kHoney = 170001;
constexpr std::uint32_t kShiny = 90101;
constexpr std::uint32_t kTemper = 90102;
constexpr std::uint32_t kStamina = 90103;  // individual value type 1
constexpr std::uint32_t kGale = 90108;     // individual value type 6

class PerfectCatchPetUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The config managers are singletons, so rows left by another test are dropped before the few
    // rows used here go in.
    ItemConfigMgr::Instance().config.Clear();
    StatusConfigMgr::Instance().config.Clear();
    Status(20, eStatusType::eST_Shiny, 7);  // any expiry parameter fits the shiny slot
    Status(21, eStatusType::eST_Character, 0);
    Status(22, eStatusType::eST_Individual, 1);
    Status(27, eStatusType::eST_Individual, 6);
    Item(kHoney, eItemType::eIT_PetHoney, 0, "Clover Honey");
    Item(kShiny, eItemType::eIT_Status, 20, "Glimmer Flute");
    Item(kTemper, eItemType::eIT_Status, 21, "Temper Flute");
    Item(kStamina, eItemType::eIT_Status, 22, "Stamina Flute");
    Item(kGale, eItemType::eIT_Status, 27, "Gale Flute");
    // Its type is neither honey nor status, so the slots refuse it before Param1 is looked up, and
    // no status row 100 is needed.
    Item(100003, eItemType::eIT_Ball, 100, "Fullmoon Orb");
    // Each line is a message id, a tab and the text; {0} takes the text of the slot's label.
    Messages("PerfectCatchPetUI_0\tPut in a pet honey first\nPerfectCatchPetItemSelectWidget_0\tNothing for {0}\n");
    ItemMgr::Instance().Init();
    UIMgr::Instance().RegisterUIType<PerfectCatchPetUI>();
    UIMgr::Instance().RegisterUIType<ItemPressUI>();
  }
  void TearDown() override {
    ItemMgr::Instance().Release();
    ItemConfigMgr::Instance().config.Clear();
    StatusConfigMgr::Instance().config.Clear();
    NetScreenFixture::TearDown();
  }
  static void Status(std::uint32_t id, eStatusType type, std::uint32_t expired) {
    auto row = std::make_shared<StatusConfig>();
    row->ID = id;
    row->StatusType = type;
    row->ExpiredParam = expired;
    StatusConfigMgr::Instance().config.Set(id, row);
  }
  // The status id travels as a float here. The small whole numbers used are held exactly, so the
  // cast in Accepts gives them back unchanged.
  static void Item(std::uint32_t id, eItemType type, float param1, const char* name) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->ItemType = type;
    row->Param1 = param1;
    row->Name = name;
    ItemConfigMgr::Instance().config.Set(id, row);
  }
  static const ItemConfig* Row(std::uint32_t id) { return ItemConfigMgr::Instance().GetConfig(id); }
  // Opens the screen through its static entry and steps the clock once before handing it out. An
  // id without a row gives a null preset, which fills no slot.
  PerfectCatchPetUI* Open(std::uint32_t preset) {
    PerfectCatchPetUI::ShowByItemConfig(Row(preset));
    clock.Step();
    return PerfectCatchPetUI::Instance();
  }
};

// The refusals come from different steps: a wrong item type (the ball), a wrong status type
// (temper in the shiny slot), a wrong expiry parameter (6 where 1 is asked) and no config row at
// all (4711). The shiny flute's status row has 7 while the rule says 0, and it is still accepted.
TEST_F(PerfectCatchPetUITest, EachSlotAcceptsOnlyItsKindOfItem) {
  const Rule honey{eItemType::eIT_PetHoney, eStatusType::eST_None, 0};
  const Rule shiny{eItemType::eIT_Status, eStatusType::eST_Shiny, 0};
  const Rule character{eItemType::eIT_Status, eStatusType::eST_Character, 0};
  const Rule stamina{eItemType::eIT_Status, eStatusType::eST_Individual, 1};
  const Rule speed{eItemType::eIT_Status, eStatusType::eST_Individual, 6};
  struct Case {
    Rule rule;
    std::uint32_t item;
    bool want;
  };
  const Case cases[] = {
      {honey, kHoney, true},    {honey, kShiny, false},   {shiny, kShiny, true},     {shiny, kTemper, false},
      {character, kTemper, true}, {stamina, kStamina, true}, {stamina, kGale, false}, {speed, kGale, true},
      {shiny, 100003, false},   {honey, 4711, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PerfectCatchPetItemSelectWidget::Accepts(c.rule, Row(c.item)), c.want) << c.item;
  }
}

// The flutes are chosen as gale and then temper but sent as temper and gale, because the request
// walks the slots: temper sits at index 1 and gale at index 5.
TEST_F(PerfectCatchPetUITest, APresetGoesToItsSlotAndTheCatchSendsTheHoneyAndTheFlutesInSlotOrder) {
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{kHoney, 1}, {kShiny, 1}, {kGale, 2}, {kTemper, 1}}));
  PerfectCatchPetUI* ui = Open(kGale);
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->GetHoneySelectWidget()->IsWired());
  // The speed slot (the sixth of the individual ones, slot 6 of the flutes) takes the gale flute.
  EXPECT_EQ(ui->GetFluteSelectWidget(5)->GetItemConfigId(), kGale);
  EXPECT_FALSE(ui->GetHoneySelectWidget()->HasItem());
  // Without honey: the hint, nothing sent.
  TakeSent();
  // The sent messages were taken just before, so an empty list afterwards shows that this press
  // sent nothing, although a flute was already chosen.
  ui->OnCatchButton();
  EXPECT_EQ(hints, (std::vector<std::string>{"Put in a pet honey first"}));
  EXPECT_TRUE(TakeSent().empty());
  ui->ChooseItem(Row(kTemper));
  ui->ChooseItem(Row(kHoney));
  EXPECT_EQ(ui->GetFluteSelectWidget(1)->GetItemConfigId(), kTemper);
  ui->OnCatchButton();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_PERFECTCATCHPET_USEITEM_REQ));
  const auto req = Parse<pb::MsgPerfectCatchPetUseItemReq>(sent[0]);
  EXPECT_EQ(req.honeyitemid(), kHoney);
  EXPECT_EQ(std::vector<std::uint32_t>(req.fluteitemidlist().begin(), req.fluteitemidlist().end()),
            (std::vector<std::uint32_t>{kTemper, kGale}));
  // A ball fits no slot.
  PerfectCatchPetUI::Slots none;
  EXPECT_EQ(PerfectCatchPetUI::ChooseSlot(*ui->GetHoneySelectWidget(), none, Row(100003)), nullptr);
}

// Only the first two flute slots get their controls. The others come out unwired but keep their
// place in the vector, so index 0 is still the shiny slot and 1 the character slot.
TEST_F(PerfectCatchPetUITest, ClearingASlotRestoresItsNameAndTheRedMarkShowsAFittingItemHeld) {
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{kShiny, 1}}));
  engine::GameObject* center = engine::GameObject::Create("CenterContainer");
  const auto make = [&](const char* name, bool) { return engine::GameObject::Create(name, center); };
  make("SGAddButton", true);
  make("RwdItemWidgetSG", true);
  make("SGNameLabel", false)->AddComponent<engine::UILabel>()->SetText("Shine");
  engine::GameObject* red = make("SGRedSprite", false);
  make("WPAddButton", true);
  make("RwdItemWidgetWP", true);
  make("WPNameLabel", false)->AddComponent<engine::UILabel>()->SetText("Temper");
  engine::GameObject* redWP = make("WPRedSprite", false);
  // By now the labels must have their text and the bag its flute: the constructor remembers
  // "Shine" as the name to restore and sets the red mark.
  const PerfectCatchPetUI::Slots flutes = PerfectCatchPetUI::MakeFluteSlots(center);
  PerfectCatchPetItemSelectWidget& shiny = *flutes[0];
  ASSERT_TRUE(shiny.IsWired());
  EXPECT_FALSE(flutes[2]->IsWired());  // its controls are missing
  EXPECT_TRUE(red->activeSelf());
  EXPECT_FALSE(redWP->activeSelf());
  shiny.SetItem(Row(kShiny));
  EXPECT_TRUE(shiny.HasItem());
  EXPECT_EQ(center->transform()->Find("SGNameLabel")->gameObject()->GetComponent<engine::UILabel>()->text(), "Glimmer Flute");
  // A filled slot shows no mark although the flute is still in the bag; clearing the slot brings
  // the mark back.
  EXPECT_FALSE(red->activeSelf());
  shiny.Clear();
  EXPECT_FALSE(shiny.HasItem());
  EXPECT_EQ(shiny.GetItemConfigId(), 0u);
  EXPECT_EQ(center->transform()->Find("SGNameLabel")->gameObject()->GetComponent<engine::UILabel>()->text(), "Shine");
  EXPECT_TRUE(red->activeSelf());
  // Nothing fitting held: the add button names the slot.
  flutes[1]->OnAddButton();
  EXPECT_EQ(hints, (std::vector<std::string>{"Nothing for Temper"}));
}

// The button and the icon stand at different places, so the tip's position tells which of the two
// it was placed by.
TEST_F(PerfectCatchPetUITest, ALongPressOnAChosenIconShowsItsTipAtTheAddButton) {
  Receive(MSG_ITEM_SYNC, item_test::ItemSync({{kShiny, 2}}));
  engine::GameObject* center = engine::GameObject::Create("CenterContainer");
  engine::GameObject* add = engine::GameObject::Create("SGAddButton", center);
  add->transform()->SetLocalPosition(engine::Vector3(-300.0f, 120.0f, 0.0f));
  engine::GameObject* icon = engine::GameObject::Create("RwdItemWidgetSG", center);
  icon->transform()->SetLocalPosition(engine::Vector3(200.0f, -150.0f, 0.0f));
  icon->AddComponent<engine::UISprite>()->SetDimensions(96, 96);
  engine::GameObject::Create("SGNameLabel", center)->AddComponent<engine::UILabel>()->SetText("Shine");
  engine::GameObject::Create("SGRedSprite", center);
  const PerfectCatchPetUI::Slots flutes = PerfectCatchPetUI::MakeFluteSlots(center);
  PerfectCatchPetItemSelectWidget& shiny = *flutes[0];
  engine::UIEventListener* touch = engine::UIEventListener::Get(icon);
  const auto tipShown = [] {
    const ItemPressUI* tip = ItemPressUI::Instance();
    return tip != nullptr && tip->IsVisible();
  };
  // Presses for the given time and reports whether the tip was up before the release. The tip is
  // hidden afterwards, so that one left over from this hold cannot pass for the result of the
  // next.
  const auto hold = [&](float seconds) {
    touch->onPress.Invoke(icon, true);
    clock.StepSeconds(seconds);
    const bool shown = tipShown();
    touch->onPress.Invoke(icon, false);
    if (ItemPressUI* tip = ItemPressUI::Instance()) tip->SetVisible(false, false);
    return shown;
  };
  // An empty slot has nothing to explain.
  EXPECT_FALSE(hold(0.8f));
  shiny.SetItem(Row(kShiny));
  EXPECT_FALSE(hold(0.3f));  // a tap, not a long press
  touch->onPress.Invoke(icon, true);
  clock.StepSeconds(0.8f);
  ItemPressUI* tip = ItemPressUI::Instance();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->IsVisible());
  EXPECT_EQ(tip->GetRewardItem().rwdType, eRewardItemType::eRTT_Item);
  EXPECT_EQ(tip->GetRewardItem().id, kShiny);
  EXPECT_EQ(tip->GetRewardItem().number, 2u);
  // Placed as the tip places itself beside the add button, with the icon's width.
  const engine::Vector3 at = tip->GetParentGO()->transform()->localPosition();
  // Placing the tip at the add button again must leave it where it was. The later placement at the
  // icon must move it, which shows that the comparison can tell the two places apart.
  tip->SetPoition(UITool::GetUIRootPos(add->transform()->position()), 96);
  EXPECT_EQ(tip->GetParentGO()->transform()->localPosition(), at);
  tip->SetPoition(UITool::GetUIRootPos(icon->transform()->position()), 96);
  EXPECT_NE(tip->GetParentGO()->transform()->localPosition(), at);
  touch->onPress.Invoke(icon, false);
  tip->SetVisible(false, false);
  // The slot still holds its item: the press did not clear it.
  EXPECT_EQ(shiny.GetItemConfigId(), kShiny);
  shiny.Clear();
  // The cleared slot has configId 0, so the long press returns before it touches the tip.
  EXPECT_FALSE(hold(0.8f));
}

TEST_F(PerfectCatchPetUITest, TheFlashPagesTurnEveryThreeSecondsAndComeRound) {
  engine::GameObject* root = engine::GameObject::Create("FlashContainer");
  for (int i = 1; i <= 3; ++i) {
    engine::GameObject::Create("FlashSprite" + std::to_string(i), root);
    engine::GameObject* dot = engine::GameObject::Create("DotButton" + std::to_string(i), root);
    engine::GameObject::Create("YesSprite", dot);
    engine::GameObject::Create("NoSprite", dot);
  }
  PerfectCatchPetFlashContainer flash(root);
  const auto shown = [&](int page) {
    const auto* p = root->transform()->Find("FlashSprite" + std::to_string(page));
    return p->gameObject()->activeSelf();
  };
  flash.Run(2.9f);
  EXPECT_EQ(flash.GetCurrentIndex(), 0u);
  // 2.9 and 0.2 make 3.1: the page turns and about 0.1 s stays on the timer, so each later step of
  // 3.0 turns exactly one page.
  flash.Run(0.2f);
  EXPECT_EQ(flash.GetCurrentIndex(), 1u);
  EXPECT_TRUE(shown(2));
  EXPECT_FALSE(shown(1));
  EXPECT_FALSE(root->transform()->Find("DotButton2/NoSprite")->gameObject()->activeSelf());
  EXPECT_TRUE(root->transform()->Find("DotButton1/NoSprite")->gameObject()->activeSelf());
  flash.Run(3.0f);
  flash.Run(3.0f);
  EXPECT_EQ(flash.GetCurrentIndex(), 0u);  // 0, 1, 2, then 0 again
  EXPECT_TRUE(shown(1));
}

// No items are synced here: a preset is matched by its config row alone, whether or not the bag
// holds it.
TEST_F(PerfectCatchPetUITest, TheBackBarJoinsTheFullScreensWhileTheScreenIsOpen) {
  PerfectCatchPetUI* ui = Open(kHoney);
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->GetBackWidget(), nullptr);
  EXPECT_TRUE(ui->IsVisible());
  const auto& shared = MainUIBackWidget::GetMutexBaseUIList();
  EXPECT_NE(std::find(shared.begin(), shared.end(), ui), shared.end());
  EXPECT_TRUE(MainUIBackWidget::IsOpenFullScreenUI());
  ASSERT_NE(ui->GetParentGO()->transform()->Find("BgContainer/BackContainer/BackButton"), nullptr);
}

}  // namespace
