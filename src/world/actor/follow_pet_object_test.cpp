/*
 * Checks the follow pet against a real carrier template, a small written model and a flat
 * navigation mesh, with a fake player whose position the tests set by hand. Most pet tests build
 * the pet with Make, place it, call Run once and read the agent's speed, path and stop state.
 * Events are fired through their singletons, which also proves the subscriptions. The last test
 * covers the info adapter alone and needs neither assets nor a mesh.
 */
#include "world/actor/follow_pet_object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "world/actor/actor_template_components.h"
#include "world/actor/i_followed_player.h"
#include "world/objects/fight_stage_events.h"
#include "tests/support/source_tree.h"

namespace fs = std::filesystem;

namespace {

// The follow point lies 2.5 behind the origin, while a running pet aims 2 behind the player, so z
// tells a warp (-2.5) from a run (-2). The follow point is a plain field and does not move along
// with position.
class FakePlayer final : public IFollowedPlayer {
 public:
  engine::Vector3 GetPosition() const override { return position; }
  engine::Vector3 GetForward() const override { return forward; }
  float GetSpeed() const override { return speed; }
  engine::Vector3 GetFollowPoint() override { return followPoint; }

  engine::Vector3 position;
  engine::Vector3 forward{0, 0, 1};
  float speed = 6.0f;
  engine::Vector3 followPoint{0, 0, -2.5f};
};

// Appends each trigger to a list the test owns, so the last entry is the motion the pet was last
// told to show.
class RecordingView final : public IFollowView {
 public:
  explicit RecordingView(std::vector<std::string>& calls) : calls_(calls) {}
  void DoRun() override { calls_.push_back("run"); }
  void DoIdle() override { calls_.push_back("idle"); }
  void DoWalk() override { calls_.push_back("walk"); }

 private:
  std::vector<std::string>& calls_;
};

// The shipped carrier, one pet model with a hidden part, and a flat mesh 100 units wide.
class FollowPetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    // The process id in the folder name keeps test processes that run side by side from deleting
    // each other's files.
    root = fs::path(::testing::TempDir()) / ("follow_pet_" + std::to_string(::getpid()));
    fs::create_directories(root / "resources/prefab.bundle");
    fs::create_directories(root / "model/sprite");
    fs::copy_file(fs::path(dir) / testsupport::SourcePath("content/resources/prefab.bundle/FollowObject.tpl"),
                  root / "resources/prefab.bundle/FollowObject.tpl", fs::copy_options::overwrite_existing);
    // The Animator sits on a child named like the row's ResourceName, not on the root, so finding
    // it proves the search by name. Tail is inactive to show that hiding reaches inactive parts
    // too.
    std::ofstream(root / "model/sprite/mossling.tpl")
        << R"({"name": "mossling", "components": [{"type": "MeshRenderer"}], "children": [
             {"name": "Mossling", "components": [{"type": "Animator", "triggers": ["SceneRun"]}]},
             {"name": "Tail", "active": false, "components": [{"type": "MeshRenderer"}]}]})";
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(root.string());
    RegisterActorTemplateComponents();
    engine::NavMeshGeometry ground;
    // The top face lies at height 0 and reaches 50 units each way, enough for the pet placed 25
    // units off in the warp test.
    ground.AddTopFace({{-50, -1, -50}, {50, 0, 50}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    AddPet(5, 1);
  }
  void TearDown() override {
    // The pet goes first, while the mesh and the asset folder it was built from still exist.
    if (pet) pet->Release();
    engine::NavMesh::Clear();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(root);
  }
  // The three offsets differ, so each height can be told apart: 0.1 as built, 0.3 idle and 0.6
  // running. No OriginName is set, so only ResourceName can lead to the animator's child.
  static void AddPet(std::int32_t id, std::int32_t followType) {
    auto row = std::make_shared<PetConfig>();
    row->ID = id;
    row->FollowType = followType;
    row->FollowScale = {0.5f, 0.5f, 0.5f};
    row->FollowOffset = 0.1f;
    row->FollowIdleOffset = 0.2f;
    row->FollowRunOffset = 0.5f;
    row->ResourceName = "Mossling";
    PetConfigMgr::Instance().config.Set(id, row);
  }
  void Make(std::uint32_t cfgId = 5) {
    auto adapter = std::make_unique<FollowPetInfoAdapter>(cfgId);
    // The configuration id constructor leaves the preview id in petId; it is replaced before Init,
    // which writes it into the carrier's name.
    adapter->petId = 77;
    pet = std::make_unique<FollowPetObject>(std::move(adapter), &player);
    pet->Init({});
  }
  engine::NavMeshAgent* Agent() const { return pet->GetNavMeshAgent(); }
  // Puts the pet on the mesh `d` units to the side of the aim point 2 behind the player at the origin.
  void PlaceAt(float d) { pet->SetPosition({d, 0, -2}); }

  fs::path root;
  FakePlayer player;
  std::unique_ptr<FollowPetObject> pet;
  engine::ManualClock clock{0.05f};
};

TEST_F(FollowPetTest, TheCarrierIsNamedScaledKeptAcrossLoadsAndCarriesTheModelAtItsMount) {
  Make();
  engine::GameObject* carrier = pet->GetMounter();
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->name(), "followpet_77");
  EXPECT_EQ(carrier->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(carrier->scene(), engine::World::kDontDestroyOnLoadScene);
  ASSERT_NE(pet->GetPetEntity(), nullptr);
  EXPECT_EQ(pet->GetPetEntity()->transform()->parent()->gameObject()->name(), "Ground");
  EXPECT_NE(pet->GetAnimator(), nullptr);
  // Found on the named child, so the fallback to the model's root was not used.
  EXPECT_EQ(pet->GetAnimator()->gameObject()->name(), "Mossling");
  ASSERT_NE(Agent(), nullptr);
  EXPECT_EQ(Agent()->speed, 6.5f);
}

TEST_F(FollowPetTest, TheMountFollowsTheFollowTypeSkyBeforeSeaBeforeGround) {
  const struct {
    std::int32_t type;
    const char* mount;
  } cases[] = {{7, "Sky"}, {6, "Sky"}, {5, "Sky"}, {4, "Sky"}, {3, "Sea"}, {2, "Sea"}, {1, "Ground"}, {0, "None"}};
  for (const auto& c : cases) EXPECT_STREQ(FollowPetObject::MountName(c.type), c.mount) << c.type;
  // Type 3 is Ground and Sea together; building a pet with it shows that Init uses the same choice
  // as MountName.
  AddPet(6, 3);
  Make(6);
  EXPECT_EQ(pet->GetMountedPosTransform()->gameObject()->name(), "Sea");
}

TEST_F(FollowPetTest, TheModelSitsAtItsOffsetAndRisesWhenItRuns) {
  Make();
  engine::Transform* mount = pet->GetMountedPosTransform();
  ASSERT_NE(mount, nullptr);
  // The template's mount stands at height 0, so only FollowOffset shows here.
  EXPECT_NEAR(mount->localPosition().y, 0.1f, 1e-6f);
  pet->OnMotionStateChanged(1);
  const float idle = mount->localPosition().y;
  EXPECT_NEAR(idle, 0.3f, 1e-6f);
  pet->OnMotionStateChanged(2);
  // Running gives 0.1 + 0.5 = 0.6, which is 0.3 above idle. Had the run offset been added to the
  // idle height, the difference would be 0.5.
  EXPECT_NEAR(mount->localPosition().y - idle, 0.3f, 1e-6f);
}

TEST_F(FollowPetTest, ABattleHidesEveryRendererAndItsEndShowsThemAgain) {
  Make();
  // Collected once before the battle starts, so the same renderers are checked hidden and then
  // shown again.
  const auto renderers = pet->GetMounter()->GetComponentsInChildren<engine::Renderer>(true);
  ASSERT_EQ(renderers.size(), 3u);  // the carrier, the model and its inactive tail
  FightStageEvents::Instance().OnEnterFightStageAction.Invoke();
  for (const engine::Renderer* r : renderers) EXPECT_FALSE(r->enabled);
  FightStageEvents::Instance().OnExitFightStageAction.Invoke();
  for (const engine::Renderer* r : renderers) EXPECT_TRUE(r->enabled);
}

TEST_F(FollowPetTest, AnotherPetIdRebuildsWithoutLeavingTheEarlierPetBehind) {
  Make();
  engine::ObjectRef<engine::GameObject> first = pet->GetMounter();
  // Taken while the first pet is subscribed, so an equal count after the rebuild means that one
  // handler left and one came.
  const std::size_t scenesLoaded = engine::SceneManager::sceneLoaded().Count();
  AddPet(6, 4);
  pet->SetPetCfgId(6);
  // The reference turns null only because the first carrier was really destroyed.
  EXPECT_EQ(first.Get(), nullptr);
  ASSERT_NE(pet->GetMounter(), nullptr);
  EXPECT_EQ(pet->GetMountedPosTransform()->gameObject()->name(), "Sky");
  EXPECT_EQ(FightStageEvents::Instance().OnEnterFightStageAction.Count(), 1u);
  EXPECT_EQ(FightStageEvents::Instance().OnExitFightStageAction.Count(), 1u);
  EXPECT_EQ(engine::SceneManager::sceneLoaded().Count(), scenesLoaded);
  pet->Release();
  EXPECT_EQ(FightStageEvents::Instance().OnEnterFightStageAction.Count(), 0u);
  EXPECT_EQ(engine::SceneManager::sceneLoaded().Count(), scenesLoaded - 1);
  pet.reset();
  // Firing the event after the pet is deleted would call into freed memory if a handler had stayed
  // behind.
  FightStageEvents::Instance().OnEnterFightStageAction.Invoke();
}

TEST_F(FollowPetTest, NoRowBuildsNothing) {
  // No row has id 404, so Init returns before making the carrier or the follow logic; Run and
  // SetVisible must accept that state.
  Make(404);
  EXPECT_EQ(pet->GetMounter(), nullptr);
  EXPECT_EQ(pet->GetFollowLogic(), nullptr);
  pet->Run();
  pet->SetVisible(false);
}

TEST_F(FollowPetTest, FarOrHighAboveThePetWarpsToTheFollowPointInTheSameFrame) {
  Make();
  // The first case is more than FLASH_DISTANCE (20) away on the ground. The other two are near on
  // the ground but 6.5 apart in height, over Y_FLASH_DISTANCE (6), once with the player above and
  // once below.
  const struct {
    engine::Vector3 player;
    engine::Vector3 pet;
  } cases[] = {{{0, 0, 0}, {25, 0, -2}}, {{0, 6.5f, 0}, {1, 0, -2}}, {{0, -6.5f, 0}, {0.5f, 0, -2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pet.x << " " << c.player.y);
    player.position = c.player;
    pet->SetPosition(c.pet);
    // Each case starts with an agent that is free to move, whatever the case before it left
    // behind.
    Agent()->SetStopped(false);
    pet->Run();
    EXPECT_NEAR(pet->GetPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(pet->GetPosition().z, -2.5f, 0.01f);
    // A path left over from before the warp would walk the pet away from the follow point again.
    EXPECT_FALSE(Agent()->hasPath());
  }
}

TEST_F(FollowPetTest, BehindThePlayerThePetRunsFasterTheFurtherItIs) {
  Make();
  const struct {
    float d;
    float factor;
  } cases[] = {{5.0f, 0.925f}, {12.0f, 0.95f}, {19.9f, 0.95f}, {2.6f, 0.913f}};
  // The expected factors rise from 0.9 to 0.95 over the first 10 units and then stay there: 5
  // units give 0.9 + 0.05 * 0.5 = 0.925, and 12 units give 0.95. The distance counts from the aim
  // point: at 19.9 the pet is just over 20 from the player himself, yet it runs and does not warp.
  // 2.6 lies just outside the hold distance of 2.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    PlaceAt(c.d);
    pet->Run();
    EXPECT_FALSE(Agent()->isStopped());
    EXPECT_NEAR(Agent()->speed, c.factor * player.speed, 1e-4f);
    // The player stands at z 0 facing +z, so kAimBack puts the aim point at z -2.
    EXPECT_NEAR(pet->GetFollowLogic()->GetNavMesh()->GetDestination().z, -2.0f, 1e-5f);
    EXPECT_TRUE(Agent()->hasPath());
  }
}

TEST_F(FollowPetTest, CloseByThePetStopsAtOnceAndWithinHoldDistanceOnlyOnceArrived) {
  std::vector<std::string> view;
  // Set before Make, because the follow logic is created inside Init.
  FollowViewHost::Instance().create = [&view](FollowPetObject&, engine::Animator*) {
    return std::make_unique<RecordingView>(view);
  };
  Make();
  PlaceAt(5.0f);
  pet->Run();  // sent running to the aim point
  ASSERT_FALSE(Agent()->isStopped());
  EXPECT_EQ(view.back(), "run");
  // The player steps up to 1.4 from the pet: it stops at once, short of its old destination.
  player.position = {3.6f, 0, 0};
  // The aim point is now (3.6, 0, -2) and the pet stands at x 5, so 1.4 is left, under
  // STOP_DISTANCE (1.5).
  pet->Run();
  EXPECT_TRUE(Agent()->isStopped());
  EXPECT_EQ(view.back(), "idle");
  const engine::Vector3 held = pet->GetPosition();
  // Frames have to pass here, since a pet that still had somewhere to go would only show it by
  // moving.
  clock.StepFrames(5);
  EXPECT_EQ(pet->GetPosition(), held);
  // Sent again; once 2 units are left it keeps its path inside the hold distance.
  player.position = {0, 0, 0};
  pet->Run();
  // The step limit makes a stuck pet fail the checks below instead of looping forever.
  for (int i = 0; i < 200 && pet->GetPosition().x > 2.0f; ++i) clock.Step();
  ASSERT_LE(pet->GetPosition().x, 2.0f);
  ASSERT_GT(pet->GetPosition().x, 1.5f);
  // Moves the aim point to 2 units beside the pet, between STOP_DISTANCE (1.5) and HOLD_DISTANCE
  // (2.5), where an unfinished path is kept and not replaced.
  player.position = {pet->GetPosition().x - 2.0f, 0, 0};
  pet->Run();
  EXPECT_FALSE(Agent()->isStopped());
  EXPECT_TRUE(Agent()->hasPath());
  EXPECT_EQ(view.back(), "run");
  // The pet walks out its old path; only then does the next Run turn it idle within the hold
  // distance.
  for (int i = 0; i < 200 && Agent()->hasPath(); ++i) clock.Step();
  pet->Run();
  EXPECT_EQ(view.back(), "idle");
  const engine::Vector3 arrived = pet->GetPosition();
  clock.StepFrames(5);
  // A further Run must not send an arrived pet off again.
  pet->Run();
  EXPECT_EQ(pet->GetPosition(), arrived);
  // The singleton lives on after this test, and its function refers to the local list.
  FollowViewHost::Instance().create = nullptr;
}

TEST_F(FollowPetTest, ASceneLoadWarpsThePetToTheFollowPoint) {
  Make();
  PlaceAt(8.0f);
  // At 8 units the pet is well inside the warp distance and Run is not called, so only the scene
  // event can have moved it.
  engine::SceneManager::sceneLoaded().Invoke(engine::Scene{3, "Town"}, engine::LoadSceneMode::Single);
  EXPECT_NEAR(pet->GetPosition().x, 0.0f, 0.01f);
  EXPECT_NEAR(pet->GetPosition().z, -2.5f, 0.01f);
}

TEST(FollowPetInfoAdapter, EachSourceFillsTheRecord) {
  auto row = std::make_shared<PetConfig>();
  row->ID = 5;
  PetConfigMgr::Instance().config.Set(5, row);
  // Any id without a pet behind it gets the preview pet id and sex 1.
  const FollowPetInfoAdapter byCfg(5);
  EXPECT_EQ(byCfg.petId, 123456u);
  EXPECT_EQ(byCfg.petSex, 1u);
  EXPECT_FALSE(byCfg.isShiny);
  EXPECT_EQ(byCfg.petConfig, row);
  pb::MsgPPObjectFollowPetInfo sync;
  // The id is larger than 32 bits can hold, so a narrowed petId would fail.
  sync.set_petid(9000000001ull);
  sync.set_petcfgid(5);
  sync.set_isshiny(true);
  sync.set_petsex(2);
  const FollowPetInfoAdapter bySync(sync);
  EXPECT_EQ(bySync.petId, 9000000001ull);
  EXPECT_TRUE(bySync.isShiny);
  EXPECT_EQ(bySync.petSex, 2u);
  EXPECT_EQ(bySync.petConfig, row);
  // With no lookup function set the call must return an empty record, not throw.
  EXPECT_EQ(FollowPetInfoAdapter::FromPetId(3).petConfig, nullptr);  // no pet store yet
  FollowPetInfoHost::Instance().getPetInfoByPetId = [](std::uint64_t id) -> std::optional<pb::MsgPetInfo> {
    if (id != 3) return std::nullopt;
    pb::MsgPetInfo p;
    p.set_petobjid(3);
    p.set_petcfgid(5);
    p.set_sex(2);
    p.set_isshiny(true);
    return p;
  };
  const FollowPetInfoAdapter own = FollowPetInfoAdapter::FromPetId(3);
  EXPECT_EQ(own.petId, 3u);
  // The configuration id comes from the looked-up pet and leads to the same shared row as the
  // other two sources.
  EXPECT_EQ(own.petCfgId, 5u);
  EXPECT_TRUE(own.isShiny);
  EXPECT_EQ(own.petConfig, row);
  // The lookup is set now but knows no pet 4, which must give the same empty record as having no
  // lookup.
  const FollowPetInfoAdapter missing = FollowPetInfoAdapter::FromPetId(4);
  EXPECT_EQ(missing.petId, 0u);
  EXPECT_EQ(missing.petCfgId, 0u);
  EXPECT_EQ(missing.petConfig, nullptr);
}

}  // namespace
