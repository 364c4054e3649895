// The fish-area check of one player step in a scene of 20 fish areas of 12 points each (the
// manager's walk handler: the player's place, the scene's areas in order, the polygon test),
// beside a bare even-odd loop over the same polygons (aim: at most 1.5x). The player stands in
// none of them, so every area is tested each step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "config/tables/fish_area_config.h"
#include "config/tables/scene_config.h"
#include "engine/core/game_object.h"
#include "modes/fishing/fish_mgr.h"
#include "world/objects/current_scene_host.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"

namespace {

constexpr int kAreas = 20;
constexpr int kPoints = 12;

class BenchPlayer : public SceneObject {
 public:
  BenchPlayer() : SceneObject(9999, eGOT_Player) { gameObject = engine::GameObject::Create("player"); }
};

std::vector<engine::Vector2> Ring(int area) {
  std::vector<engine::Vector2> points;
  const float cx = static_cast<float>(area % 5) * 30.0f;
  const float cz = static_cast<float>(area / 5) * 30.0f;
  for (int i = 0; i < kPoints; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kPoints;
    points.push_back({cx + 10.0f * std::cos(a), cz + 10.0f * std::sin(a)});
  }
  return points;
}

struct Lakes {
  Lakes() {
    scene = std::make_shared<SceneConfig>();
    scene->ID = 102;
    for (int i = 0; i < kAreas; ++i) {
      auto row = std::make_shared<FishAreaConfig>();
      row->ID = static_cast<std::uint32_t>(i + 1);
      row->AreaId = row->ID;
      row->Polygon = Polygon2D(Ring(i));
      rings.push_back(row->Polygon.Vertices());
      scene->FishAreaCfgMgr.config.Set(row->AreaId, FishAreaConfigDict::List{row});
    }
    CurrentSceneHost::Instance().getSceneConfig = [this] { return scene.get(); };
    player = std::make_unique<BenchPlayer>();
    player->SetPosition({15.0f, 0.0f, 15.0f});
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
  }
  std::shared_ptr<SceneConfig> scene;
  std::vector<std::vector<engine::Vector2>> rings;
  std::unique_ptr<BenchPlayer> player;
};

Lakes& World() {
  static Lakes lakes;
  return lakes;
}

void BM_FishAreaCheckOfOneStep(benchmark::State& state) {
  Lakes& lakes = World();
  FishMgr& fish = FishMgr::Instance();
  const engine::Vector3 at = lakes.player->GetPosition();
  for (auto _ : state) {
    fish.OnWalkPostionAction(at);
    benchmark::DoNotOptimize(fish.GetFishAreaCfgId());
  }
}
BENCHMARK(BM_FishAreaCheckOfOneStep);

void BM_BarePointInPolygons(benchmark::State& state) {
  Lakes& lakes = World();
  const engine::Vector3 at = lakes.player->GetPosition();
  for (auto _ : state) {
    std::uint32_t found = 0;
    for (std::size_t a = 0; a < lakes.rings.size() && found == 0; ++a) {
      const auto& v = lakes.rings[a];
      bool inside = false;
      for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if ((v[i].y > at.z) != (v[j].y > at.z) && at.x < (v[j].x - v[i].x) * (at.z - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
          inside = !inside;
        }
      }
      if (inside) found = static_cast<std::uint32_t>(a + 1);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BarePointInPolygons);

}  // namespace
