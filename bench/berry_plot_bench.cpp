// One stage push applied to each of 50 plots (the flowering tree: field, tree and six flowers
// rebuilt through the berry pool), beside a bare loop that parks, hands out, activates and places
// the same number of pooled objects (goal: at most 2.5x). The pushes alternate the wet flag, so each
// one swaps the field model as a real watering does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/fish_area_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_template.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "proto/berry.pb.h"
#include "world/objects/scene_object_pool.h"

namespace {

constexpr int kPlots = 50;
// Field, tree and six flowers, so the bare loop handles 50 x 8 = 400 objects an iteration to match
// the plots.
constexpr int kModelsPerPlot = 8;

// Builds the template JSON in memory, so no content files are needed. The tree gets twelve anchors
// under Crown, Hua_01 to Hua_06 and ShuGuo_01 to ShuGuo_06; other assets get a single Body child.
std::string Template(const std::string& asset) {
  if (asset != "Berry_Tree") return R"({"name": ")" + asset + R"(", "children": [{"name": "Body"}]})";
  std::string anchors;
  for (int i = 1; i <= 6; ++i) {
    anchors += R"({"name": "Hua_0)" + std::to_string(i) + R"("}, {"name": "ShuGuo_0)" + std::to_string(i) + R"("},)";
  }
  // Each anchor pair ends in a comma, and the last one would make the JSON invalid.
  anchors.pop_back();
  return R"({"name": "Berry_Tree", "children": [{"name": "Crown", "children": [)" + anchors + "]}]}";
}

// The scene both benchmarks work on. The template source is set before the first plot exists, so a
// plot's models come from Template.
struct Field {
  Field() {
    SceneObjectPool::Instance().SetTemplateSource(
        [](const std::string&, const std::string& asset) -> std::optional<std::string> { return Template(asset); });
    auto row = std::make_shared<BerrySoftSoilConfig>();
    row->ID = 1;
    row->TriggerRange = 2.5f;
    for (int i = 0; i < kPlots; ++i) {
      // Plots get the ids 130000 to 130049, stand one unit apart along x and share one config row.
      plots.push_back(std::make_unique<BerrySoftSoilObject>(130000 + i, eGOT_BerrySoftSoil, row,
                                                            engine::Vector3{static_cast<float>(i), 0, 0}));
    }
    templ = engine::UITemplate::Instantiate(Template("Berry_Flower"), nullptr, "bench/flower");
    templ->SetActive(false);
    for (int i = 0; i < kPlots; ++i) bareParents.push_back(engine::GameObject::Create("bare" + std::to_string(i)));
  }
  std::vector<std::unique_ptr<BerrySoftSoilObject>> plots;
  engine::GameObject* templ = nullptr;
  std::vector<engine::GameObject*> bareParents;
  // What the last bare iteration spawned, kept here so that the next one can park it, even in a
  // later call of the benchmark.
  std::vector<engine::GameObject*> bareHeld;
};

// Built on first use and then kept, because the library may call a benchmark function several
// times while it settles the iteration count.
Field& World() {
  static Field field;
  return field;
}

void BM_BerryStagePushTo50Plots(benchmark::State& state) {
  Field& field = World();
  pb::MsgBerrySoftSoilInfoSync info;
  info.set_berrycfgid(500001);
  info.set_berrystage(pb::eBS_Flowering);
  bool wet = false;
  for (auto _ : state) {
    wet = !wet;
    info.set_iswatering(wet);
    for (auto& plot : field.plots) {
      // One message serves all the plots; only the id changes between them.
      info.set_berrysoftsoilid(plot->GetID());
      plot->SetBerrySoftSoilObject(info);
    }
    benchmark::DoNotOptimize(field.plots.back()->GetStageObject()->GetFieldGO());
  }
}
BENCHMARK(BM_BerryStagePushTo50Plots);

void BM_BarePoolSpawnAndPlace(benchmark::State& state) {
  Field& field = World();
  engine::ObjectPool& pool = engine::ObjectPool::Create("BerryBenchBare");
  for (auto _ : state) {
    // Parking comes first, so the spawns below can draw on the objects just returned. Only the
    // very first iteration finds nothing to park and spawns all 400 without a return.
    for (engine::GameObject* go : field.bareHeld) {
      go->transform()->SetParent(nullptr, true);
      go->SetActive(false);
      pool.Despawn(go);
    }
    // Without this the next iteration would despawn the same objects a second time.
    field.bareHeld.clear();
    for (engine::GameObject* parent : field.bareParents) {
      for (int m = 0; m < kModelsPerPlot; ++m) {
        engine::GameObject* go = pool.Spawn(*field.templ);
        go->SetActive(true);
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition({0, 0, 0});
        field.bareHeld.push_back(go);
      }
    }
    benchmark::DoNotOptimize(field.bareHeld.back());
  }
}
BENCHMARK(BM_BarePoolSpawnAndPlace);

}  // namespace
