/*
 * Drives the registry of world objects through its public calls and the events it listens to. The
 * fixture puts makers into the shared factory, starts the singleton manager and writes creations
 * and removals to a text log, so a test can assert which events came and in what order. Battles,
 * stage switches and a lost connection are played by invoking their hosts' events, and frames by
 * calling Run.
 */
#include "world/objects/scene_object_mgr.h"

#include <gtest/gtest.h>

#include "core/services/login_events.h"
#include "proto/scene_pet.pb.h"
#include "world/objects/fight_stage_events.h"
#include "world/objects/world_test_support.h"

namespace {

class SceneObjectMgrTest : public ::testing::Test {
 protected:
  // Berry soil gets no maker here, and the test for a kind without one depends on that. The makers
  // have to be set before anything is created.
  void SetUp() override {
    auto& f = SceneObjectFactory::Instance();
    f.npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos) {
      auto npc = std::make_unique<TestNpc>(id, std::move(row));
      npc->SetPosition(pos);
      return npc;
    };
    f.scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) { return std::make_unique<TestObject>(id, eGOT_ScenePet); };
    f.dropItem = [](std::uint32_t id, std::shared_ptr<const DropItemConfig>, engine::Vector3) {
      return std::make_unique<TestObject>(id, eGOT_DropItem);
    };
    mgr.Init();
    mgr.OnCreateObjectAction.Add([this](SceneObject* o) { log.push_back("create " + std::to_string(o->GetID())); });
    // Notes whether the object was already released when the event came. An NPC is no TestObject,
    // so the cast gives null and it logs "live" whatever its state.
    mgr.OnRemoveObjectAction.Add([this](SceneObject* o) {
      auto* t = dynamic_cast<TestObject*>(o);
      log.push_back("remove " + std::to_string(o->GetID()) + (t != nullptr && t->released ? " released" : " live"));
    });
  }
  void TearDown() override { mgr.Release(); }

  std::shared_ptr<NpcConfig> Row(std::uint32_t cfgId) {
    auto row = std::make_shared<NpcConfig>();
    row->ID = cfgId;
    return row;
  }
  TestObject* Pet(std::uint32_t id) {
    pb::MsgScenePetObject record;
    record.set_id(id);
    return static_cast<TestObject*>(mgr.CreateScenePetObject(id, record));
  }
  TestObject* Drop(std::uint32_t id) { return static_cast<TestObject*>(mgr.CreateDropItemObject(id, nullptr, {})); }

  SceneObjectMgr& mgr = SceneObjectMgr::Instance();
  std::vector<std::string> log;
};

// Ids are unique within a kind. The second NPC 5 is refused and the first keeps its row 1001,
// while a pet 5 lives beside it, so the log holds two creations and nothing for the refusal.
TEST_F(SceneObjectMgrTest, ADuplicateIdGivesNoneAndNoEventButKindsKeepTheirOwnIds) {
  NpcObject* npc = mgr.CreateNpcObject(5, Row(1001), {1, 0, 2});
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(mgr.CreateNpcObject(5, Row(1002), {}), nullptr);
  EXPECT_EQ(mgr.GetObject(eGOT_Npc, 5), npc);
  EXPECT_EQ(npc->GetNpcConfig()->ID, 1001u);
  EXPECT_EQ(npc->GetPosition(), (engine::Vector3{1, 0, 2}));
  TestObject* pet = Pet(5);
  ASSERT_NE(pet, nullptr);
  EXPECT_NE(static_cast<SceneObject*>(pet), static_cast<SceneObject*>(npc));
  EXPECT_EQ(log, (std::vector<std::string>{"create 5", "create 5"}));
  // Players and NPCs get Init (a queue); drop items do not.
  EXPECT_NE(npc->GetCommandMgr(), nullptr);
  EXPECT_EQ(Drop(5)->GetCommandMgr(), nullptr);
}

TEST_F(SceneObjectMgrTest, AKindWithoutAMakerGetsNoObject) {
  EXPECT_EQ(mgr.CreateBerrySoftSoilObject(1, nullptr, {}), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(SceneObjectMgrTest, RemovalRaisesItsEventBeforeTheRelease) {
  Pet(3);
  mgr.RemoveObject(eGOT_ScenePet, 3);
  EXPECT_EQ(log.back(), "remove 3 live");
  EXPECT_EQ(mgr.GetObject(eGOT_ScenePet, 3), nullptr);
  mgr.RemoveObject(eGOT_ScenePet, 3);  // gone: nothing
  mgr.RemoveObject(eGOT_Npc, 99);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SceneObjectMgrTest, ClearAllReleasesEverythingWithoutEventsAndKeepsTheMaps) {
  Pet(1);
  Drop(2);
  mgr.CreateNpcObject(3, Row(1001), {});
  // A static count shared by the tests, so it starts from zero here.
  TestObject::releasedCount = 0;
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(TestObject::releasedCount, 2);  // the pet and the drop item (the NPC is no TestObject)
  EXPECT_EQ(log.size(), 3u);                // the creations only
  for (eGameObjectType kind : {eGOT_Player, eGOT_Npc, eGOT_ScenePet, eGOT_DropItem, eGOT_BerrySoftSoil}) {
    ASSERT_NE(mgr.GetAllObjects(kind), nullptr);
    EXPECT_TRUE(mgr.GetAllObjects(kind)->Empty());
  }
  EXPECT_EQ(mgr.GetAllObjects(eGOT_Cnt), nullptr);
}

// Hides and shows are not counted in pairs: the battle and the switch back each stop the objects,
// which is why a->stops reaches 2, and one return to the main stage shows them. Being hidden
// beforehand is not remembered, so b comes back visible as well.
TEST_F(SceneObjectMgrTest, ObjectsHideForABattleAndShowOnlyOnceTheMainStageIsBack) {
  TestObject* a = Pet(1);
  TestObject* b = Pet(2);
  b->SetVisible(false);  // hidden by a feature before the battle
  FightStageEvents::Instance().OnEnterFightStageAction.Invoke();
  EXPECT_EQ(a->stops, 1);
  EXPECT_FALSE(a->GetGameObject()->activeSelf());
  StageMgr& stages = StageMgr::Instance();
  stages.OnSwitchGameStageSuccessAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_FALSE(a->GetGameObject()->activeSelf());
  stages.OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_EQ(a->stops, 2);
  EXPECT_FALSE(a->GetGameObject()->activeSelf());
  stages.OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_Fight);
  EXPECT_TRUE(a->GetGameObject()->activeSelf());
  EXPECT_TRUE(b->GetGameObject()->activeSelf());
}

// The target stage decides: leaving the main stage for the login keeps the pet visible, leaving it
// for the lottery does not.
TEST_F(SceneObjectMgrTest, OnlySwitchesIntoTheWorldOrTheLotteryHide) {
  TestObject* a = Pet(1);
  StageMgr& stages = StageMgr::Instance();
  stages.OnStartSwitchGameStageAction.Invoke(eGS_Login, eGS_Main);
  EXPECT_TRUE(a->GetGameObject()->activeSelf());
  stages.OnStartSwitchGameStageAction.Invoke(eGS_Lottery, eGS_Main);
  EXPECT_FALSE(a->GetGameObject()->activeSelf());
}

TEST_F(SceneObjectMgrTest, RunStepsEachObjectAndSkipsOnesRemovedMeanwhile) {
  SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
    return std::make_unique<StepperObject>(id, eGOT_ScenePet);
  };
  auto* first = static_cast<StepperObject*>(Pet(1));
  TestObject* second = Pet(2);
  TestObject* third = Pet(3);
  // Object 1 changes the map in the middle of the walk: 2 is in this frame's list but has not had
  // its turn, and 4 is not in the list. The rest of the walk must cope with both.
  first->onRun = [&] {
    first->onRun = nullptr;
    mgr.RemoveObject(eGOT_ScenePet, 2);
    Pet(4);
  };
  mgr.Run();
  EXPECT_EQ(first->runs, 1);
  EXPECT_EQ(third->runs, 1);
  auto* fourth = static_cast<TestObject*>(mgr.GetObject(eGOT_ScenePet, 4));
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->runs, 0);  // from the next frame
  mgr.Run();
  EXPECT_EQ(fourth->runs, 1);
  EXPECT_EQ(third->runs, 2);
  // Between frames too: the next step leaves out what went.
  mgr.RemoveObject(eGOT_ScenePet, 3);
  // The removal changed the version, so Run has to rebuild its kept list. Object 3 may be freed by
  // now and is not read again.
  mgr.Run();
  EXPECT_EQ(fourth->runs, 2);
  (void)second;  // freed with the first step's end, never stepped
}

// Config ids may repeat: NPCs 7 and 8 have separate rows with the same ID 1001, and 7 is found
// because it was added first. An ID that no NPC has gives null.
TEST_F(SceneObjectMgrTest, NpcByConfigIdIsTheFirstInMapOrder) {
  NpcObject* a = mgr.CreateNpcObject(7, Row(1001), {});
  mgr.CreateNpcObject(8, Row(1001), {});
  mgr.CreateNpcObject(9, Row(1002), {});
  EXPECT_EQ(mgr.GetNpcObjectByCfgId(1001), a);
  EXPECT_EQ(mgr.GetNpcObjectByCfgId(1002), mgr.GetObject(eGOT_Npc, 9));
  EXPECT_EQ(mgr.GetNpcObjectByCfgId(4242), nullptr);
}

}  // namespace
