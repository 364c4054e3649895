// The battle scenes the room kinds and the scene, pet-area and fish-area tables name: each is
// shipped and loads with the parts the room uses (the "Models" the terrain hides, the camera rig
// with its effect point, three spots a camp).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "battle/room/fight_room_status.h"
#include "battle/tools/fight_tool.h"
#include "config/framework/config_text_source.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "world/ui/scene_helper_mgr.h"
#include "tests/support/source_tree.h"

namespace {

using namespace fight_test;

class BattleScenesTest : public FightTest {
 protected:
  FightRoom& Kind(std::uint32_t roomType, std::uint32_t battleType) {
    pb::FightBegin begin = Wild(7, 1);
    begin.set_roomtype(roomType);
    begin.set_battletype(battleType);
    return Room(begin);
  }

  // Every name GetBattleSceneName gives: each room kind (its robot and cross-server variants too)
  // in each battle type, at each shipped scene, pet area and fish area, and away from all of them.
  std::set<std::string> NamedScenes() {
    ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(testsupport::SourcePath("content/tables")));
    PetAreaPetConfigMgr::Instance().Init();
    PetAreaConfigMgr::Instance().Init();
    FishAreaConfigMgr::Instance().Init();
    SceneConfigMgr::Instance().Init();
    std::vector<FightPlace> places = {FightPlace{}};
    for (const auto& [id, scene] : SceneConfigMgr::Instance().config) {
      places.push_back({scene.get(), 0, 0});
      for (const auto& [areaId, area] : scene->PetAreaCfgMgr.config) places.push_back({scene.get(), areaId, 0});
      for (const auto& [fishId, fish] : FishAreaConfigMgr::Instance().config) {
        if (std::cmp_equal(fish->SceneId, id)) places.push_back({scene.get(), 0, fishId});
      }
    }
    EXPECT_GT(places.size(), 1u);
    std::set<std::uint32_t> kinds;
    for (const auto& e : EnumNames<eFightRoomType>::entries) {
      const auto t = static_cast<std::uint32_t>(e.value);
      kinds.insert(t);
      if (t < 1000) kinds.insert(t + 1000);
    }
    for (const auto& e : EnumNames<eCrossFightType>::entries) {
      const auto cross = static_cast<std::uint32_t>(e.value);
      kinds.insert(200 + cross);
      kinds.insert(1200 + cross);
    }
    std::set<std::string> names;
    for (std::uint32_t kind : kinds) {
      for (const auto& battle : EnumNames<eFightBattleType>::entries) {
        FightRoom& room = Kind(kind, static_cast<std::uint32_t>(battle.value));
        for (const FightPlace& place : places) {
          const std::string name = FightTool::GetBattleSceneName(&room, place);
          // Only a field battle away from every scene has no ground.
          if (place.scene != nullptr) EXPECT_FALSE(name.empty()) << kind << "/" << static_cast<std::uint32_t>(battle.value);
          if (!name.empty()) names.insert(name);
        }
      }
    }
    names.insert(FightTool::GetBattleSceneName(nullptr, FightPlace{}));
    return names;
  }
};

TEST_F(BattleScenesTest, EveryNamedBattleSceneIsShippedWithWhatTheRoomUses) {
  const std::set<std::string> names = NamedScenes();
  // The kinds with a ground of their own are among them.
  for (const char* own : {"JingJiChangZhanDou_03", "JingJiChangZhanDou_04", "JingJiChangZhanDou_05", "ShuXingShiLianZhanDou_01"}) {
    EXPECT_TRUE(names.contains(own)) << own;
  }
  RegisterBattleSceneComponents();
  RegisterSceneCameraComponents();
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(testsupport::SourcePath("content/scenes")));
  ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"}, {{"19302", "terrain", "fx_terrain_electric"}}),
                                                    EffectConfigMgr::Instance().config, "Effect");
  for (const std::string& name : names) {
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
