/*
 * Drives the context buttons through the real icon screen: the fixture loads MainIconUI, fires
 * walk and fishing events by hand, clicks buttons by path and reads back which objects are active.
 * Requests land in a list instead of going to the network, so a test can parse them. The host
 * hooks are replaced with lambdas that feed in a state or record a call. A derived fixture starts
 * inside the fishing area, and the last test checks the rod id conversion without a screen.
 */
#include "mainui/hud/icons/main_item_button_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/tables/fish_area_config.h"
#include "config/tables/item_config.h"
#include "core/services/local_save.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "mainui/hud/icons/main_fishing_btn_module.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/icons/main_item_btn_modules.h"
#include "mainui/hud/main_ui_test_support.h"
#include "ui/dialog/redpoint_mgr.h"
#include "proto/berry.pb.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

using B = eMainItemButtonType;

// Loads the screen before each test and holds the manager under test, the recorded requests and
// one scene object per kind. The helpers read the live object tree rather than the manager's
// fields, except for Shown, which asks the manager.
class MainItemButtonTest : public MainUITest {
 protected:
  void SetUp() override {
    standIns.emplace_back("MainIconUI", [] { return std::unique_ptr<BaseUI>(new MainIconUI()); });
    MainUITest::SetUp();
    Messages("Berry_NoWateringCan\tNo watering can\nLackFatigue_CantFish\tToo tired to fish\n");
    // The item table is a singleton, so it is emptied here and again in TearDown; rows left by one
    // test would otherwise turn up in the next.
    ItemConfigMgr::Instance().config.Clear();
    ItemMgr::Instance().Init();
    ui = MainIconUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->SetVisible(true, false);
    clock.StepFrames(3);
    mgr = ui->GetMainItemBtnMgr();
    // A fatal failure in SetUp makes the test body be skipped, so the tests use ui and mgr without
    // a null check.
    ASSERT_NE(mgr, nullptr);
    // The message is a reference that need not outlive the call, so its bytes are kept and parsed
    // again later by the test that knows the type.
    mgr->sender = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
  }
  void TearDown() override {
    ItemMgr::Instance().Release();
    ItemConfigMgr::Instance().config.Clear();
    MainUITest::TearDown();
  }
  // The one visible group.
  B Shown() const {
    std::vector<B> shown;
    for (B b : {B::eMIBT_HideAndShow, B::eMIBT_NpcTalk, B::eMIBT_PickItem, B::eMIBT_Berry, B::eMIBT_ScenePet, B::eMIBT_Fishing}) {
      // All six types are asked, so two groups visible at once fail the size check instead of
      // hiding behind the first match.
      if (mgr->IsShowMainItemButtonType(b)) shown.push_back(b);
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one.
    EXPECT_EQ(shown.size(), 1u);
    // With no group visible the answer is a type outside the list above, so the caller's
    // comparison fails as well.
    return shown.empty() ? B::eMIBT_FriendInteract : shown[0];
  }
  bool BarsShown() const { return Find("RightBottomContainer")->activeSelf(); }
  // The path starts below the screen's parent object. A missing path gives null, which callers
  // such as BarsShown dereference at once, so a path used there must exist.
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  bool Click(const std::string& path) {
    const bool ok = engine::UIDriver::Click("UI Root/MainIconUI/" + path);
    // The frames run before the result is returned, so what the click set off has happened when
    // the test looks.
    clock.StepFrames(3);
    return ok;
  }
  std::vector<std::string> Hints() const {
    std::vector<std::string> out;
    HintsUI* hints = HintsUI::Instance();
    engine::Transform* c = hints->GetContainerGO()->transform();
    for (std::int32_t i = 0; i < c->childCount(); ++i) {
      engine::GameObject* go = c->GetChild(i)->gameObject();
      // Skips the child of that name and the inactive ones, leaving the texts now on screen in
      // child order.
      if (go->name() == "FlyTextWidget" || !go->activeSelf()) continue;
      out.push_back(go->transform()->Find("HintsLabel")->gameObject()->GetComponent<engine::UILabel>()->text());
    }
    return out;
  }
  static void Row(std::uint32_t id, std::int32_t type, std::int32_t rank = 1, float param1 = 0.0f) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->ItemType = static_cast<eItemType>(type);
    row->Rank = static_cast<eItemRank>(rank);
    row->Param1 = param1;
    // The rod tests compare list labels with this name, so row 905 is expected as "item 905".
    row->Name = "item " + std::to_string(id);
    ItemConfigMgr::Instance().config.Set(id, row);
  }
  static void Bag(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) {
    // The bag is filled through the sync message, the way the game receives it; a count of 0 takes
    // an item out, as the rod list test does with 910.
    Receive(MSG_ITEM_SYNC, item_test::ItemSync(items));
  }
  // Near and Leave raise the walk manager's events directly, so no object has to move and no
  // distance is worked out.
  void Near(SceneObject& o) { WalkMgr::Instance().OnNearSceneObjectAction.Invoke(&o); }
  void Leave(SceneObject& o) { WalkMgr::Instance().OnLeaveSceneObjectAction.Invoke(&o); }

  MainIconUI* ui = nullptr;
  MainItemButtonMgr* mgr = nullptr;
  std::vector<std::pair<MsgTypes, std::string>> sent;
  // The ids come back in the assertions: 1 for the NPC, 2 for the plot, 3 for the pet. The objects
  // are members because the manager keeps a bare pointer to the near one, which must stay valid
  // after the test body ends.
  TestObject npc{1, eGOT_Npc};
  TestObject plot{2, eGOT_BerrySoftSoil};
  TestObject pet{3, eGOT_ScenePet};
  TestObject drop{4, eGOT_DropItem};
  TestObject other{5, eGOT_Player};
};

TEST_F(MainItemButtonTest, TheGroupFollowsNearLeaveAndFishingAreaEvents) {
  EXPECT_EQ(Shown(), B::eMIBT_HideAndShow);
  EXPECT_TRUE(BarsShown());
  Near(npc);
  EXPECT_EQ(Shown(), B::eMIBT_NpcTalk);
  EXPECT_FALSE(BarsShown());
  // A plot without leaving the NPC: the plot wins, and leaving the NPC changes nothing.
  Near(plot);
  EXPECT_EQ(Shown(), B::eMIBT_Berry);
  EXPECT_EQ(mgr->GetNearObject(), &plot);
  Leave(npc);
  EXPECT_EQ(Shown(), B::eMIBT_Berry);
  Leave(plot);
  EXPECT_EQ(Shown(), B::eMIBT_HideAndShow);
  EXPECT_TRUE(BarsShown());
  EXPECT_EQ(mgr->GetNearObject(), nullptr);

  // Another player is near: the object is kept, the group is not changed.
  Near(other);
  EXPECT_EQ(mgr->GetNearObject(), &other);
  EXPECT_EQ(Shown(), B::eMIBT_HideAndShow);

  // A fishing area forgets the near object.
  Near(drop);
  EXPECT_EQ(Shown(), B::eMIBT_PickItem);
  MainIconHosts::Instance().OnEnterFishAreaAction.Invoke();
  EXPECT_EQ(Shown(), B::eMIBT_Fishing);
  EXPECT_EQ(mgr->GetNearObject(), nullptr);
  Leave(drop);
  EXPECT_EQ(Shown(), B::eMIBT_Fishing);
  MainIconHosts::Instance().OnExitFishAreaAction.Invoke();
  EXPECT_EQ(Shown(), B::eMIBT_HideAndShow);

  // On an automatic route nothing near counts.
  bool autoWalk = true;
  // The hook refers to a local variable, so it is reset at the end of the test before that
  // variable goes away.
  WalkHosts::Instance().isAutoWalk = [&autoWalk] { return autoWalk; };
  Near(pet);
  EXPECT_EQ(Shown(), B::eMIBT_HideAndShow);
  // Still null from the fishing area: on a route the handler returns before it stores the object.
  EXPECT_EQ(mgr->GetNearObject(), nullptr);
  autoWalk = false;
  Near(pet);
  EXPECT_EQ(Shown(), B::eMIBT_ScenePet);
  // The open queue's call brings the default back whatever it asks.
  mgr->ShowItemButton(B::eMIBT_Berry);
  EXPECT_EQ(Shown(), B::eMIBT_HideAndShow);
  WalkHosts::Instance().isAutoWalk = nullptr;
}

TEST_F(MainItemButtonTest, TheHideAndShowButtonFoldsTheBarsAndKeepsItsState) {
  // The fallback passed is the opposite of the expected value here and in the checks below, so a
  // key that was never stored fails the test.
  EXPECT_TRUE(LocalSave::GetBool("IS_OPEN_MAINICON_BOTTOM_UI", false)) << "stored folded out at the start";
  EXPECT_TRUE(mgr->IsExpand());
  auto* tween = Find("RightBottomContainer/BottomPanel/Container")->GetComponent<engine::TweenPosition>();
  // The dot is raised while the bars are open; it is expected on the button after folding and gone
  // again after unfolding.
  ui->OnChangeStateAction(eRedpointType::Bag, true);
  ASSERT_TRUE(Click("MainItemBtnContainer/HideShowButton"));
  EXPECT_FALSE(mgr->IsExpand());
  EXPECT_FALSE(LocalSave::GetBool("IS_OPEN_MAINICON_BOTTOM_UI", true));
  auto* fold = static_cast<MainHideAndShowItemBtnModule*>(mgr->GetModule(B::eMIBT_HideAndShow));
  EXPECT_TRUE(fold->IsRedPointOn()) << "the bag's dot shows on the folded button";
  // One second is enough for the slide to end, with the bars at the tween's end point when folded
  // and at its start point when open.
  clock.StepSeconds(1.0f);
  EXPECT_EQ(tween->transform()->localPosition(), tween->to);
  ASSERT_TRUE(Click("MainItemBtnContainer/HideShowButton"));
  clock.StepSeconds(1.0f);
  EXPECT_EQ(tween->transform()->localPosition(), tween->from);
  EXPECT_TRUE(LocalSave::GetBool("IS_OPEN_MAINICON_BOTTOM_UI", false));
  EXPECT_FALSE(fold->IsRedPointOn());
}

TEST_F(MainItemButtonTest, BerryButtonsFollowThePlotStageAndSendItsId) {
  std::int32_t stage = 0;
  // The hook reads the local stage at each call, so the test changes the number and then fires the
  // sync event to have the buttons follow.
  MainIconHosts::Instance().berryStage = [&stage](SceneObject*) { return std::optional<std::int32_t>(stage); };
  const auto shownButtons = [this] {
    std::vector<std::string> out;
    for (const char* b : {"PlantButton", "PickButton", "WateringButton"}) {
      if (Find(std::string("MainItemBtnContainer/BerryContainer/") + b)->activeSelf()) out.emplace_back(b);
    }
    return out;
  };
  struct Case {
    std::int32_t stage;
    const char* button;
  };
  for (const Case c : {Case{0, "PlantButton"}, Case{5, "PickButton"}, Case{1, "WateringButton"}, Case{4, "WateringButton"}}) {
    stage = c.stage;
    MainIconHosts::Instance().OnBerryInfoSyncAction.Invoke();
    // Needed on the first pass alone: the group is still hidden, so coming near the plot shows it
    // with stage 0. For 5, 1 and 4 the sync event by itself must switch the button. The loop ends
    // on stage 4, which leaves the watering button up for the click below.
    if (!mgr->IsShowMainItemButtonType(B::eMIBT_Berry)) Near(plot);
    EXPECT_EQ(shownButtons(), std::vector<std::string>{c.button}) << c.stage;
  }
  // Watering with no watering can in the bag: the hint, and nothing sent.
  ASSERT_TRUE(Click("MainItemBtnContainer/BerryContainer/WateringButton"));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Hints(), std::vector<std::string>{"No watering can"});
  // Row 700 has the watering item type, and one of it in the bag is what lets the same click send
  // its request.
  Row(700, MainBerryItemBtnModule::kWateringItemType);
  Bag({{700, 1}});
  ASSERT_TRUE(Click("MainItemBtnContainer/BerryContainer/WateringButton"));
  // The pick button is active at stage 5 and not at 4, so the stage moves on before the click.
  stage = 5;
  MainIconHosts::Instance().OnBerryInfoSyncAction.Invoke();
  ASSERT_TRUE(Click("MainItemBtnContainer/BerryContainer/PickButton"));
  // One watering and one picking request; the click without a can added none.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, MSG_BERRYSOFTSOIL_WATERING_REQ);
  pb::MsgBerrySoftSoilWateringReq water;
  ASSERT_TRUE(water.ParseFromString(sent[0].second));
  EXPECT_EQ(water.berrysoftsoilid(), 2u);
  EXPECT_EQ(sent[1].first, MSG_BERRYSOFTSOIL_PICK_BERRY_REQ);

  // Planting sends the chosen berry for the plot.
  std::function<bool(const ItemConfig&)> filter;
  std::function<void(const ItemConfig&)> chosen;
  // Stands in for the item picker: it keeps the filter and the callback so the test can play the
  // player's choice.
  MainIconHosts::Instance().showSelectItem = [&](auto f, auto c) {
    filter = std::move(f);
    chosen = std::move(c);
  };
  stage = 0;
  MainIconHosts::Instance().OnBerryInfoSyncAction.Invoke();
  ASSERT_TRUE(Click("MainItemBtnContainer/BerryContainer/PlantButton"));
  ASSERT_TRUE(filter && chosen);
  auto berry = std::make_shared<BerryPlantConfig>();
  // The filter lets an item through when the berry table has its id: 801 is added and passes, 802
  // is not and fails.
  BerryPlantConfigMgr::Instance().config.Set(801, berry);
  ItemConfig seed;
  seed.ID = 801;
  ItemConfig stone;
  stone.ID = 802;
  EXPECT_TRUE(filter(seed));
  EXPECT_FALSE(filter(stone));
  chosen(seed);
  ASSERT_EQ(sent.size(), 3u);
  pb::MsgBerrySoftSoilPlantReq plant;
  ASSERT_TRUE(plant.ParseFromString(sent[2].second));
  EXPECT_EQ(sent[2].first, MSG_BERRYSOFTSOIL_PLANT_REQ);
  EXPECT_EQ(plant.berrysoftsoilid(), 2u);
  EXPECT_EQ(plant.itemcfgid(), 801u);
  // TearDown does not empty this table, so the test clears it itself.
  BerryPlantConfigMgr::Instance().config.Clear();

  // Hidden, the group ignores plot pushes.
  Leave(plot);
  stage = 5;
  MainIconHosts::Instance().OnBerryInfoSyncAction.Invoke();
  // The plant button stays from stage 0 although the stage is now 5. activeSelf reads the button's
  // own flag, so it can be checked while the group around it is hidden.
  EXPECT_EQ(shownButtons(), std::vector<std::string>{"PlantButton"});
}

TEST_F(MainItemButtonTest, AScenePetIsFoughtDirectlyInScene210AndTalkedToElsewhere) {
  std::vector<std::string> calls;
  MainIconHosts& hosts = MainIconHosts::Instance();
  hosts.talkToScenePet = [&calls](SceneObject* o) { calls.push_back("talk " + std::to_string(o->GetID())); };
  hosts.fightWithScenePet = [&calls](SceneObject* o) { calls.push_back("fight " + std::to_string(o->GetID())); };
  hosts.talkToNpc = [&calls](SceneObject* o) { calls.push_back("npc " + std::to_string(o->GetID())); };
  Near(pet);
  // The scene id is changed between clicks with the pet near all the time, so the choice must be
  // made at the click: 101 talks, 210 fights.
  world->scene->ID = 101;
  ASSERT_TRUE(Click("MainItemBtnContainer/ScenePetTalkButton"));
  world->scene->ID = 210;
  ASSERT_TRUE(Click("MainItemBtnContainer/ScenePetTalkButton"));
  Near(npc);
  ASSERT_TRUE(Click("MainItemBtnContainer/NpcTalkButton"));
  EXPECT_EQ(calls, (std::vector<std::string>{"talk 3", "fight 3", "npc 1"}));
}

// Enters the fishing area first, because the fishing buttons can't be clicked while their group is
// hidden.
class MainFishingTest : public MainItemButtonTest {
 protected:
  void SetUp() override {
    MainItemButtonTest::SetUp();
    MainIconHosts::Instance().OnEnterFishAreaAction.Invoke();
    // The cast holds because the manager builds a MainFishingBtnModule for this type.
    fishing = static_cast<MainFishingBtnModule*>(mgr->GetModule(B::eMIBT_Fishing));
  }
  bool Active(const char* path) const { return Find(std::string("MainItemBtnContainer/FishContainer/") + path)->activeSelf(); }
  // The listed rods from left to right, the selected one marked.
  std::vector<std::string> Rods() const {
    std::vector<std::pair<float, std::string>> byX;
    engine::Transform* grid = Find("MainItemBtnContainer/FishContainer/FishingButton/RodItemContainer/ItemScrollView/Grid")->transform();
    for (std::int32_t i = 0; i < grid->childCount(); ++i) {
      engine::GameObject* go = grid->GetChild(i)->gameObject();
      if (!go->activeSelf()) continue;
      const bool checked = go->transform()->Find("CheckSprite")->gameObject()->activeSelf();
      byX.emplace_back(go->transform()->localPosition().x,
                       go->transform()->Find("NameLabel")->gameObject()->GetComponent<engine::UILabel>()->text() + (checked ? " *" : ""));
    }
    // Sorted by x position, since the order of the children need not be the order on screen; on
    // equal x the label decides.
    std::sort(byX.begin(), byX.end());
    std::vector<std::string> out;
    for (auto& [x, name] : byX) out.push_back(std::move(name));
    return out;
  }
  MainFishingBtnModule* fishing = nullptr;
};

TEST_F(MainFishingTest, TheButtonsFollowTheFishingState) {
  struct Case {
    eFishingState state;
    bool cast, hook, anim;
  };
  // The hook animation is expected in the hook state alone, and the None case comes last to show
  // that it stops and the cast button returns.
  for (const Case c : {Case{eFishingState::eFS_Start, false, true, false}, Case{eFishingState::eFS_Hook, false, true, true},
                       Case{eFishingState::eFS_None, true, false, false}}) {
    MainIconHosts::Instance().OnChangeFishingStateAction.Invoke(static_cast<std::int32_t>(c.state));
    EXPECT_EQ(Active("FishingButton"), c.cast);
    EXPECT_EQ(Active("FishHookButton"), c.hook);
    EXPECT_EQ(fishing->IsHookAnimRunning(), c.anim);
  }
}

TEST_F(MainFishingTest, ACastNeedsFatigue) {
  std::uint32_t fatigue = 0;
  int casts = 0;
  // Fatigue 0 must give the hint and no cast; 3 must cast once. The hook refers to a local and is
  // reset at the end.
  WalkHosts::Instance().getCurFatigueValue = [&fatigue] { return fatigue; };
  MainIconHosts::Instance().fishReq = [&casts] { ++casts; };
  ASSERT_TRUE(Click("MainItemBtnContainer/FishContainer/FishingButton"));
  EXPECT_EQ(casts, 0);
  EXPECT_EQ(Hints(), std::vector<std::string>{"Too tired to fish"});
  fatigue = 3;
  ASSERT_TRUE(Click("MainItemBtnContainer/FishContainer/FishingButton"));
  EXPECT_EQ(casts, 1);
  WalkHosts::Instance().getCurFatigueValue = nullptr;
}

TEST_F(MainFishingTest, RodsAreListedByRankThenIdWithTheSelectedOneChecked) {
  EXPECT_TRUE(Active("FishingButton/RodItemContainer/NoRodContainer"));
  EXPECT_FALSE(Active("FishingButton/RodItemContainer/ItemScrollView"));
  // Expected order: 920 first with rank 5, then 905 before 910, which share rank 3 and go by id.
  // Row 930 has another item type and stays out. The selected rod is 7, and 920 matches because
  // its 7.9 is cut to 7.
  Row(910, MainFishRodGridItem::kRodItemType, 3, 2.0f);
  Row(920, MainFishRodGridItem::kRodItemType, 5, 7.9f);
  Row(905, MainFishRodGridItem::kRodItemType, 3, 1.0f);
  Row(930, 11009);
  MainIconHosts::Instance().getSelectRod = [] { return 7u; };
  Bag({{910, 1}, {920, 1}, {905, 1}, {930, 2}});
  MainIconHosts::Instance().OnChangeFishInfoAction.Invoke();
  clock.StepFrames(2);
  EXPECT_FALSE(Active("FishingButton/RodItemContainer/NoRodContainer"));
  EXPECT_EQ(Rods(), (std::vector<std::string>{"item 920 *", "item 905", "item 910"}));
  // A rod sold leaves the list at the next change.
  Bag({{910, 0}});
  MainIconHosts::Instance().OnChangeFishInfoAction.Invoke();
  clock.StepFrames(2);
  EXPECT_EQ(Rods(), (std::vector<std::string>{"item 920 *", "item 905"}));
  MainIconHosts::Instance().getSelectRod = nullptr;
}

TEST(MainFishRodGridItemTest, ParamOneIsTheRodIdAsAWholeNumber) {
  struct Case {
    float param1;
    std::uint32_t id;
  };
  // The fraction is cut toward zero: 7.9 gives 7, and -2.5 gives -2, which as an unsigned number
  // is 4294967294.
  for (const Case c : {Case{7.9f, 7u}, Case{0.0f, 0u}, Case{-2.5f, static_cast<std::uint32_t>(-2)}}) {
    ItemConfig row;
    row.Param1 = c.param1;
    EXPECT_EQ(MainFishRodGridItem::RodId(row), c.id) << c.param1;
  }
}

}  // namespace
