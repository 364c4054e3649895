// The NPC in the scene: its construction from a pooled model, its parts, the pause counter, the
// shadow, the talk animation, and its return to the pool.
#include "npc/object/npc_scene_object.h"

#include <gtest/gtest.h>

#include "core/util/presentation_tools.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/ui/minimap_marker.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_in_the_way.h"
#include "npc/object/npc_object_test_support.h"
#include "npc/object/npc_walk_around.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_pool.h"

namespace {

using npc_test::Row;

class NpcSceneObjectTest : public npc_test::NpcTest {};

TEST_F(NpcSceneObjectTest, AnNpcStandsOnAPooledModelWithItsPartsPlateAndMarker) {
  auto row = Row(1001, "npc_mum");
  auto way = std::make_shared<NpcInTheWayConfig>();
  way->NpcId = 1001;
  way->CheckRect = {0, 0, 1, 3};
  way->Level = 5;
  way->TalkContent = {"Stop"};
  row->npcInTheWayCfg = way;
  NpcSceneObject npc(101001, row, {4, 0, 6});
  engine::GameObject* model = npc.GetGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(npc.IsModelFromPool());
  EXPECT_EQ(model->name(), std::string(SceneObjectPool::POOL_OBJECT_PREFIX) + "npc_mum(Clone)");
  EXPECT_TRUE(model->activeSelf());
  EXPECT_EQ(model->layer(), Layer::NPCLayer);
  // Placed where the server says, standing on the mesh.
  EXPECT_FLOAT_EQ(npc.GetPosition().x, 4.0f);
  EXPECT_FLOAT_EQ(npc.GetPosition().z, 6.0f);
  EXPECT_NEAR(npc.GetPosition().y, 0.0f, 0.2f);
  EXPECT_NEAR(model->transform()->eulerAngles().y, 90.0f, 0.01f);
  // Table data, locomotion and the way it blocks, each on the model.
  ASSERT_NE(npc.GetNpcConfigInfo(), nullptr);
  EXPECT_EQ(npc.GetNpcConfigInfo()->npcName, "Npc1001");
  EXPECT_EQ(npc.GetNpcConfigInfo()->normalTalk, "Hello");
  ASSERT_NE(npc.GetWalkAround(), nullptr);
  EXPECT_EQ(npc.GetNpcWalkAround(), npc.GetWalkAround());
  ASSERT_NE(npc.GetWalkAround()->GetActoreNavMesh(), nullptr);
  ASSERT_NE(npc.GetNpcInTheWay(), nullptr);
  EXPECT_EQ(npc.GetNpcInTheWay()->lv, 5u);
  EXPECT_TRUE(npc.GetNpcInTheWay()->IsInCheckRect({4.5f, 0, 8.5f}));
  auto* capsule = model->GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->center, engine::Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(capsule->radius, 0.8f);
  EXPECT_FLOAT_EQ(capsule->height, 2.5f);
  // The plate follows the model's own head node and shows the row's name; marker kind 3.
  ASSERT_NE(npc.GetNameWidget(), nullptr);
  EXPECT_EQ(npc.GetNameWidget()->GetFollowGO(), npc.GetHeadGameObject());
  EXPECT_EQ(npc.GetHeadGameObject()->transform()->parent(), model->transform());
  ASSERT_NE(npc.GetNameWidget()->GetNameLabel(), nullptr);
  EXPECT_EQ(npc.GetNameWidget()->GetNameLabel()->text(), "Npc1001");
  auto* marker = model->GetComponent<engine::MinimapMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->kind, 3);
  // The ground shadow is scaled by the row's size: 0.8 gives 1.04.
  engine::GameObject* blob = npc.GetWalkAround()->GetBlobGO();
  ASSERT_NE(blob, nullptr);
  EXPECT_EQ(blob->transform()->parent(), model->transform());
  EXPECT_NEAR(blob->transform()->localScale().x, 1.04f, 1e-5f);
  EXPECT_NEAR(blob->transform()->localScale().z, 1.04f, 1e-5f);
  EXPECT_FLOAT_EQ(blob->transform()->localScale().y, 1.0f);
  EXPECT_EQ(blob->transform()->localPosition(), engine::Vector3(0, 0.1f, 0));

  // Released: the plate goes, the marker comes off and the model is parked in the pool.
  engine::ObjectRef<engine::GameObject> plate = npc.GetNameWidget()->GetParentGO();
  npc.Release();
  EXPECT_EQ(npc.GetGameObject(), nullptr);
  clock.Step();
  EXPECT_EQ(plate.Get(), nullptr);
  EXPECT_TRUE(engine::IsPresent(model));
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(model->GetComponent<engine::MinimapMarker>(), nullptr);
  EXPECT_EQ(model->name(), "npc_mum(Clone)");

  // The next NPC of that model takes the same node, with a fresh agent and a released counter.
  engine::NavMeshAgent* oldAgent = model->GetComponent<engine::NavMeshAgent>();
  model->GetComponent<NpcWalkAround>()->AddTalkIntegeterValue("TALK");
  NpcSceneObject again(101009, Row(1009, "npc_mum"), {1, 0, 1});
  EXPECT_EQ(again.GetGameObject(), model);
  EXPECT_NE(model->GetComponent<engine::NavMeshAgent>(), oldAgent);
  EXPECT_EQ(again.GetWalkAround()->GetTalkValue(), 0);
  EXPECT_TRUE(again.GetWalkAround()->IsCanWalk());
  // A row without a blocking row reads none, even on a node that kept the component.
  EXPECT_EQ(again.GetNpcInTheWay(), nullptr);
  EXPECT_EQ(again.GetNpcConfigInfo()->npcName, "Npc1009");
  again.Release();
}

TEST_F(NpcSceneObjectTest, AnEmptyNpcHasNoPlateNoMarkerNoShadowAndNoPause) {
  NpcSceneObject npc(101050, Row(1050, "Empty_NPC_Point"), {2, 0, 2});
  ASSERT_TRUE(npc.IsEmptyNpc());
  engine::GameObject* model = npc.GetGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(npc.GetNameWidget(), nullptr);
  EXPECT_EQ(model->GetComponent<engine::MinimapMarker>(), nullptr);
  NpcWalkAround* walk = npc.GetWalkAround();
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->GetActoreNavMesh(), nullptr);
  EXPECT_EQ(walk->GetBlobGO(), nullptr);
  walk->SetTalk(true);
  walk->AddTalkIntegeterValue("NpcFightStartProcess");
  EXPECT_EQ(walk->GetTalkValue(), 0);
  EXPECT_TRUE(walk->IsCanWalk());
  // Still a tap target.
  EXPECT_NE(model->GetComponent<engine::CapsuleCollider>(), nullptr);
  npc.Release();
}

TEST_F(NpcSceneObjectTest, TheNpcStandsStillUntilTheLastHolderLetsGo) {
  NpcWalkAround::SetRandomSource([] { return 0.5f; });
  NpcSceneObject npc(101001, Row(1001, "npc_mum"), {0, 0, 0});
  NpcWalkAround* walk = npc.GetWalkAround();
  ActorNavMesh* agent = walk->GetActoreNavMesh();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(walk->IsCanWalk());
  walk->AddTalkIntegeterValue("TALK");
  walk->AddTalkIntegeterValue("NpcFightStartProcess");
  EXPECT_FALSE(walk->IsCanWalk());
  EXPECT_TRUE(agent->IsStop());
  // A release under a key that holds nothing changes nothing, and neither does the world's check.
  walk->SubTalkIntegeterValue("NpcForceTalkProcess");
  walk->SubTalkIntegeterValue("WalkCheckNpcInTheWayMgr");
  EXPECT_EQ(walk->GetTalkValue(), 2);
  walk->SubTalkIntegeterValue("TALK");
  EXPECT_FALSE(walk->IsCanWalk());
  EXPECT_TRUE(agent->IsStop());
  clock.Step();
  const float now = engine::Time::time();
  walk->SubTalkIntegeterValue("NpcFightStartProcess");
  EXPECT_TRUE(walk->IsCanWalk());
  EXPECT_FALSE(agent->IsStop());
  // The rest after the hold: 0.7 to 1.3 times five seconds, here the middle of the range.
  EXPECT_NEAR(walk->GetNextWalkingTime(), now + 5.0f, 1e-4f);
  // Released with nothing held: nothing.
  walk->SubTalkIntegeterValue("TALK");
  EXPECT_EQ(walk->GetTalkValue(), 0);
  EXPECT_TRUE(walk->IsCanWalk());
  // A paused NPC takes no stroll.
  walk->AddTalkIntegeterValue("FightStartProcess");
  walk->randomWalkTargetPos();
  EXPECT_TRUE(agent->IsStop());
  NpcWalkAround::SetRandomSource({});
  npc.Release();
}

TEST_F(NpcSceneObjectTest, ATalkPlaysTheTalkClipOnceAndHoldsTheNpc) {
  NpcSceneObject npc(101001, Row(1001, "npc_mum"), {0, 0, 0});
  NpcWalkAround* walk = npc.GetWalkAround();
  auto* animator = npc.GetGameObject()->GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(animator, nullptr);
  walk->SetTalk(true);
  EXPECT_TRUE(animator->GetBool("IsTalk"));
  EXPECT_FALSE(walk->IsCanWalk());
  // The shipped "Talk" clip lasts 1.2 s.
  clock.StepSeconds(1.0f);
  EXPECT_TRUE(animator->GetBool("IsTalk"));
  clock.StepSeconds(0.4f);
  EXPECT_FALSE(animator->GetBool("IsTalk"));
  EXPECT_FALSE(walk->IsCanWalk());
  walk->SetTalk(false);
  EXPECT_TRUE(walk->IsCanWalk());
  npc.Release();
}

}  // namespace
