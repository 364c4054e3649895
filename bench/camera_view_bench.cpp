// One physics step's view-area choice over 50 ground areas of 8 corners each, the followed target
// wandering across them, beside a bare loop running the same 50 point-in-polygon tests on the same
// corners. Aim: at most 1.5x the bare loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/motion_math.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/smooth_follow.h"
#include "engine/time/clock.h"
#include "world/camera/change_camera_view.h"

namespace {

constexpr int kAreas = 50;
constexpr int kCorners = 8;

// Octagons of radius 6 on a 10 x 5 grid 10 apart, so neighbours overlap a little.
std::vector<engine::Vector2> Corners(int area) {
  std::vector<engine::Vector2> out;
  // Area 23 falls in column 3 of row 2, so its centre is (30, 20).
  const float cx = static_cast<float>(area % 10) * 10.0f;
  const float cz = static_cast<float>(area / 10) * 10.0f;
  for (int k = 0; k < kCorners; ++k) {
    // Corners are 45 degrees apart, starting at (cx + 6, cz); the first is not repeated to close
    // the outline.
    const float a = static_cast<float>(k) * 2.0f * engine::Mathf::PI / kCorners;
    out.emplace_back(cx + 6.0f * std::cos(a), cz + 6.0f * std::sin(a));
  }
  return out;
}

// A repeatable walk over the grid, with x from 0 to 96 and z from 0 to 46. Both benchmarks start
// it at 0, so they test the same points: step 10 gives (10, 23), inside area 21, and step 5 gives
// (5, 35), between four octagons.
engine::Vector3 Wander(int i) {
  return {static_cast<float>(i % 97), 0.0f, static_cast<float>((i * 7) % 47)};
}

void BM_ViewAreaChoice(benchmark::State& state) {
  // Time moves only when Step is called, once before the warm-up, so the clock stands still during
  // the timed loop.
  engine::ManualClock clock(0.02f);
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  auto* follow = camera->AddComponent<engine::SmoothFollow>();
  engine::GameObject* player = engine::GameObject::Create("Player");
  follow->SetTarget(player->transform());
  engine::GameObject* root = engine::GameObject::Create(ChangeCameraViewControl::kObjectName);
  engine::GameObject::Create(ChangeCameraViewControl::kDefaultAreaName, root)->AddComponent<ChangeCameraViewPolygon>();
  for (int i = 0; i < kAreas; ++i) {
    engine::GameObject* area = engine::GameObject::Create("Area", root);
    // The corners are made before the polygon component is added to their parent. A corner's y
    // becomes the world's z, as the areas lie flat on the ground.
    for (const engine::Vector2& c : Corners(i)) {
      engine::GameObject* p = engine::GameObject::Create("P", area);
      p->AddComponent<ChangeCameraViewPolygonPoint>();
      p->transform()->SetPosition({c.x, 0.0f, c.y});
    }
    // Each area gets its own distance, so the areas differ in framing.
    area->AddComponent<ChangeCameraViewPolygon>()->framing.distance = static_cast<float>(i);
  }
  // Added last, when all the areas already hang under the root.
  auto* control = root->AddComponent<ChangeCameraViewControl>();
  clock.Step();
  control->Step();  // the warm-up, once
  int i = 0;
  for (auto _ : state) {
    player->transform()->SetPosition(Wander(i++));
    control->Step();
    benchmark::DoNotOptimize(control->curChangeViewPolygon);
  }
}
BENCHMARK(BM_ViewAreaChoice);

void BM_BarePointInPolygonTests(benchmark::State& state) {
  std::vector<std::vector<engine::Vector2>> areas;
  for (int a = 0; a < kAreas; ++a) areas.push_back(Corners(a));
  int i = 0;
  for (auto _ : state) {
    const engine::Vector3 p = Wander(i++);
    int inside = -1;
    for (int a = 0; a < kAreas; ++a) {
      const auto& v = areas[static_cast<std::size_t>(a)];
      // The polygon test stands first in the condition so that it runs for all 50 areas; with
      // inside < 0 in front, the loop would skip the tests after a hit and do less work. The
      // lowest matching index is kept, and -1 means no area.
      if (engine::PointInPolygon({p.x, p.z}, v.data(), v.size()) && inside < 0) inside = a;
    }
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BM_BarePointInPolygonTests);

}  // namespace
