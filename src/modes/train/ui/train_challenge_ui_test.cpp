// The train challenge screen on its own template, with the server's records played by the test:
// the panel switches and back buttons, the sweep gains, the return step, the main map's rules,
// the NPC cards and reward view, and the team formation.
#include "modes/train/ui/train_challenge_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/framework/reward_item.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "core/loop/loop_ports.h"
#include "core/loop/return_main_scene_mgr.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "modes/train/flow/expedition_run_flow.h"
#include "modes/train/manager/expedition_fight_mgr.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_embattle_container.h"
#include "modes/train/ui/train_challenge_main_container.h"
#include "modes/train/ui/train_challenge_npc_grid_item.h"
#include "modes/train/ui/train_challenge_three_ui.h"
#include "modes/train/ui/train_challenge_two_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/message_box_ui.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_mgr.h"

namespace train_challenge_ui_test {

using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// The rows built in SetUp are positional: each gives fourteen values in exactly this order, so a
// column added, dropped or moved here must be matched in both the Normal and the Hell rows.
const std::vector<std::string> kNpcHeader = {"ID",      "PeriodNumber", "Diffculty",  "NpcIndex", "NpcName",
                                             "Model",   "Location",     "Rotation",   "FightEffectId", "GetExp",
                                             "GetGold", "GetDiamond",   "ItemId",     "ItemNumber"};

// A guide that can be switched on, for the return step.
class FakeWorld : public IWorldState {
 public:
  void RegCheckChangeScene(ICheckChangeScene*) override {}
  void UnRegCheckChangeScene(ICheckChangeScene*) override {}
  void RegCheckCanWalk(ICheckCanWalk*) override {}
  void UnRegCheckCanWalk(ICheckCanWalk*) override {}
  std::string GetSceneName(const SceneConfig&) override { return {}; }
  // Returns an engaged optional holding 0, so code asking for the region type gets a value and not
  // the "no region" case.
  std::optional<std::int32_t> GetSceneRegionType() override { return 0; }
  // Reads the plain field on each call, so a test can flip the guide on and off between two steps
  // without registering the world again.
  bool IsGuiding() override { return guiding; }
  bool guiding = false;
};

// Period 1 has Normal layers 1 to 15 (NPC 100 + layer; layer 1 with four pets, layer 2 with
// none, layer 3 naming an unsafe model, layer 4 a missing one) and Hell layers 1 and 2 (NPC 201,
// 202). The team-size constant is 10, so the reserve holds 4.
class TrainChallengeUITest : public NetScreenFixture {
 protected:
  // The order matters. Screen types are registered before the base fixture starts, the tables are
  // filled before the managers that come after them are initialised, and the fake world is put in
  // place last. A table loaded later than its reader would leave that reader working on empty
  // data.
  void SetUp() override {
    UIMgr& ui = UIMgr::Instance();
    RegisterDialogScreens(ui);
    ui.RegisterUIType<TrainChallengeUI>();
    ui.RegisterUIType<RewardUI>();
    ui.RegisterUIType<TrainChallengeTwoUI>();
    ui.RegisterUIType<TrainChallengeThreeUI>();
    NetScreenFixture::SetUp();
    std::vector<std::vector<std::string>> npcs;
    for (int layer = 1; layer <= 15; ++layer) {
      // Layer 3 gets a path that climbs out of its folder and layer 4 a name with no model behind
      // it. Layers 1 to 5 are beaten in the card test, so these two cards show that a missing
      // model does not disturb the beaten mark.
      std::string model = layer == 3 ? "../npc_trainer_01" : layer == 4 ? "npc_nobody" : "npc_trainer_01";
      // ItemId and ItemNumber are parallel lists split by semicolons. Layer 1 has "0;2001" and
      // "0;3", so its first pair is a zero item that must be dropped and its second is three of
      // item 2001. With experience 0, gold 100 and diamonds 0, exactly two rewards remain. The
      // reward view and the team dialog both count on that.
      npcs.push_back({std::to_string(100 + layer), "1", "eEDT_Normal", std::to_string(layer), "Npc" + std::to_string(layer), model,
                      "0;0;0", "0;0;0", "1", layer == 1 ? "0" : "10", layer == 1 ? "100" : "20", "0", layer == 1 ? "0;2001" : "0",
                      layer == 1 ? "0;3" : "0"});
    }
    // Hell is deliberately shorter than Normal. Tests set a Hell run to layer 2 or even 4, which
    // reaches or passes the last row, to see what the screens do when no next opponent exists.
    // Adding Hell rows would change those results.
    for (int layer = 1; layer <= 2; ++layer) {
      npcs.push_back({std::to_string(200 + layer), "1", "eEDT_Hell", std::to_string(layer), "Hell" + std::to_string(layer),
                      "npc_trainer_01", "0;0;0", "0;0;0", "1", "10", "20", "0", "0", "0"});
    }
    auto source = InstallMemorySource();
    source->Put("expedition/expeditionnpc", Tsv(kNpcHeader, npcs));
    source->Put("expedition/expedition", Tsv({"TimePeriod", "StartTime", "EndTime"}, {{"1", "2027-01-01 10:00", "2027-01-07 14:00"}}));
    // All four pets belong to NPC 101. Every other NPC has none, so a card's count of known slots
    // is either 4 or 0.
    source->Put("expedition/expeditionnpcpet",
                Tsv({"ID", "NpcId", "PetId", "Level"}, {{"1", "101", "1", "5"}, {"2", "101", "2", "5"}, {"3", "101", "3", "5"}, {"4", "101", "4", "5"}}));
    ExpeditionNpcConfigMgr::Instance().Init();
    ExpeditionConfigMgr::Instance().Init();
    ExpeditionNpcPetConfigMgr::Instance().Init();
    pet_widget_test::FillTables();
    // The expected texts depend on these numbers: 2 resets give "1 of 2", a sweep margin of 3
    // gives target 7 for a best layer of 10, and a total of 10 less the six of the team gives the
    // reserve's "1/4".
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>(
        "n\nID\tValue\nExpeditionDayResetTimes\t2\nExpedition_Sweep_CostDiamond\t20\nExpedition_Sweep_MinusMaxLayer\t3\n"
        "ExpeditionPetTeam_TotalPetNumber\t10\n",
        ConstValueConfigMgr::Instance().config, "ConstValue");
    // Each message is replaced by a short unique text, so a test can tell from the recorded hint
    // alone which refusal was taken. The {0} and {1} places let it check the numbers filled in as
    // well.
    Messages(
        "TrainChallengeMainContainer_0\tfixed\nTrainChallengeMainContainer_1\tteam chosen\nTrainChallengeMainContainer_2\tno resets\n"
        "TrainChallengeMainContainer_3\treset?\nTrainChallengeMainContainer_7\t{0} of {1}\nTrainChallengeMainContainer_8\tBegin\n"
        "TrainChallengeMainContainer_10\tContinue\nTrainChallengeMainContainer_11\tall beaten\nTrainChallengeMainContainer_12\tno hit points\n"
        "TrainChallengeMainPatternContainer_0\tlocked\nExpedition_Need_PassOverLayer\tbest {0} first\n"
        "Expedition_Sweep_MaxLayer\tswept {0} at {1}\nExpedition_Sweep_Confirm\t{0} for {1}\nTrainChallengeNpcGridItem_0\t{0}: {1}\n"
        "TrainChallengeTwoRightContainer_2\tLayer {0}\nTrainChallengeEmbattleContainer_0\treserve full\n"
        "TrainChallengeEmbattleContainer_1\tsame species\nTrainChallengeEmbattleRightContainer_0\tno team\n"
        "TrainChallengeEmbattleLeftContainer_2\t{0}/{1}\nTrainChallengeTwoLeftContainer_0\tleaving\n"
        "TrainChallengeTwoLeftContainer_1\tteam full\nTrainChallengeTwoLeftContainer_2\tfallen\nTrainChallengeTwoLeftContainer_3\tjoining\n"
        "TrainChallengeTwoRightContainer_0\tno team pet\nTrainChallengeTwoRightContainer_1\ta team pet fell\n");
    // The managers come up before any test plays a server message through Receive. TearDown
    // releases them in the opposite order, so a step added here needs its counterpart there at the
    // mirrored place.
    PetMgr::Instance().Init();
    ExpeditionMgr::Instance().Init();
    ExpeditionFightMgr::Instance().Init();
    ExpeditionRunFlow::Instance().Install();
    ReturnMainSceneMgr::Instance().Init();
    ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
    previews.Init();
    // The factory ties the NPC preview type to its class. The card test depends on it: a preview
    // requested with this type is built here, whether or not its model can then be loaded.
    previews.SetPreviewClass(ePMT_TrainChallengeNpc, [](engine::GameObject* root) { return std::make_unique<TrainChallengeModelPreview>(root); });
    LoopPorts::Get().world = world;
  }
  void TearDown() override {
    // The port is cleared first, so nothing released below can still reach the fake world through
    // it.
    LoopPorts::Get().world = nullptr;
    ReturnMainSceneMgr::Instance().Release();
    ExpeditionRunFlow::Instance().Uninstall();
    ExpeditionFightMgr::Instance().Release();
    ExpeditionMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Three steps of 0.1 seconds make 0.3 seconds by default, which is longer than the 0.1 second
  // return delay. A test that must look before that delay has passed steps the clock itself.
  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }
  // Plays the server's information message. Difficulty 0 stands for no run, 1 for a Normal run and
  // 2 for a Hell run, and curLevel is the number of layers beaten in it. Each call replaces the
  // state of the one before, which the tests use to move a run along without fighting.
  static void Info(std::uint32_t difficulty, std::uint32_t curLevel, std::uint32_t passDifficulty = 0, std::uint32_t resets = 0,
                   std::uint32_t bestNormal = 0) {
    pb::MsgExpeditionInfoSync info;
    info.set_timeperiod(1);
    info.set_diffculty(difficulty);
    info.set_curlevel(curLevel);
    info.set_passdiffculty(passDifficulty);
    info.set_todayresetnumber(resets);
    // The list holds one best layer per difficulty, Normal first. The second entry is fixed at 0,
    // so no test here has a best Hell layer.
    info.add_passmaxlayer(bestNormal);
    info.add_passmaxlayer(0);
    Receive(MSG_EXPEDITION_INFO_SYNC, info);
  }
  // The run's pets as (id, hit points), the first `team` of them in the team.
  static void RunPets(const std::vector<std::pair<std::uint64_t, std::uint32_t>>& pets, std::size_t team) {
    // Every pet gets a state record, and those from index `team` on are left as reserve pets.
    // RunPets({{7, 0}, {8, 12}}, 1) therefore means a fallen pet 7 in the team and a living pet 8
    // in reserve. A team pet without a record cannot be made this way.
    pb::MsgExpeditionPetDataSync sync;
    for (std::size_t i = 0; i < pets.size(); ++i) {
      if (i < team) sync.add_petteamid(pets[i].first);
      auto* data = sync.add_petdata();
      data->set_petid(pets[i].first);
      data->set_curhp(pets[i].second);
    }
    Receive(MSG_EXPEDITION_PETDATA_SYNC, sync);
  }
  static void Team(const std::vector<PetPtr>& pets) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_widget_test::TeamSync(pets)); }
  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }
  // Runs frames after the switch, so the opening steps are done and the caller can check panels
  // and labels at once. It can be called again on an open screen to refresh it, as the looped
  // cases do.
  TrainChallengeUI& Open(std::uint32_t tab = 0) {
    TrainChallengeUI* ui = TrainChallengeUI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->ShowUI(tab);
    Frames();
    return *ui;
  }
  // Taking the frames empties the record, so each call reports only what was sent since the last
  // one. Calling it twice for the same check would find nothing the second time.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }
  // A missing label gives a marker text and not an empty string, so a lost label fails the
  // comparison with a readable message instead of a crash.
  static std::string Text(const engine::UILabel* label) { return label != nullptr ? label->text() : "<none>"; }
  // Looks at the whole chain of parents: a panel that is active itself still counts as hidden when
  // the screen above it is closed. A path that does not exist also gives false, so a negative
  // check alone does not prove that the path is right.
  static bool Shown(const char* path) {
    const engine::GameObject* go = EngineExtends::FindChildWithPath(engine::GameObject::FindRoot("UI Root"), std::string("TrainChallengeUI/") + path);
    return go != nullptr && go->activeInHierarchy();
  }
  // The cards' names from the top of the laid-out list down.
  static std::vector<std::string> CardNames(const TrainChallengeMainContainer& map) {
    // Pairs hold the negated height, because y grows upwards: cards at y 0, -100 and -200 become
    // 0, 100 and 200, and the ascending sort lists them from the top down. Sorting by position and
    // not by child order tests the layout the player sees.
    std::vector<std::pair<float, std::string>> cards;
    const engine::UIGrid* grid = map.GetNpcGrid()->GetUIGrid();
    for (const engine::Transform* child : grid->transform()->children()) {
      // Inactive children are skipped, since they take no part in the visible list.
      if (child->gameObject()->activeSelf()) cards.emplace_back(-child->localPosition().y, child->gameObject()->name());
    }
    std::sort(cards.begin(), cards.end());
    std::vector<std::string> names;
    for (const auto& card : cards) names.push_back(card.second);
    return names;
  }

  // The fixture keeps its own share of the world handed to the loop ports, so a test can change
  // `guiding` while the code under test is using the same object.
  std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
};

// Walks one screen instance through all of its switches in a row without resetting it, so it also
// checks that each switch hides what the previous one left open.
TEST_F(TrainChallengeUITest, EachSwitchShowsItsPanelsAndTheBackButtonsFollowThePhase) {
  Info(0, 0);
  TrainChallengeUI& ui = Open(0);
  ASSERT_TRUE(ui.IsVisible());
  EXPECT_TRUE(Shown("MainContainer"));
  EXPECT_FALSE(Shown("EmbattleContainer"));
  EXPECT_FALSE(Shown("AwardLookContainer"));
  EXPECT_TRUE(ui.IsBgShown());
  EXPECT_TRUE(ui.GetBackWidget()->IsMainBackShown());
  EXPECT_FALSE(ui.GetBackWidget()->IsEmbattleBackShown());
  // Period 1 has 17 NPC rows, but only the 15 Normal ones are listed: the map shows one difficulty
  // at a time.
  EXPECT_EQ(ui.GetMainContainer()->GetNpcGrid()->GetCount(), 15) << "the map refreshed";

  // The team selection from the map: its back button returns to the map.
  ui.ShowUI(1);
  EXPECT_TRUE(Shown("EmbattleContainer"));
  EXPECT_FALSE(Shown("MainContainer"));
  EXPECT_EQ(ui.GetBackWidget()->GetPhase(), 1u);
  EXPECT_TRUE(ui.GetBackWidget()->IsEmbattleBackShown());
  // The same button is clicked in phase 1 here and in phase 2 below, with different results: back
  // to the map, or the screen closed. The phase set by the switch decides, so a new way into the
  // formation must set it too.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/TrainChallengeUI/BgContainer/BackButton2"));
  Frames();
  EXPECT_TRUE(ui.IsVisible());
  EXPECT_TRUE(Shown("MainContainer"));
  EXPECT_EQ(ui.GetBackWidget()->GetPhase(), 0u);

  // The run's team: the back button closes the screen.
  Team({Pet(7, 1)});
  // The run's team view is filled from this message and not from a choice made on the screen, so
  // it has to arrive before the view is shown.
  RunPets({{7, 30}}, 1);
  ui.ShowEmbattleUIWithExpeditionPetData();
  EXPECT_EQ(ui.GetBackWidget()->GetPhase(), 2u);
  EXPECT_TRUE(ui.GetEmbattleContainer()->IsSyncMode());
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/TrainChallengeUI/BgContainer/BackButton2"));
  Frames();
  EXPECT_FALSE(ui.IsVisible());

  // One NPC's rewards without the background; an unknown tab only opens the screen.
  const ExpeditionNpcConfig* npc = ExpeditionNpcConfigMgr::Instance().GetConfig(101);
  ASSERT_NE(npc, nullptr);
  // The screen was closed by the step before, so this call has to open it as well as show the
  // view, and must do so without bringing up the map.
  ui.ShowAwardUIWithoutBg(*npc);
  Frames();
  EXPECT_TRUE(ui.IsVisible());
  EXPECT_FALSE(ui.IsBgShown());
  EXPECT_FALSE(Shown("MainContainer"));
  EXPECT_TRUE(Shown("AwardLookContainer"));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/TrainChallengeUI/AwardLookContainer/BgContainer/CloseButton"));
  EXPECT_FALSE(Shown("AwardLookContainer"));
  EXPECT_TRUE(ui.IsVisible()) << "closing the view leaves the screen open";
  // Tab 7 matches no panel. The call must neither fall back to the map nor close the screen.
  ui.ShowUI(7);
  EXPECT_FALSE(Shown("MainContainer"));
  EXPECT_TRUE(ui.IsVisible());
}

// The first half checks the list built from a reply without any screen, the second half that the
// reply reaches the reward screen only while the challenge screen is open.
TEST_F(TrainChallengeUITest, SweepGainsListItemsThenDiamondsThenGoldAndAnEmptyReplyOpensNothing) {
  pb::MsgExpeditionSweepRes res;
  for (const std::uint32_t item : {1001u, 1002u}) {
    auto* info = res.add_iteminfo();
    info->set_itemid(item);
    info->set_itemnumber(2);
  }
  // Diamonds are still 0 at this point, so the expected list goes straight from the items to the
  // gold, with no zero entry between them.
  res.set_getgold(500);
  std::vector<RewardItem> expected{{eRewardItemType::eRTT_Item, 1001, 2, 0}, {eRewardItemType::eRTT_Item, 1002, 2, 0},
                                   {eRewardItemType::eRTT_Gold, 0, 500, 0}};
  EXPECT_EQ(TrainChallengeUI::SweepRewards(res), expected);
  res.set_getdiamond(30);
  // Index 2 lies behind the two items and before the gold, which pins the place of the diamonds in
  // the order.
  expected.insert(expected.begin() + 2, RewardItem(eRewardItemType::eRTT_Diamond, 0, 30, 0));
  EXPECT_EQ(TrainChallengeUI::SweepRewards(res), expected);

  Info(1, 3);
  Open(0);
  // The empty reply comes first, while the reward list has never been filled. After the full reply
  // an empty list could no longer be told from an ignored message.
  Receive(MSG_EXPEDITION_SWEEP_RES, pb::MsgExpeditionSweepRes());
  Frames();
  ASSERT_NE(RewardUI::Instance(), nullptr);
  EXPECT_TRUE(RewardUI::Instance()->GetRwdItemList().empty()) << "nothing gained";
  Receive(MSG_EXPEDITION_SWEEP_RES, res);
  Frames();
  EXPECT_EQ(RewardUI::Instance()->GetRwdItemList(), expected);
  // Closed, the screen shows no gains.
  TrainChallengeUI::Instance()->SetVisible(false, false);
  Frames();
  // The gold is changed to 900 so that a reply wrongly accepted by the closed screen would alter
  // the list. With the same reply sent again the check below would pass either way.
  res.set_getgold(900);
  Receive(MSG_EXPEDITION_SWEEP_RES, res);
  Frames();
  EXPECT_EQ(RewardUI::Instance()->GetRwdItemList(), expected);
}

TEST_F(TrainChallengeUITest, TheReturnStepReopensTheMapAfterItsDelayUnlessTheGuideRuns) {
  Info(0, 0);
  TrainChallengeUI& ui = Open(0);
  ui.SetVisible(false, false);
  Frames();
  ui.RegisterReturnToMainScene();
  // Stands for the arrival back in the world. Registering alone opens nothing; this call starts
  // the delay.
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  // Half of the 0.1 second delay. The three frames after the check bring the total to 0.35
  // seconds, well past it.
  clock.Step(0.05f);
  EXPECT_FALSE(ui.IsVisible()) << "not before its delay";
  Frames();
  EXPECT_TRUE(ui.IsVisible());
  EXPECT_TRUE(Shown("MainContainer"));

  ui.SetVisible(false, false);
  Frames();
  ui.RegisterReturnToMainScene();
  // The guide runs only while the return is handled and is off again before the frames pass. The
  // step must therefore look at the guide at the moment of handling, and the second handling below
  // shows that a refused step is gone and not merely put off.
  world->guiding = true;
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  world->guiding = false;
  Frames();
  EXPECT_FALSE(ui.IsVisible());
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  Frames();
  EXPECT_FALSE(ui.IsVisible()) << "the step was dropped with the guide";
}

// The target is the best layer less the margin: 10 - 3 = 7. A pass level of 5 is below it and gets
// the box, while 7 and 9 have nothing left to sweep and get the hint. A best layer of 3 or 0 is
// not above the margin, so the hint asks for layer 3 + 1 = 4 and the target stays 0, where
// unsigned subtraction would wrap for 0 - 3.
TEST_F(TrainChallengeUITest, TheSweepHintFollowsTheBestLayerAroundThePassLevel) {
  struct Case {
    std::uint32_t pass, best, minus;
    const char* hint;
    std::uint32_t target;
  };
  for (const Case c : {Case{7, 10, 3, "swept 7 at 7", 7}, Case{5, 10, 3, nullptr, 7}, Case{0, 3, 3, "best 4 first", 0},
                       Case{0, 0, 3, "best 4 first", 0}, Case{9, 10, 3, "swept 7 at 9", 7}}) {
    SCOPED_TRACE(std::to_string(c.pass) + " " + std::to_string(c.best));
    const TrainChallengeMainContainer::SweepCheck check = TrainChallengeMainContainer::CheckSweep(c.pass, c.best, c.minus);
    // No hint means that the confirm box may open. The marker "<box>" stands for that on both
    // sides, since a null text cannot be compared as a string.
    EXPECT_EQ(check.hint.value_or("<box>"), c.hint != nullptr ? c.hint : "<box>");
    EXPECT_EQ(check.target, c.target);
  }
  // On the map the box names the cost and target.
  Info(0, 5, 0, 0, 10);
  // Five layers are beaten and the best is 10, so the target is 7 and 5 is still below it: the
  // click must open the box and leave no hint.
  TrainChallengeUI& ui = Open(0);
  ui.GetMainContainer()->OnSweepClick();
  Frames();
  ASSERT_NE(MessageBoxUI::Instance(), nullptr);
  EXPECT_TRUE(MessageBoxUI::Instance()->IsVisible());
  EXPECT_TRUE(hints.empty());
}

TEST_F(TrainChallengeUITest, ResetsLeftNeverWrapAndTheResetIsRefusedFromTheLimitUp) {
  struct Case {
    std::uint32_t resets;
    const char* count;
    bool box;
  };
  // The limit is 2. One reset used leaves 1, two leave 0, and three must also show 0, because 2 -
  // 3 in unsigned numbers would give a huge count. The third case can arise when the server's
  // count is above the table's limit.
  for (const Case c : {Case{1, "1 of 2", true}, Case{2, "0 of 2", false}, Case{3, "0 of 2", false}}) {
    SCOPED_TRACE(c.resets);
    // Hints pile up over the loop, so they are cleared to compare each case with its own hint
    // only.
    hints.clear();
    Info(1, 2, 0, c.resets);
    TrainChallengeUI& ui = Open(0);
    EXPECT_EQ(Text(ui.GetMainContainer()->GetDayResetTimesLabel()), c.count);
    ui.GetMainContainer()->OnResetClick();
    Frames();
    EXPECT_EQ(hints, c.box ? std::vector<std::string>{} : std::vector<std::string>{"no resets"});
    // The order of the cases matters: the first one opens the box and closes it again with the Yes
    // button, so the later ones start with it hidden and can check that it stays so.
    EXPECT_EQ(MessageBoxUI::Instance()->IsVisible(), c.box);
    if (c.box) {
      ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
      Frames();
      EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_EXPEDITION_RESET_REQ});
    }
  }
}

// Steps through the conditions of the Begin button with a run under way: no pet state, all pets
// fallen, one living, and no layer left. Only the third may send a request.
TEST_F(TrainChallengeUITest, ContinueNeedsALivingPetOfTheRunAndStopsAtTheLastLayer) {
  Team({Pet(7, 1), Pet(8, 2)});
  Info(1, 2);
  TrainChallengeUI& ui = Open(0);
  TrainChallengeMainContainer& map = *ui.GetMainContainer();
  EXPECT_TRUE(map.IsContinueAction());
  EXPECT_EQ(Text(map.GetBeginButtonLabel()), "Continue");
  map.OnBeginClick();
  EXPECT_EQ(hints, std::vector<std::string>{"no hit points"}) << "no pet state yet";
  RunPets({{7, 0}, {8, 0}}, 1);
  map.OnBeginClick();
  EXPECT_EQ(hints.back(), "no hit points");
  EXPECT_TRUE(SentTypes().empty());
  // Only pet 7 is in the team and it has fallen; pet 8 lives with 12 hit points in reserve. The
  // check therefore has to cover every pet of the run and not the team alone.
  RunPets({{7, 0}, {8, 12}}, 1);
  map.OnBeginClick();
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_EXPEDITION_CONTINUE_BATTLE_REQ}) << "a living reserve pet is enough";
  // The button is locked after sending so that a second click cannot send the request again. The
  // reply unlocks it, even one with no fields set.
  EXPECT_FALSE(map.GetBeginButton()->isEnabled()) << "until the reply";
  Receive(MSG_EXPEDITION_CONTINUE_BATTLE_RES, pb::MsgExpeditionContinueBattleRes());
  EXPECT_TRUE(map.GetBeginButton()->isEnabled());
  // Fifteen is the last Normal row. Pet 8 is still alive, so the refusal that follows can come
  // only from the layer.
  Info(1, 15);
  Frames();
  map.OnBeginClick();
  EXPECT_EQ(hints.back(), "all beaten");
  EXPECT_TRUE(SentTypes().empty());
}

TEST_F(TrainChallengeUITest, TheDifficultyLocksFollowThePassedDifficultyAndARunFixesIt) {
  struct Case {
    std::uint32_t passed;
    bool easyLocked, hardLocked;
  };
  for (const Case c : {Case{0, false, true}, Case{1, false, false}}) {
    Info(0, 0, c.passed);
    TrainChallengeUI& ui = Open(0);
    EXPECT_EQ(ui.GetMainContainer()->GetPatternContainer()->IsEasyLocked(), c.easyLocked) << c.passed;
    EXPECT_EQ(ui.GetMainContainer()->GetPatternContainer()->IsHardLocked(), c.hardLocked) << c.passed;
  }
  // Passed 0: Hell is locked.
  Info(0, 0, 0);
  // The loop ended with difficulty 1 passed and Hell open, so the state is set back to 0 before
  // the locked button is tried.
  TrainChallengeUI& ui = Open(0);
  TrainChallengeMainContainer& map = *ui.GetMainContainer();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/TrainChallengeUI/MainContainer/LeftContainer/PatternContainer/HardButton"));
  EXPECT_EQ(hints, std::vector<std::string>{"locked"});
  EXPECT_EQ(map.DiffcultyType(), eExpeditionDiffcultyType::eEDT_Normal);
  // The dash is written as its three UTF-8 bytes. The literal is split after it because a hex
  // escape takes in every hex digit that follows, and the "2" of the year would become part of the
  // last byte. The times of day in the table are left out of the label.
  EXPECT_EQ(map.GetBgDateLabel()->text(), "2027-01-01\xE2\x80\x94" "2027-01-07");

  // A Hell run with four layers beaten shows the Hell cards and refuses another difficulty.
  Info(2, 4, 1);
  Frames();
  EXPECT_EQ(map.DiffcultyType(), eExpeditionDiffcultyType::eEDT_Hell);
  EXPECT_EQ(CardNames(map), (std::vector<std::string>{"01", "02"}));
  // Four level marks are passed although Hell has only two rows here: the marks follow the layer
  // count of the run and not the number of cards.
  for (std::size_t i = 0; i < map.GetLevelWidgets().size(); ++i) EXPECT_EQ(map.GetLevelWidgets()[i]->IsPass(), i < 4) << i;
  EXPECT_EQ(Text(map.GetBeginButtonLabel()), "Continue");
  // Called directly and not through a button, so the refusal is shown to lie in the map's own rule
  // for a running run.
  map.OnSelectDifficulty(eExpeditionDiffcultyType::eEDT_Normal);
  EXPECT_EQ(hints.back(), "fixed");
  EXPECT_EQ(map.DiffcultyType(), eExpeditionDiffcultyType::eEDT_Hell);
}

TEST_F(TrainChallengeUITest, BeginWithAnEmptyTeamOpensTheSelectionAndConfirmStartsOrContinues) {
  Team({Pet(7, 1, 30), Pet(8, 2, 20)});
  Info(0, 0);
  TrainChallengeUI& ui = Open(0);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/TrainChallengeUI/MainContainer/LeftContainer/BeginButton"));
  Frames();
  EXPECT_TRUE(Shown("EmbattleContainer"));
  EXPECT_TRUE(SentTypes().empty());
  TrainChallengeEmbattleContainer& team = *ui.GetEmbattleContainer();
  ui.GetEmbattleContainer()->GetRightContainer()->OnAffirmClick();
  EXPECT_EQ(hints, std::vector<std::string>{"no team"});
  // Positions in a container count from 1, so 1 and 2 are the first and second pet of the team
  // message, ids 7 and 8. The request must list them in the order they were chosen.
  team.AddPetPos(PetContainerPos(ePCT_TeamContainer, 1));
  team.AddPetPos(PetContainerPos(ePCT_TeamContainer, 2));
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/TrainChallengeUI/EmbattleContainer/RightContainer/AffirmButton"));
  Frames();
  EXPECT_TRUE(Shown("MainContainer"));
  // Takes the whole frames and not just their types, because the content of the request is read
  // below.
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_EXPEDITION_BATTLE_REQ));
  const auto req = Parse<pb::MsgExpeditionBattleReq>(sent[0]);
  EXPECT_EQ(req.diffculty(), 1u);
  EXPECT_EQ(std::vector<std::uint64_t>(req.petteamid().begin(), req.petteamid().end()), (std::vector<std::uint64_t>{7, 8}));

  // With a run under way the same confirm continues it.
  Info(1, 0);
  // Difficulty 1 with no layer beaten already counts as a run. Continuing needs a living pet in
  // the run's state, so pet 7 is given 30 hit points; without this the confirm would send nothing.
  RunPets({{7, 30}}, 1);
  ui.ShowUI(1);
  team.AddPetPos(PetContainerPos(ePCT_TeamContainer, 1));
  team.GetRightContainer()->OnAffirmClick();
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_EXPEDITION_CONTINUE_BATTLE_REQ});
}

// Five layers are beaten, so layers 1 to 5 carry the mark and layer 6 is the first without it,
// which is why NPC 106 is among the cases.
TEST_F(TrainChallengeUITest, CardsNameTheirLayerShowTheBeatenMarkAndSixSlots) {
  Info(1, 5);
  TrainChallengeUI& ui = Open(0);
  TrainChallengeMainContainer& map = *ui.GetMainContainer();
  Frames();
  const std::vector<std::string> names = CardNames(map);
  ASSERT_EQ(names.size(), 15u);
  // Names are padded to two digits. Without the zero, "10" would sort as text before "6", and the
  // checks on both sides of ten would show it.
  EXPECT_EQ(names[5], "06");
  EXPECT_EQ(names[6], "07");
  EXPECT_EQ(names[9], "10");
  struct Case {
    std::uint32_t npc;
    std::size_t known;
    bool beaten, model;
  };
  // Layer 3 names a model outside the model folder and layer 4 one that is missing: no model.
  for (const Case c : {Case{101, 4, true, true}, Case{102, 0, true, true}, Case{103, 0, true, false}, Case{104, 0, true, false},
                       Case{106, 0, false, true}}) {
    SCOPED_TRACE(c.npc);
    const TrainChallengeNpcGridItem* card = map.GetNpcGrid()->GetValue(c.npc);
    ASSERT_NE(card, nullptr);
    // Each of the slots is checked for both states: known from the left up to the number of pets,
    // unknown for the rest. A slot showing both or neither would fail.
    for (std::size_t slot = 0; slot < TrainChallengeNpcGridItem::kPetSlots; ++slot) {
      EXPECT_EQ(card->IsPetSlotKnown(slot), slot < c.known) << slot;
      EXPECT_EQ(card->IsPetSlotUnknown(slot), slot >= c.known) << slot;
    }
    EXPECT_EQ(card->IsWinShown(), c.beaten);
    ASSERT_NE(card->GetPreview(), nullptr);
    EXPECT_EQ(card->GetPreview()->GetModelGameObject() != nullptr, c.model);
  }
  EXPECT_EQ(Text(map.GetNpcGrid()->GetValue(101)->GetTitleLabel()), "1: Npc1");
  // A preview asked for an id without a row shows no model.
  CreateModelPreviewInfo request(ePMT_TrainChallengeNpc, 999);
  ModelBasePreview* none = ModelPreviewMgr::Instance().CreateModelPreview(&request, 3.0f);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetModelGameObject(), nullptr);
  // This preview was created by the test itself, outside any card or view, so the test also has to
  // close it.
  ModelPreviewMgr::Instance().Close(none);

  // The reward button opens the NPC's rewards: experience 0 is left out, the zero item too.
  ASSERT_TRUE(engine::UIDriver::Click(map.GetNpcGrid()->GetValue(101)->GetGameObject()->transform()->Find("AwardButton")->gameObject()));
  TrainChallengeAwardLookContainer& view = *ui.GetAwardLookContainer();
  EXPECT_TRUE(view.IsActive());
  EXPECT_TRUE(view.IsSealYesShown());
  EXPECT_FALSE(view.IsSealNoShown());
  EXPECT_EQ(Text(view.GetLevelLabel()), "Layer 1");
  // Gold 100 and item 2001 are what is left of NPC 101's row once the zero experience, zero
  // diamonds and zero item are dropped.
  ASSERT_EQ(view.GetRewardGrid()->GetCount(), 2);
  EXPECT_EQ(view.GetRewardGrid()->GetValue(0)->GetRewardItemWidget()->GetRewardItem(), RewardItem(eRewardItemType::eRTT_Gold, 0, 100, 0));
  EXPECT_EQ(view.GetRewardGrid()->GetValue(1)->GetRewardItemWidget()->GetRewardItem(), RewardItem(eRewardItemType::eRTT_Item, 2001, 3, 0));
  // Layer 6 is above the five beaten, so refreshing the same view must turn the seal round and not
  // leave the one shown for layer 1.
  view.Refresh(*ExpeditionNpcConfigMgr::Instance().GetConfig(106));
  EXPECT_FALSE(view.IsSealYesShown());
  EXPECT_TRUE(view.IsSealNoShown());

  // Closing the screen releases the cards and the view's preview.
  ui.SetVisible(false, false);
  Frames();
  EXPECT_EQ(map.GetNpcGrid()->GetCount(), 0);
  EXPECT_EQ(view.GetPreview(), nullptr);
}

TEST_F(TrainChallengeUITest, TheFormationFillsTheTeamThenTheReserveOnceForEachSpecies) {
  Team({Pet(1, 1), Pet(2, 2), Pet(3, 3)});
  Bag({Pet(4, 4), Pet(5, 1), pet_widget_test::Egg(6, 2, 60)});
  Info(0, 0);
  TrainChallengeUI& ui = Open(1);
  TrainChallengeEmbattleContainer& form = *ui.GetEmbattleContainer();
  EXPECT_EQ(form.GetLeftContainer()->GetPetGrid()->GetCount(), 5) << "the egg is not listed";
  EXPECT_EQ(Text(form.GetLeftContainer()->GetCapacityLabel()), "5/300");
  // Position 3 in the bag is the egg. It has no entry in the list on the left, but the formation
  // is asked for it directly and must refuse on its own.
  form.AddPetPos(PetContainerPos(ePCT_BagContainer, 3));
  EXPECT_TRUE(form.GetPetIdList(0).empty()) << "eggs are skipped";
  form.AddPetPos(PetContainerPos(ePCT_TeamContainer, 1));
  // Pet 5 is of species 1, as is pet 1 chosen just before. The second one is refused with a hint,
  // and the group keeps only the first.
  form.AddPetPos(PetContainerPos(ePCT_BagContainer, 2));
  EXPECT_EQ(hints, std::vector<std::string>{"same species"});
  EXPECT_EQ(form.GetPetIdList(0), std::vector<std::uint64_t>{1});
  EXPECT_TRUE(form.GetLeftContainer()->GetPetGrid()->GetValue(1)->IsChosen());
  EXPECT_EQ(Text(form.GetRightContainer()->GetPetNumLabel()), "1/6");
  form.AddPetPos(PetContainerPos(ePCT_TeamContainer, 2));
  form.AddPetPos(PetContainerPos(ePCT_TeamContainer, 3));
  EXPECT_EQ(form.GetPetIdList(0), (std::vector<std::uint64_t>{1, 2, 3}));
  // A filled slot's click takes its pet out.
  form.RemovePetAt(0, 1);
  // Slots count from 0, unlike container positions, so slot 1 held pet 2. Pet 3 moves up and no
  // gap is left.
  EXPECT_EQ(form.GetPetIdList(0), (std::vector<std::uint64_t>{1, 3}));

  // The reserve holds the constant less six: four slots shown.
  std::size_t shown = 0;
  // Slot widgets beyond the limit exist but are inactive, so the active ones are counted and not
  // the size of the list.
  for (const auto& slot : form.GetRightContainer()->GetBackupPetIconWidgets()) shown += slot->IsActive() ? 1 : 0;
  EXPECT_EQ(shown, 4u);
  // The limit is the constant less the six of the team. With 0 or 4 the plain unsigned subtraction
  // would wrap to a huge reserve, so both must end at 0.
  EXPECT_EQ(TrainChallengeEmbattleContainer::BackupLimit(0), 0u) << "a missing constant";
  EXPECT_EQ(TrainChallengeEmbattleContainer::BackupLimit(4), 0u);
}

TEST_F(TrainChallengeUITest, TheSeventhPetGoesToTheReserveTabAndTheRunsTeamIsReadOnly) {
  std::vector<PetPtr> team, bag;
  // Species 1 to 4 only: the six of the team and the seventh borrow species rows by id.
  for (std::uint64_t id = 1; id <= 6; ++id) team.push_back(Pet(id, static_cast<std::uint32_t>(10 + id)));
  bag.push_back(Pet(7, 17));
  bag.push_back(Pet(8, 18));
  Team(team);
  Bag(bag);
  Info(0, 0);
  TrainChallengeUI& ui = Open(1);
  TrainChallengeEmbattleContainer& form = *ui.GetEmbattleContainer();
  // All six have different species, 11 to 16, so none is refused and the team is full after the
  // loop. The panel still shows the team tab until a further pet is added.
  for (std::uint32_t i = 1; i <= 6; ++i) form.AddPetPos(PetContainerPos(ePCT_TeamContainer, i));
  EXPECT_EQ(form.GetRightContainer()->PetGroupIndex(), 0u);
  form.AddPetPos(PetContainerPos(ePCT_BagContainer, 1));
  EXPECT_EQ(form.GetRightContainer()->PetGroupIndex(), 1u) << "the full team moves the panel to the reserve";
  EXPECT_EQ(form.GetPetIdList(1), std::vector<std::uint64_t>{7});
  EXPECT_EQ(Text(form.GetRightContainer()->GetPetNumLabel()), "1/4");
  EXPECT_TRUE(form.GetLeftContainer()->GetPetGrid()->GetValue(1)->IsMasked()) << "chosen for the tab not shown";
  // Reopening forgets the choice.
  ui.SetVisible(false, false);
  Frames();
  Open(1);
  EXPECT_TRUE(form.GetPetIdList(0).empty());
  EXPECT_TRUE(form.GetPetIdList(1).empty());

  // The run's team from the server: clicks change nothing, the confirm gives way to the note.
  RunPets({{1, 10}, {2, 10}, {8, 0}}, 2);
  ui.ShowEmbattleUIWithExpeditionPetData();
  EXPECT_EQ(form.GetPetIdList(0), (std::vector<std::uint64_t>{1, 2}));
  // Pet 8 has 0 hit points and is still listed: the read-only view shows the run's pets whether or
  // not they can fight.
  EXPECT_EQ(form.GetPetIdList(1), std::vector<std::uint64_t>{8});
  // Tries each way of changing the choice, by adding, removing by position and removing by slot,
  // since each has to check the read-only mode for itself.
  form.AddPetPos(PetContainerPos(ePCT_TeamContainer, 3));
  form.RemovePetPos(PetContainerPos(ePCT_TeamContainer, 1));
  form.RemovePetAt(0, 0);
  EXPECT_EQ(form.GetPetIdList(0), (std::vector<std::uint64_t>{1, 2}));
  EXPECT_FALSE(form.GetRightContainer()->IsAffirmShown());
  EXPECT_TRUE(form.GetRightContainer()->IsExplainShown());
}

// The list is ordered by comparing names as text, so the key has to put a higher level into a
// smaller text. Level 100 against 91 is the hard case, where the number of digits changes.
TEST(TrainChallengeEmbattleSortTest, SortNamesPlaceHigherLevelsFirstForEveryLevel) {
  using S = eTrainChallengeEmbattleSortType;
  const auto name = [](std::uint32_t level, std::uint32_t star) { return TrainChallengeEmbattlePetGridItem::SortName(S::eTCEST_Level, level, star); };
  // Ascending text order must give levels 100, 91, 50 (3 stars), 50 (2 stars), 49.
  const std::vector<std::string> order{name(100, 1), name(91, 1), name(50, 3), name(50, 2), name(49, 5)};
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  EXPECT_EQ(name(50, 3), "0500700050");
  // The star sort puts more stars first, then the higher level.
  const auto star = [](std::uint32_t level, std::uint32_t stars) { return TrainChallengeEmbattlePetGridItem::SortName(S::eTCEST_Star, level, stars); };
  // Five stars at level 10 come before four stars at level 90, and only with equal stars does
  // level 90 come before 80.
  EXPECT_LT(star(10, 5), star(90, 4));
  EXPECT_LT(star(90, 4), star(80, 4));
}

TEST_F(TrainChallengeUITest, TheTeamDialogShowsTheRunsPetsAndHoldsEachMoveUntilItsReply) {
  Team({Pet(1, 1), Pet(2, 2)});
  Bag({Pet(3, 3), Pet(4, 4)});
  Info(1, 0);
  // Pet 9 is in the team but has no state record: an empty slot.
  pb::MsgExpeditionPetDataSync sync;
  // The message is built by hand because RunPets gives each team pet a record, and pet 9 must have
  // none.
  for (const std::uint64_t id : {1ull, 2ull, 9ull}) sync.add_petteamid(id);
  for (const auto& [id, hp] : std::vector<std::pair<std::uint64_t, std::uint32_t>>{{1, 20}, {2, 0}, {3, 0}, {4, 15}}) {
    auto* data = sync.add_petdata();
    data->set_petid(id);
    data->set_curhp(hp);
  }
  Receive(MSG_EXPEDITION_PETDATA_SYNC, sync);
  TrainChallengeTwoUI* dialog = TrainChallengeTwoUI::Instance();
  ASSERT_NE(dialog, nullptr);
  bool confirmed = false, cancelled = false;
  dialog->ShowUI([&confirmed] { confirmed = true; }, [&cancelled] { cancelled = true; });
  Frames();
  ASSERT_TRUE(dialog->IsVisible());
  TrainChallengeTwoLeftContainer& left = *dialog->GetLeftContainer();
  EXPECT_EQ(left.GetTeamPetIds(), (std::vector<std::uint64_t>{1, 2, 9}));
  // The reserve is made up of the pets with a record that are not in the team, in the order of the
  // message. Pet 9 still counts towards the "3/6" of the team although its slot is empty.
  EXPECT_EQ(left.GetBackupPetIds(), (std::vector<std::uint64_t>{3, 4}));
  EXPECT_EQ(Text(left.GetBattlePetNumLabel()), "3/6");
  EXPECT_EQ(Text(left.GetBackupPetNumLabel()), "2/10");
  const auto& team = left.GetTeamPetIconWidgets();
  EXPECT_FALSE(team[0]->IsDying());
  EXPECT_TRUE(team[1]->IsDying());
  EXPECT_EQ(team[2]->GetPetInfo(), nullptr) << "no state record";
  EXPECT_TRUE(left.GetBackupPetIconWidgets()[0]->IsDying());

  // A second move of the same pet before the reply is held back with its hint; a fallen reserve
  // pet cannot join.
  left.OnTeamSlotClick(1);
  left.OnTeamSlotClick(1);
  left.OnBackupSlotClick(0);
  left.OnBackupSlotClick(1);
  left.OnBackupSlotClick(1);
  // Five clicks, three hints and two requests: pet 2 leaves, its second click is held back, pet 3
  // has fallen, pet 4 joins, and its second click is held back. The waiting state belongs to each
  // pet, so pet 2's open request does not stop pet 4's.
  EXPECT_EQ(hints, (std::vector<std::string>{"leaving", "fallen", "joining"}));
  EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{MSG_EXPEDITION_QUIT_TEAM_REQ, MSG_EXPEDITION_ENTER_TEAM_REQ}));
  Receive(MSG_EXPEDITION_QUIT_TEAM_RES, pb::MsgExpeditionQuitTeamRes());
  // No new team message has come, so slot 1 still holds pet 2. The reply alone frees it, and the
  // click sends a second request.
  left.OnTeamSlotClick(1);
  EXPECT_EQ(SentTypes(), std::vector<std::uint32_t>{MSG_EXPEDITION_QUIT_TEAM_REQ}) << "the reply frees the pet";

  // A fallen team pet holds the challenge back; closing calls the cancel action.
  dialog->GetRightContainer()->OnChallengeClick();
  // Pet 2 is still in the team with 0 hit points, which is enough to refuse the challenge, and the
  // confirm action must not run.
  EXPECT_EQ(hints.back(), "a team pet fell");
  EXPECT_FALSE(confirmed);
  dialog->close();
  Frames();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(dialog->IsVisible());
}

TEST_F(TrainChallengeUITest, TheTeamDialogOffersTheNextLayerUpToTheLastWithItsPetsAndRewards) {
  // The next layer is the current one plus one, held at 15: 14 gives 15, and 15 and 40 give 15 as
  // well.
  EXPECT_EQ(TrainChallengeTwoUI::NextLayer(0), 1u);
  EXPECT_EQ(TrainChallengeTwoUI::NextLayer(14), 15u);
  EXPECT_EQ(TrainChallengeTwoUI::NextLayer(15), 15u);
  EXPECT_EQ(TrainChallengeTwoUI::NextLayer(40), 15u);
  TrainChallengeTwoUI* dialog = TrainChallengeTwoUI::Instance();
  ASSERT_NE(dialog, nullptr);
  dialog->ShowUI(nullptr, nullptr);
  Frames();
  EXPECT_FALSE(dialog->IsVisible()) << "no information";
  // Layer 1 has four pets (two placeholders) and only an item beside its gold.
  Info(1, 0);
  dialog->ShowUI(nullptr, nullptr);
  Frames();
  TrainChallengeTwoRightContainer& right = *dialog->GetRightContainer();
  EXPECT_EQ(Text(right.GetLevelLabel()), "Layer 1");
  EXPECT_EQ(Text(right.GetNameLabel()), "Npc1");
  for (std::size_t slot = 0; slot < 6; ++slot) EXPECT_EQ(right.IsPetSlotKnown(slot), slot < 4) << slot;
  ASSERT_EQ(right.GetRewardGrid()->GetCount(), 2);
  EXPECT_EQ(right.GetRewardGrid()->GetValue(1)->GetRewardItemWidget()->GetRewardItem(), RewardItem(eRewardItemType::eRTT_Item, 2001, 3, 0));
  EXPECT_TRUE(right.IsChallengeShown());
  Info(1, 15);
  // The dialog is already open, so the new layer must be shown by the call itself; no frames are
  // run before the label is read.
  dialog->ShowUI(nullptr, nullptr);
  EXPECT_EQ(Text(right.GetLevelLabel()), "Layer 15");
  // A Hell run past its two layers: the last card, no challenge.
  Info(2, 2);
  // Two beaten layers lead to layer 3, which has no Hell row. The dialog falls back to the last
  // row that exists and hides the challenge button, so the player sees the opponent but cannot
  // start the fight.
  dialog->ShowUI(nullptr, nullptr);
  EXPECT_EQ(Text(right.GetLevelLabel()), "Layer 2");
  EXPECT_FALSE(right.IsChallengeShown());
}

TEST_F(TrainChallengeUITest, TheOpponentListShowsTheLadderAndScrollsToTheLayerReached) {
  // Each layer adds 270 to the scroll position, counted from layer 1: -382 + 4 * 270 = 698 for
  // layer 5. Layer 0 is treated as layer 1, so the list does not scroll above its top.
  EXPECT_EQ(TrainChallengeThreeUI::SpringY(0), -382.0f);
  EXPECT_EQ(TrainChallengeThreeUI::SpringY(1), -382.0f);
  EXPECT_EQ(TrainChallengeThreeUI::SpringY(5), 698.0f);
  TrainChallengeThreeUI* list = TrainChallengeThreeUI::Instance();
  ASSERT_NE(list, nullptr);
  list->ShowUI();
  Frames();
  EXPECT_FALSE(list->IsVisible()) << "no information keeps it closed";
  Info(1, 1);
  list->ShowUI();
  Frames();
  ASSERT_TRUE(list->IsVisible());
  EXPECT_EQ(list->GetNpcGrid()->GetCount(), 15);
  EXPECT_EQ(Text(list->GetLevelProgressLabel()), "1/15");
  // A difficulty without rows: an empty ladder.
  Info(3, 0);
  // The list still holds 15 cards from the Normal run, so an empty result also shows that the old
  // cards are removed and the progress text is rebuilt.
  list->ShowUI();
  EXPECT_EQ(list->GetNpcGrid()->GetCount(), 0);
  EXPECT_EQ(Text(list->GetLevelProgressLabel()), "0/0");
  list->close();
  Frames();
  EXPECT_FALSE(list->IsVisible());
}

}  // namespace train_challenge_ui_test
