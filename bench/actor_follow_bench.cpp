// One frame of 200 NPC actors walking back and forth with a follow pet each (actor view step,
// follow decision and the carriers' agent updates), beside a bare loop that moves 200 transforms
// toward a target by the same amount. Aim: at most 4x the bare loop per actor. A third loop replays
// the navigation queries the follow decisions of those frames ask, with no actor code: the share
// of the first that is the navigation library's own work.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench_source.h"
#include "config/tables/pet_config.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "world/actor/actor_template_components.h"
#include "world/actor/actor_view.h"
#include "world/actor/follow_logic.h"
#include "world/actor/follow_pet_object.h"
#include "world/actor/i_followed_player.h"
#include "world/objects/npc_object.h"

namespace {

constexpr int kActors = 200;
constexpr float kDt = 1.0f / 30.0f;

class Walker : public NpcObject {
 public:
  explicit Walker(std::uint32_t id) : NpcObject(id, nullptr) { gameObject = engine::GameObject::Create("npc"); }
};

class Followed final : public IFollowedPlayer {
 public:
  explicit Followed(SceneObject& o) : object(o) {}
  engine::Vector3 GetPosition() const override { return object.GetPosition(); }
  engine::Vector3 GetForward() const override { return object.GetGameObject()->transform()->forward(); }
  float GetSpeed() const override { return object.GetSpeed(); }
  engine::Vector3 GetFollowPoint() override { return GetPosition() - GetForward() * 2.5f; }
  SceneObject& object;
};

struct Actor {
  std::unique_ptr<Walker> npc;
  std::unique_ptr<ActorView> view;
  std::unique_ptr<Followed> followed;
  std::unique_ptr<FollowPetObject> pet;
  engine::Vector3 a, b;
  bool toB = true;
};

void Setup() {
  bench_source::UseSourceContent();
  RegisterActorTemplateComponents();
  engine::NavMeshGeometry ground;
  ground.AddTopFace({{-120, -1, -120}, {120, 0, 120}});
  engine::NavMesh::Build(ground);
  auto row = std::make_shared<PetConfig>();
  row->ID = 1;
  row->FollowType = 1;
  row->FollowScale = {1, 1, 1};
  PetConfigMgr::Instance().config.Set(1, row);
}

std::vector<Actor> MakeActors() {
  std::vector<Actor> actors(kActors);
  for (int i = 0; i < kActors; ++i) {
    Actor& x = actors[static_cast<std::size_t>(i)];
    x.npc = std::make_unique<Walker>(static_cast<std::uint32_t>(i));
    x.a = {static_cast<float>(i % 20) * 10.0f - 100.0f, 0.1f, static_cast<float>(i / 20) * 10.0f - 50.0f};
    x.b = x.a + engine::Vector3{0, 0, 8};
    x.npc->SetPosition(x.a);
    x.view = std::make_unique<ActorView>(*x.npc);
    x.followed = std::make_unique<Followed>(*x.npc);
    x.pet = std::make_unique<FollowPetObject>(std::make_unique<FollowPetInfoAdapter>(1u), x.followed.get());
    x.pet->Init({});
    x.pet->SetPosition(x.a);
  }
  return actors;
}

// Turns the walker round at either end, then steps the walker and its pet.
template <class BeforePet>
void StepActor(Actor& x, BeforePet&& beforePet) {
  if (!x.view->IsAnimState(eAS_Walk)) {
    x.view->MoveTo(x.toB ? x.b : x.a);
    x.toB = !x.toB;
  }
  x.view->Run();
  beforePet(x);
  x.pet->Run();
}

void BM_ActorsWithFollowPets(benchmark::State& state) {
  Setup();
  engine::ManualClock clock(kDt);
  std::vector<Actor> actors = MakeActors();
  const auto token = engine::FrameDriver::Instance().update.Add([&actors] {
    for (Actor& x : actors) StepActor(x, [](Actor&) {});
  });
  for (auto _ : state) clock.Step();
  engine::FrameDriver::Instance().update.Remove(token);
  for (Actor& x : actors) x.pet->Release();
  state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_ActorsWithFollowPets);

// The navigation floor of the frames above: where each pet stood and aimed, recorded from the
// actors, replayed as the queries its follow decision asks (the on-mesh test of where it stands,
// and the path to the aim point while it runs), each pet with its own hints.
void BM_FollowNavigationQueries(benchmark::State& state) {
  constexpr int kFrames = 900;
  Setup();
  struct Ask {
    engine::Vector3 at, aim;
  };
  std::vector<Ask> asks;
  asks.reserve(static_cast<std::size_t>(kFrames) * kActors);
  {
    engine::ManualClock clock(kDt);
    std::vector<Actor> actors = MakeActors();
    const auto token = engine::FrameDriver::Instance().update.Add([&] {
      for (Actor& x : actors) {
        StepActor(x, [&asks](Actor& a) {
          const engine::Vector3 aim = a.followed->GetPosition() - a.followed->GetForward() * FollowLogic::kAimBack;
          asks.push_back({a.pet->GetPosition(), aim});
        });
      }
    });
    for (int f = 0; f < kFrames; ++f) clock.Step();
    engine::FrameDriver::Instance().update.Remove(token);
    for (Actor& x : actors) x.pet->Release();
  }
  struct Pet {
    engine::NavMeshHint onMesh, stand, target;
    std::vector<engine::Vector3> corners;
  };
  std::vector<Pet> pets(kActors);
  std::size_t frame = 0;
  for (auto _ : state) {
    const Ask* ask = &asks[frame * kActors];
    for (Pet& pet : pets) {
      const float d = engine::Vector2::Distance({ask->aim.x, ask->aim.z}, {ask->at.x, ask->at.z});
      engine::Vector3 below;
      benchmark::DoNotOptimize(
          engine::NavMesh::SamplePosition(ask->at, 1.5f, engine::NavMesh::kAllAreas, pet.onMesh, below));
      benchmark::DoNotOptimize(below);
      if (d > FollowLogic::HOLD_DISTANCE) {
        benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(ask->at, ask->aim, engine::NavMesh::kWalkableMask,
                                                                pet.stand, pet.target, pet.corners));
      }
      ++ask;
    }
    if (++frame == kFrames) frame = 0;
  }
  state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_FollowNavigationQueries);

void BM_BareTransformLoop(benchmark::State& state) {
  std::vector<engine::GameObject*> movers;
  std::vector<engine::Vector3> targets;
  for (int i = 0; i < kActors; ++i) {
    movers.push_back(engine::GameObject::Create("bare"));
    targets.push_back({static_cast<float>(i), 0, 8});
  }
  const float step = 5.5f * kDt;
  for (auto _ : state) {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      engine::Transform* t = movers[i]->transform();
      t->SetPosition(engine::Vector3::MoveTowards(t->position(), targets[i], step));
      if (t->position() == targets[i]) targets[i].z = -targets[i].z;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kActors);
}
BENCHMARK(BM_BareTransformLoop);

}  // namespace
