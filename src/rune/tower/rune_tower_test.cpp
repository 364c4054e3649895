// A rune tower run on the client with the server's records played by the test: the tower
// progress, the run state and its queries, the tower scene's NPC and actions, and the talk screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "config/framework/config_test_support.h"
#include "config/tables/rune_tower_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/services/language_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "login/login_mgr.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "npc/object/npc_object_test_support.h"
#include "proto/msg_types.h"
#include "proto/rune_tower.pb.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_fight_tool.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/rune_tower_npc_object.h"
#include "rune/tower/rune_tower_npc_talk_ui.h"
#include "rune/tower/rune_tower_scene_actions.h"
#include "rune/tower/rune_tower_scene_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/preview/create_model_preview_info.h"
#include "world/player/player_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

// Holds the serialized bytes because the sender is only lent a reference to the message; a test
// parses the body back into the type it expects.
struct Sent {
  MsgTypes type;
  std::string body;
};

// Takes a list and not a map, so a test can name the same tower twice and choose the order of the
// entries.
pb::MsgRuneTowerBaseInfoSync Base(std::uint32_t autoCnt, std::vector<std::pair<std::uint32_t, std::uint32_t>> towers) {
  pb::MsgRuneTowerBaseInfoSync sync;
  sync.set_todayautofightcnt(autoCnt);
  for (const auto& [type, layer] : towers) {
    pb::MsgRuneTowerTypeInfo* info = sync.add_towertypeinfo();
    info->set_towertype(type);
    info->set_maxlayer(layer);
  }
  return sync;
}

// Layer row 1 is tower 1 layer 1: guards 1, 4 and 5 in its regular line-up, guard 2 alone in the
// alternative one. Row 7 is a layer without guards.
void TowerTables() {
  // The guard rows below fill only the _EN text columns, so the talks are read in English.
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
  auto source = InstallMemorySource();
  source->Put("runetower/runetower", Tsv({"ID", "Type", "Layer", "RecomAttribute", "RecomCombatPower", "DropItemID", "ItemNumber", "RuneType", "RuneStar", "RuneRarity"},
                  {{"1", "1", "1", "11", "0", "9001", "2", "2", "1", "1"}, {"7", "3", "9", "11", "0", "9001", "2", "2", "1", "1"}}));
  // A fight talk is cut at its semicolons, so guard 1 speaks three lines. DefeatedTalk is what a
  // guard says when the player loses and VictoryTalk when the player wins. Guard 2 has 2 and not 1
  // in IsAlternative and still counts as alternative.
  source->Put("runetower/runetowernpc",
              Tsv({"ID", "TowerType", "TowerLayer", "NpcName_EN", "Model", "FightTalk_EN", "DefeatedTalk_EN", "VictoryTalk_EN",
                   "FightEffectId", "IsAlternative"},
                  {{"1", "1", "1", "Ash", "npc_guard_01", "One;Two;Three", "Lost one", "Won one", "3101", "0"},
                   {"2", "1", "1", "Birch", "npc_guard_02", "Hi", "Lost", "Won", "3101", "2"},
                   {"4", "1", "1", "Dune", "npc_guard_04", "Hey", "Ouch", "Ha", "3101", "0"},
                   {"5", "1", "1", "Elm", "npc_guard_03", "", "Down", "Up", "3101", "0"}}));
  // No guard owns a pet, which is why the recommended power of a real line-up comes out as 0 in
  // these tests.
  source->Put("runetower/runetowernpcpet", Tsv({"ID", "RuneTowerNpcId", "PetId", "Level"}, {}));
  RuneTowerConfigMgr::Instance().Init();
  RuneTowerNpcConfigMgr::Instance().Init();
  RuneTowerNpcPetConfigMgr::Instance().Init();
}

// Brings up the walking, player, HUD and tower modules on fake loop ports. Server records go in
// through ReceiveRecord, requests of the fight manager come out in sent, and time moves only when
// a test steps it, so a test can look at the state between two events.
class RuneTowerTest : public npc_test::NpcTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RuneTowerNpcTalkUI>();
    npc_test::NpcTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    // Tests travel between two scenes, and both need a config row: 101 is the ordinary scene a run
    // starts from and returns to, the other is the tower scene.
    for (std::int32_t id : {101, RuneTowerSceneMgr::kTowerSceneId}) {
      auto scene = std::make_shared<SceneConfig>();
      scene->ID = id;
      SceneConfigMgr::Instance().config.Add(id, scene);
    }
    TowerTables();
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The player has to outlive the scene loads, because the fixture keeps using the same object
    // after every move.
    engine::DontDestroyOnLoad(player->GetGameObject());
    // havePlayer is read at each call, so a test can take the player away in the middle of a run.
    WalkHosts::Instance().getPlayerObject = [this] { return havePlayer ? player.get() : nullptr; };
    // Walk messages are dropped here, which keeps them out of the list of tower requests the tests
    // compare exactly.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    UIFrameworkHooks::Instance().playSFX = [this](const std::string& name) { sounds.push_back(name); };
    RuneTowerFightMgr::Instance().sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      sent.push_back({type, msg.SerializeAsString()});
    };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    MainSceneOpenUIMgr::Instance().Init();
    RuneTowerMgr::Instance().Init();
    RuneTowerFightMgr::Instance().Init();
    RuneTowerSceneMgr::Instance().Init();
    // Stands in for the game loop, so stepping the clock also moves the player and finishes scene
    // changes. RuneTowerSceneMgr is left out because its Run is empty.
    engine::FrameDriver::Instance().update.Add([] {
      SceneObjectMgr::Instance().Run();
      WalkMgr::Instance().Run();
      AutoWalkMgr::Instance().Run();
      MainSceneOpenUIMgr::Instance().Run();
    });
    // Every test begins at rest in scene 101. Without this wait, a test's own scene change could
    // meet one that is still under way.
    ReceiveSceneChange(101, {0, 0, 10});
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
    ui = RuneTowerNpcTalkUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void TearDown() override {
    // The screen is null when SetUp stopped at its assertion, and TearDown runs even then.
    if (ui != nullptr) ui->Release();
    // The scene manager's Release takes off handlers but leaves the NPC, so the NPC is cleared
    // first, while the scene objects are still up. The modules then go in the reverse order of
    // their Init.
    RuneTowerSceneMgr::Instance().Clear();
    RuneTowerSceneMgr::Instance().Release();
    RuneTowerFightMgr::Instance().Release();
    RuneTowerMgr::Instance().Release();
    MainSceneOpenUIMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    npc_test::NpcTest::TearDown();
  }

  static RuneTowerFightMgr& Fight() { return RuneTowerFightMgr::Instance(); }
  static RuneTowerSceneMgr& Scene() { return RuneTowerSceneMgr::Instance(); }

  // Plays the server's answer to a start request, whether or not the client asked. isGoodNpc picks
  // the alternative line-up.
  static void Start(std::uint32_t towerId, bool isGoodNpc = false) {
    pb::MsgRuneTowerFightRes res;
    res.set_runetowerid(towerId);
    res.set_isgoodnpc(isGoodNpc);
    ReceiveRecord(MSG_RUNETOWER_FIGHT_RES, res);
  }
  // npcIndex counts the guards already dealt with, so it is also the zero-based place of the next
  // one: with guards 1, 4 and 5, index 1 makes guard 4 the next. With isCancel set the index has
  // no effect and the run ends.
  static void ContinueRes(std::uint32_t npcIndex, bool isCancel) {
    pb::MsgRuneTowerContinueFightRes res;
    res.set_npcindex(npcIndex);
    res.set_iscancel(isCancel);
    ReceiveRecord(MSG_RUNETOWER_CONTINUE_FIGHT_RES, res);
  }
  // The guard id is left at 0, so the talk that follows has to find its guard through the run and
  // the scene, not through this record.
  static void Result(bool isWin) {
    pb::MSgRuneTowerFightResultSync sync;
    sync.set_iswin(isWin);
    sync.set_npccfgid(0);
    ReceiveRecord(MSG_RUNETOWER_FIGHTRESULT_SYNC, sync);
  }
  // The types sent since the last call.
  std::vector<MsgTypes> TakeTypes() {
    std::vector<MsgTypes> types;
    for (const Sent& s : sent) types.push_back(s.type);
    // LastCancel and the tests that parse a body read this copy, so they must come after
    // TakeTypes. A second call with nothing sent in between empties the copy as well.
    lastSent = sent;
    sent.clear();
    return types;
  }
  // Makes sense only when the last request taken was a continue request, since the body is parsed
  // as one. With nothing taken it fails the test and returns false.
  bool LastCancel() const {
    pb::MsgRuneTowerContinueFightReq req;
    EXPECT_FALSE(lastSent.empty());
    if (!lastSent.empty()) req.ParseFromString(lastSent.back().body);
    return req.iscancel();
  }
  std::string Line() const { return ui->GetTalkLabel() != nullptr ? ui->GetTalkLabel()->text() : ""; }
  // Takes the talk one step on without going through a button. The step after the last line ends
  // the talk, or shows the choice buttons after a win with guards left.
  void Next() { ui->showText(); }
  engine::UIButton* RowButton(const std::string& name) const {
    return EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), "ButtonContainer/" + name);
  }
  // A button that does not exist counts as not shown, so a negative check also passes when the row
  // was never built.
  static bool Shown(engine::UIButton* button) { return button != nullptr && button->gameObject()->activeSelf(); }
  // Arrives in the tower scene and steps until the first fight talk line shows.
  void ArriveAndWalk() {
    // A run must have been started before, because an arrival without one places no guard and the
    // awaited talk would never come.
    ReceiveSceneChange(RuneTowerSceneMgr::kTowerSceneId, {0, 0, 10});
    Until([this] { return !ui->GetContents().empty(); });
  }

  std::shared_ptr<FakeLoopPorts> fake;
  std::unique_ptr<TestObject> player;
  // Set to false to make the player lookup return null from then on; the object itself stays
  // alive.
  bool havePlayer = true;
  // Borrowed from the screen's own Instance, so TearDown releases it but does not delete it.
  RuneTowerNpcTalkUI* ui = nullptr;
  std::vector<Sent> sent;
  std::vector<Sent> lastSent;
  std::vector<std::string> sounds;
};

TEST_F(RuneTowerTest, TheTowerProgressIsReplacedByEachPushAndClearedOnADisconnect) {
  RuneTowerMgr& mgr = RuneTowerMgr::Instance();
  // Nothing pushed yet: every tower reads as cleared up to layer 1.
  EXPECT_EQ(mgr.GetTowerTypeMaxLayer(1), 1u);
  EXPECT_EQ(mgr.GetTodayAutoFightCnt(), 0u);
  int bases = 0;
  mgr.OnBaseInfoAction.Add([&bases] { ++bases; });

  // Tower 1 is named twice, with 4 and then 5, to show that the later entry wins and not, say, the
  // first.
  ReceiveRecord(MSG_RUNETOWER_BASE_INFO_SYNC, Base(2, {{1, 4}, {2, 7}, {1, 5}}));
  EXPECT_EQ(bases, 1);
  EXPECT_EQ(mgr.GetTodayAutoFightCnt(), 2u);
  EXPECT_EQ(mgr.GetTowerTypeMaxLayer(1), 5u) << "a tower named twice keeps its last entry";
  EXPECT_EQ(mgr.GetTowerTypeMaxLayer(2), 7u);

  ReceiveRecord(MSG_RUNETOWER_BASE_INFO_SYNC, Base(3, {{2, 8}}));
  EXPECT_EQ(mgr.GetTowerTypeMaxLayer(1), 1u) << "a tower the push leaves out falls back to 1";
  // The layer cannot tell a missing tower from one that stands at layer 1, as both read 1; the
  // null info can.
  EXPECT_EQ(mgr.GetRuneTowerInfo(1), nullptr);
  EXPECT_EQ(mgr.GetTowerTypeMaxLayer(2), 8u);

  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_EQ(mgr.GetTodayAutoFightCnt(), 0u);
  EXPECT_EQ(mgr.GetTowerTypeMaxLayer(2), 1u);
  EXPECT_EQ(bases, 2) << "a disconnect raises nothing";

  // Both relays write into one list, so the expected 3 and 11 also show that each answer raised
  // its own event once and in order.
  std::vector<std::uint32_t> relayed;
  mgr.OnTowerInfoResAction.Add([&relayed](const pb::MsgRuneTowerTowerInfoRes& res) { relayed.push_back(res.towertype()); });
  mgr.OnAutoFightResAction.Add([&relayed](const pb::MsgRuneTowerAutoFightRes& res) { relayed.push_back(res.runetowerid()); });
  pb::MsgRuneTowerTowerInfoRes layers;
  layers.set_towertype(3);
  ReceiveRecord(MSG_RUNETOWER_TOWER_INFO_RES, layers);
  pb::MsgRuneTowerAutoFightRes autoRes;
  autoRes.set_runetowerid(11);
  // Touching the submessage marks it as present although it holds nothing.
  autoRes.mutable_fightfinishrwd();
  ReceiveRecord(MSG_RUNETOWER_AUTO_FIGHT_RES, autoRes);
  EXPECT_EQ(relayed, (std::vector<std::uint32_t>{3, 11}));
  EXPECT_EQ(mgr.GetTodayAutoFightCnt(), 0u) << "the count changes only with the next push";
}

TEST_F(RuneTowerTest, TheRecommendedPowerIsWorkedOutInSinglePrecision) {
  // The same two powers in either order must give 1150, so the result may not depend on how a
  // line-up is sorted. An empty list must give 0.
  EXPECT_EQ(RuneTowerFightTool::RecommendFromPowers({1000, 800}), 1150u);
  EXPECT_EQ(RuneTowerFightTool::RecommendFromPowers({800, 1000}), 1150u);
  EXPECT_EQ(RuneTowerFightTool::RecommendFromPowers({}), 0u);
  EXPECT_EQ(RuneTowerFightTool::GetRecommendFightPower({}), 0u);
  // Guards without pet rows have no power.
  EXPECT_EQ(RuneTowerFightTool::GetRecommendFightPower(RuneTowerNpcConfigMgr::Instance().GetRuneTowerNpcCfg(1, 1, false)), 0u);
  EXPECT_FALSE(RuneTowerFightTool::GetMsgPetInfo(999).has_value());
}

TEST_F(RuneTowerTest, TheRunStateAnswersItsQueriesByTheReportedIndex) {
  EXPECT_FALSE(Fight().IsInFight());
  // IsFinished is true without a run as well as at the end of one, so code that has to tell these
  // apart must also ask IsInFight.
  EXPECT_TRUE(Fight().IsFinished()) << "no line-up";
  EXPECT_FALSE(Fight().IsLastNpc(1));
  EXPECT_TRUE(Fight().IsCanOpenMainSceneUI());
  Start(1);
  ASSERT_TRUE(Fight().IsInFight());
  EXPECT_FALSE(Fight().IsCanOpenMainSceneUI());
  ASSERT_EQ(Fight().GetTowerNpcCfgList().size(), 3u);
  // One row per reported index, for the line-up 1, 4, 5. At index 2 the guards at places 0 and 1
  // are beaten, so win1 and win4 are true, win5 is false and the next guard is 5. At index 3 there
  // is no next guard and the run is finished. Guard 77 is not in the line-up and gets the same
  // answers as the first guard: false at 0, true from 1 on.
  struct Case {
    std::uint32_t index;
    std::uint32_t next;  // 0: none
    bool win1, win4, win5, winUnknown;
  };
  for (const Case& c : {Case{0, 1, false, false, false, false}, Case{1, 4, true, false, false, true},
                        Case{2, 5, true, true, false, true}, Case{3, 0, true, true, true, true}}) {
    // Index 0 is the state right after the start, so no record is played for it.
    if (c.index > 0) ContinueRes(c.index, false);
    SCOPED_TRACE(c.index);
    const RuneTowerNpcConfig* next = Fight().GetNextNpcCfg();
    EXPECT_EQ(next != nullptr ? next->ID : 0u, c.next);
    EXPECT_EQ(Fight().IsFinished(), c.next == 0);
    EXPECT_EQ(Fight().IsWinNpc(1), c.win1);
    EXPECT_EQ(Fight().IsWinNpc(4), c.win4);
    EXPECT_EQ(Fight().IsWinNpc(5), c.win5);
    EXPECT_EQ(Fight().IsWinNpc(77), c.winUnknown);
    // Being last depends on the line-up alone, so the answer is the same at every index.
    EXPECT_TRUE(Fight().IsLastNpc(5));
    EXPECT_FALSE(Fight().IsLastNpc(1));
  }
  // The alternative line-up.
  ContinueRes(3, true);
  // The cancel just before has ended the first run, so this start does not meet a run in progress.
  Start(1, true);
  ASSERT_EQ(Fight().GetTowerNpcCfgList().size(), 1u);
  EXPECT_EQ(Fight().GetNextNpcCfg()->ID, 2u);
  EXPECT_TRUE(Fight().IsGoodNpc());
}

TEST_F(RuneTowerTest, RequestsAreSentOnlyWhereTheRunAllowsThem) {
  Fight().ContinueFight(false);
  EXPECT_TRUE(TakeTypes().empty()) << "no run";
  // Two containers and two different indexes, so that a request which mixed up the entries or
  // their fields would be noticed.
  RuneTowerFightMgr::PetPosList team{{PetContainerPos(ePCT_TeamContainer, 2), 55}, {PetContainerPos(ePCT_BagContainer, 0), 66}};
  Fight().EnterFightReq(1, team);
  // Asserted and not just expected, because the next lines read lastSent[0], which must exist.
  ASSERT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_FIGHT_REQ}));
  pb::MsgRuneTowerFightReq req;
  ASSERT_TRUE(req.ParseFromString(lastSent[0].body));
  EXPECT_EQ(req.runetowerid(), 1u);
  ASSERT_EQ(req.petposinfo_size(), 2);
  EXPECT_EQ(req.petposinfo(0).container(), static_cast<std::uint32_t>(ePCT_TeamContainer));
  EXPECT_EQ(req.petposinfo(0).posindex(), 2u);
  EXPECT_EQ(req.petposinfo(1).container(), static_cast<std::uint32_t>(ePCT_BagContainer));

  Start(1);
  Fight().EnterFightReq(1, team);
  EXPECT_TRUE(TakeTypes().empty()) << "a second start during a run";
  // Index 3 equals the size of the line-up, so the run counts as finished though it has not been
  // ended. In that state even a cancel is not sent.
  ContinueRes(3, false);
  Fight().ContinueFight(true);
  EXPECT_TRUE(TakeTypes().empty()) << "the line-up is done";
}

TEST_F(RuneTowerTest, ARefusedStartNamingLayerZeroStartsAndCancelsNothing) {
  // Layer id 0 stands for a refusal: the client neither enters a run nor answers. The next test
  // shows that an unknown id other than 0 is treated differently.
  Start(0);
  EXPECT_FALSE(Fight().IsInFight());
  EXPECT_TRUE(TakeTypes().empty()) << "no run to cancel";
}

TEST_F(RuneTowerTest, AnAnswerNamingNoLayerEndsTheRunAndCancelsIt) {
  // No table row has this id. The client drops the run and sends one cancel request, while for id
  // 0 it stays silent.
  Start(999);
  EXPECT_FALSE(Fight().IsInFight());
  ASSERT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_CONTINUE_FIGHT_REQ}));
  EXPECT_TRUE(LastCancel());
  // A layer without guards starts a run that is already finished.
  Start(7);
  EXPECT_TRUE(Fight().IsInFight());
  EXPECT_TRUE(Fight().IsFinished());
  EXPECT_EQ(Fight().GetNextNpcCfg(), nullptr);
}

TEST_F(RuneTowerTest, ACancelAnswerEndsTheRunWhateverItsIndexSays) {
  // The indexes cover a fresh run, one in progress, and 9, which lies beyond the three guards.
  // None of them may keep the run alive.
  for (std::uint32_t index : {0u, 1u, 9u}) {
    SCOPED_TRACE(index);
    Start(1);
    // The cancel has to arrive while the guard stands and its talk is open, since that is the
    // state with the most to clean up.
    ArriveAndWalk();
    ASSERT_NE(Scene().GetRuneTowerNpcObject(), nullptr);
    ContinueRes(index, true);
    EXPECT_FALSE(Fight().IsInFight());
    EXPECT_EQ(Scene().GetRuneTowerNpcObject(), nullptr) << "the scene lets the NPC go";
    // The talk of the gone NPC ends at its next step, so the queue never blocks the way out.
    Next();
    EXPECT_TRUE(ui->GetContents().empty());
    // The walk and talk action must be idle before the move below, because a busy action refuses
    // the scene change. The move itself is needed so that the next round arrives in the tower
    // scene anew, which is what places a guard.
    Until([this] { return Scene().IsCanChangeScene(); });
    ReceiveSceneChange(101, {0, 0, 10});
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
    TakeTypes();
  }
}

// Follows one run through its events: guard 1 is beaten, guard 4 wins, and guard 5 is never met.
// Each stage relies on the state the one before left behind, so the steps cannot be reordered.
TEST_F(RuneTowerTest, AWholeRunGoesFromTheFirstGuardToALoss) {
  Fight().EnterFightReq(1, {{PetContainerPos(ePCT_TeamContainer, 0), 1}});
  EXPECT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_FIGHT_REQ}));
  Start(1);

  // Arrival: the first guard stands at its place, the player walks up and the fight talk begins.
  ReceiveSceneChange(RuneTowerSceneMgr::kTowerSceneId, {0, 0, 10});
  // Waits for the scene only and not for the talk, so the walk action can be seen busy before the
  // player arrives.
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  RuneTowerNpcObject* first = Scene().GetRuneTowerNpcObject();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetGameObject(), nullptr) << "the guard's model loads";
  EXPECT_EQ(first->GetTowerNpcConfig()->ID, 1u);
  // The guard is put exactly at its place, hence the tight tolerance. The player's positions
  // further down allow 0.3, because a walk may stop a little short of its target.
  EXPECT_NEAR(first->GetPosition().z, -1.2f, 1e-4f);
  EXPECT_NE(first->GetAnimator(), nullptr);
  auto* walk = Scene().GetSceneAction<RuneTowerWalkToTalkNpcAction>();
  EXPECT_TRUE(walk->IsActioning());
  EXPECT_FALSE(Scene().IsCanChangeScene()) << "held from the arrival";
  Until([this] { return !ui->GetContents().empty(); });
  EXPECT_NEAR(player->GetPosition().z, 1.2f, 0.3f) << "at the talk position";
  EXPECT_EQ(Line(), "One");
  // Opening the talk plays one select sound, and nothing on the way there played another.
  EXPECT_EQ(sounds, (std::vector<std::string>{"SFX_SELECT"}));
  EXPECT_TRUE(first->GetAnimator()->GetBool("IsTalk"));
  // The first line is already up when the talk opens, so three lines take three steps: to Two, to
  // Three, and a last one that ends the talk and asks for the fight.
  Next();
  EXPECT_EQ(Line(), "Two");
  Next();
  EXPECT_EQ(Line(), "Three");
  EXPECT_TRUE(TakeTypes().empty());
  Next();
  ASSERT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_CONTINUE_FIGHT_REQ}));
  EXPECT_FALSE(LastCancel());
  EXPECT_FALSE(walk->IsActioning());
  EXPECT_TRUE(ui->GetContents().empty());

  // The battle: the guard hides, and shows again on the way back.
  ContinueRes(1, false);
  // The events are raised by hand and no battle is run; the scene manager's handlers cannot tell
  // the difference.
  FightMgr::Instance().OnPreStartFightAction.Invoke();
  EXPECT_FALSE(first->GetGameObject()->activeSelf());
  // The second argument is the stage being left. The guard is shown again only because it is the
  // fight stage.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_TRUE(first->GetGameObject()->activeSelf());

  // Won, more guards left: the win talk ends on the continue and cancel buttons.
  Result(true);
  // No frame is stepped after the result record, so the win talk must begin within the handling of
  // that record.
  EXPECT_TRUE(Scene().GetSceneAction<RuneTowerWinNpcTalkAction>()->IsActioning());
  EXPECT_EQ(Line(), "Won one");
  Next();
  EXPECT_TRUE(Shown(RowButton("ContinueButton")));
  EXPECT_TRUE(Shown(RowButton("NoButton")));
  EXPECT_FALSE(Shown(RowButton("FightButton")));
  Next();
  EXPECT_EQ(ui->GetContents().size(), 1u) << "Next waits for a choice";
  EXPECT_TRUE(Fight().IsInFight());

  // Continue: the leave walk, 176008, and 176009 brings the next guard with its own walk.
  RowButton("ContinueButton")->onClick.Invoke();
  EXPECT_TRUE(ui->GetContents().empty());
  EXPECT_FALSE(Scene().GetSceneAction<RuneTowerWinNpcTalkAction>()->IsActioning());
  auto* leave = Scene().GetSceneAction<RuneTowerWalkLeaveNpcAction>();
  EXPECT_TRUE(leave->IsActioning());
  EXPECT_FALSE(Scene().IsCanChangeScene());
  // From the talk position to the leave position is 10 units in x and 23.2 in z, about 25 in all,
  // so this wait gets a larger limit than the default.
  Until([leave] { return !leave->IsActioning(); }, 600);
  // No request was taken since the one that asked for the fight, so this also shows that the
  // battle, the win talk and its button sent nothing themselves.
  EXPECT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ}));
  EXPECT_NEAR(player->GetPosition().x, -10.0f, 0.3f);
  EXPECT_NEAR(player->GetPosition().z, -22.0f, 0.3f);
  // An empty record is enough, as the handler ignores its content. The next guard follows from
  // index 1 reported before the battle, which is place 1 in the line-up, guard 4.
  ReceiveRecord(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, pb::MsgRuneTowerFightNextLayerRes());
  // The first guard was destroyed when this one was created, so the pointer first must not be used
  // from here on.
  RuneTowerNpcObject* second = Scene().GetRuneTowerNpcObject();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetTowerNpcConfig()->ID, 4u);
  Until([this] { return !ui->GetContents().empty(); }, 600);
  EXPECT_EQ(Line(), "Hey");
  Next();
  EXPECT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_CONTINUE_FIGHT_REQ}));
  ContinueRes(2, false);

  // Lost: the defeat talk ends the run even with a guard left.
  Result(false);
  EXPECT_EQ(Line(), "Ouch");
  // The server's move back waits for the defeat talk.
  ReceiveSceneChange(101, {0, 0, 10});
  // The condition is never true, so this simply lets five steps pass, time in which a scene change
  // that was not held back could go through.
  Until([] { return false; }, 5);
  EXPECT_EQ(WalkMgr::Instance().GetSceneConfig()->ID, RuneTowerSceneMgr::kTowerSceneId);
  // Ends the one-line defeat talk, which frees the action and lets the waiting scene change
  // proceed.
  Next();
  Until([] { return WalkMgr::Instance().GetSceneConfig()->ID == 101; });
  EXPECT_EQ(WalkMgr::Instance().GetSceneConfig()->ID, 101);
  EXPECT_FALSE(Fight().IsInFight());
  EXPECT_EQ(Scene().GetRuneTowerNpcObject(), nullptr);
  EXPECT_TRUE(ui->GetContents().empty());
  EXPECT_TRUE(Scene().IsCanChangeScene());
  EXPECT_TRUE(Fight().IsCanOpenMainSceneUI());
}

TEST_F(RuneTowerTest, TheWinOnTheLastGuardEndsTheRunAfterItsTalk) {
  Start(1, true);
  ArriveAndWalk();
  EXPECT_EQ(Line(), "Hi");
  Next();
  EXPECT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_CONTINUE_FIGHT_REQ}));
  // The alternative line-up has a single guard, so index 1 already makes the run finished. It
  // still counts as in a fight until the win talk has ended, which the checks below keep apart.
  ContinueRes(1, false);
  Result(true);
  EXPECT_EQ(Line(), "Won");
  EXPECT_TRUE(Fight().IsInFight());
  Next();
  EXPECT_FALSE(Shown(RowButton("ContinueButton"))) << "no one is left to continue to";
  EXPECT_FALSE(Fight().IsInFight());
}

TEST_F(RuneTowerTest, ResultTalksWithoutAPlayerFinishAtOnce) {
  Start(1);
  ArriveAndWalk();
  // Three steps end the first guard's talk, so no action is busy when the player is taken away.
  Next(), Next(), Next();
  havePlayer = false;
  int finished = 0;
  Scene().GetSceneAction<RuneTowerWinNpcTalkAction>()->WinTalk([&finished] { ++finished; });
  Scene().GetSceneAction<RuneTowerLoseNpcTalkAction>()->LostTalk([&finished] { ++finished; });
  // Both callbacks have run without a frame step, so the finish step is called within WinTalk and
  // LostTalk themselves.
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(ui->GetContents().empty());
  EXPECT_TRUE(Scene().IsCanChangeScene());
  // Through the result record too: the run ends without a talk.
  ContinueRes(1, false);
  Result(false);
  EXPECT_FALSE(Fight().IsInFight());
  // Without a player the walks end at once.
  Scene().GetSceneAction<RuneTowerWalkLeaveNpcAction>()->LeaveNpc();
  Scene().GetSceneAction<RuneTowerWalkToTalkNpcAction>()->WalkToNpcAndTalk();
  EXPECT_TRUE(Scene().IsCanChangeScene());
  // The one request comes from the talk finished at the start. The walks that could not begin
  // asked for neither a fight nor the next guard.
  EXPECT_TRUE(TakeTypes() == (std::vector<MsgTypes>{MSG_RUNETOWER_CONTINUE_FIGHT_REQ}));
}

TEST_F(RuneTowerTest, ATalkQueuedBehindARunningOneWaitsItsTurnAndHoldsTheScene) {
  Start(1);
  ArriveAndWalk();
  EXPECT_EQ(Line(), "One");
  EXPECT_FALSE(ui->IsCanChangeScene());
  EXPECT_FALSE(ui->IsCanWalk());
  // The refusal must also reach WalkMgr, since that is the module which carries out the scene
  // change.
  EXPECT_FALSE(WalkMgr::Instance().IsCanChangeScene());
  RuneTowerNpcObject* npc = Scene().GetRuneTowerNpcObject();
  bool second = false;
  ui->Talk(npc, {"Later"}, [&second] { second = true; });
  // A talk without an NPC is dropped and not queued, so the count below stays at 2: the running
  // talk and the one waiting.
  ui->Talk(nullptr, {"Ignored"}, nullptr);
  EXPECT_EQ(ui->GetContents().size(), 2u);
  EXPECT_EQ(Line(), "One") << "the running talk keeps its line";
  // The third step ends the running talk and puts up the queued one in the same call, leaving no
  // gap in which the scene could change.
  Next(), Next(), Next();
  EXPECT_EQ(Line(), "Later");
  EXPECT_FALSE(ui->IsCanChangeScene());
  Next();
  EXPECT_TRUE(second);
  EXPECT_TRUE(ui->GetContents().empty());
  EXPECT_TRUE(ui->IsCanChangeScene());
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(RuneTowerTest, AutoBattleAdvancesOneLineEveryThirtyFiveHundredthsOfASecond) {
  // Set before the run starts and put back at the end, because the setting is stored outside the
  // fixture and would carry over into other tests.
  LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, true);
  Start(1);
  ArriveAndWalk();
  Until([this] { return ui->IsVisible(); });
  ASSERT_TRUE(ui->IsVisible());
  const std::string at = Line();
  // Steps of 0.1 s: a line moves on the fourth step after the last advance (0.4 > 0.35).
  std::vector<std::string> lines{at};
  // Twelve steps are just enough for a talk of three lines: Two after four steps, Three after
  // eight, and the end after twelve. The loop stops early once the talk is gone.
  for (int i = 0; i < 12 && !ui->GetContents().empty(); ++i) {
    clock.Step(0.1f);
    // Records a line only when it changes and skips the empty label, so the list shows the order
    // of the lines and not how long each one stayed.
    if (!Line().empty() && Line() != lines.back()) lines.push_back(Line());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(TakeTypes(), (std::vector<MsgTypes>{MSG_RUNETOWER_CONTINUE_FIGHT_REQ})) << "the talk ended by itself";

  // A won fight against a guard that is not the last continues by itself.
  ContinueRes(1, false);
  Result(true);
  // In auto mode the win talk moves on by time, so the leave walk begins some steps after the
  // result and without a button press.
  Until([this] { return Scene().GetSceneAction<RuneTowerWalkLeaveNpcAction>()->IsActioning(); }, 20);
  EXPECT_TRUE(Scene().GetSceneAction<RuneTowerWalkLeaveNpcAction>()->IsActioning());
  EXPECT_FALSE(Shown(RowButton("ContinueButton")));
  LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, false);
}

TEST_F(RuneTowerTest, ArrivingWithoutARunOrWithAnNpcAlreadyPlacedStartsNothingNew) {
  // The scene is right but no run is active, so the arrival must leave the place empty and every
  // action idle.
  ReceiveSceneChange(RuneTowerSceneMgr::kTowerSceneId, {0, 0, 10});
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  EXPECT_EQ(Scene().GetRuneTowerNpcObject(), nullptr);
  EXPECT_TRUE(Scene().IsCanChangeScene());

  Start(1);
  // The start record alone places no guard when the player is already in the tower scene; the
  // stage event does. It is raised by hand here, as no scene change takes place.
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Invoke(eGS_Main, eGS_Main);
  RuneTowerNpcObject* placed = Scene().GetRuneTowerNpcObject();
  ASSERT_NE(placed, nullptr);
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Invoke(eGS_Main, eGS_Main);
  // The same pointer after a second event shows that the guard was neither replaced nor created
  // again.
  EXPECT_EQ(Scene().GetRuneTowerNpcObject(), placed) << "no second NPC";
}

TEST_F(RuneTowerTest, TheGuardPreviewShowsTheRowsModelTurnedToTheScreen) {
  engine::GameObject* root = engine::GameObject::Create("PreviewRoot");
  RuneTowerNpcModelPreview preview(root);
  // The id is that of a guard row, not of a model; the preview looks up the model through the row.
  CreateModelPreviewInfo info(ePMT_RuneTowerNpc, 4);
  preview.CreateModelPreview(info);
  engine::GameObject* model = preview.GetModelGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->parent(), root->transform());
  // Half a turn about the vertical axis makes the model face the viewer.
  EXPECT_NEAR(model->transform()->localEulerAngles().y, 180.0f, 0.01f);
  EXPECT_TRUE(model->activeSelf());
  // A second preview under the same root, so the first one's model cannot be mistaken for its
  // result. An id without a row must leave it without a model.
  RuneTowerNpcModelPreview none(root);
  CreateModelPreviewInfo missing(ePMT_RuneTowerNpc, 4242);
  none.CreateModelPreview(missing);
  EXPECT_EQ(none.GetModelGameObject(), nullptr);
}

}  // namespace
