// The battle scenes the scene and pet-area tables name: each loads with the parts the room uses
// (the "Models" the terrain hides, the camera rig with its effect point, three spots a camp).
#include <gtest/gtest.h>

#include <memory>

#include "battle/fight_test_support.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "battle/room/fight_room_status.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "world/ui/scene_helper_mgr.h"
#include "tests/support/source_tree.h"

namespace {

using namespace fight_test;

class BattleScenesTest : public FightTest {};

TEST_F(BattleScenesTest, EachShippedBattleSceneCarriesWhatTheRoomUses) {
  RegisterBattleSceneComponents();
  RegisterSceneCameraComponents();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(testsupport::SourcePath("content/scenes")));
  ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"}, {{"19302", "terrain", "fx_terrain_electric"}}),
                                                    EffectConfigMgr::Instance().config, "Effect");
  for (const char* name : {"Fight_Town", "Fight_Grass", "Fight_Lake", "JingJiChangZhanDou_01", "JingJiChangZhanDou_02", "YanZhiDongKuZhanDou_01", "ZhanDouShuZhanDou_01"}) {
    SCOPED_TRACE(name);
    auto op = engine::SceneManager::LoadSceneAsync(name);
    for (int i = 0; i < 10 && !op->isDone(); ++i) clock.Step();
    ASSERT_TRUE(op->isDone() && !op->failed());
    for (const char* camp : {"CampA", "CampB"}) {
      engine::GameObject* root = engine::GameObject::FindRoot(camp);
      ASSERT_NE(root, nullptr) << camp;
      for (const char* spot : {"Pos1", "Pos2", "Pos3"}) EXPECT_NE(root->transform()->Find(spot), nullptr) << camp << spot;
    }
    engine::GameObject* go = engine::GameObject::Create("FightingResrouceMono");
    auto* mono = go->AddComponent<FightingResrouceMono>();
    mono->Init();
    FightCameraCtrl* camera = mono->fightCameraCtrl();
    ASSERT_NE(camera->GetBattleCamera(), nullptr);
    EXPECT_NE(camera->GetEffectPosGO(), nullptr);
    ASSERT_NE(camera->GetAnimator(), nullptr);
    EXPECT_GT(camera->GetAnimationTime("SkillZoom"), 0.0f);
    engine::GameObject* models = engine::GameObject::FindRoot("Models");
    ASSERT_NE(models, nullptr);
    mono->fightRoomStatus()->AddRoomStatus(eFightRoomStatusType::eFCST_ElectricTerrain);
    EXPECT_FALSE(models->activeSelf());
    EXPECT_NE(mono->fightRoomStatus()->GetTerrainEffect(), nullptr);
    mono->Release();
    clock.Step();
  }
}

}  // namespace
