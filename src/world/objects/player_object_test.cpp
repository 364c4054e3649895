/*
 * Runs the local player against a flat navigation mesh, real views and a pet list held by the
 * fixture. SetUp installs these before a test calls Make, which builds and initialises the player.
 * The tests then change the profile, the chosen pet or the walk target and look at the node, the
 * widgets, the agent and the messages. Time moves only when a test steps the manual clock.
 * TearDown releases a player that is still there, so a test that releases its own must also reset
 * the pointer.
 */
#include "world/objects/player_object.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services/messenger.h"
#include "core/util/engine_extends.h"
#include "engine/core/layer_mask.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/animator.h"
#include "engine/time/clock.h"
#include "engine/ui/minimap_marker.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/actor/actor_test_support.h"
#include "world/actor/actor_view.h"
#include "world/actor/actor_view_host.h"
#include "world/actor/follow_pet_info_adapter.h"
#include "world/objects/player_move.h"
#include "world/player/player_mgr.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"
#include "world/objects/world_test_support.h"

namespace {

// Keeps each broadcast count as its own entry, so two steps of one differ from a single message of
// two.
struct StepCounter {
  void On(std::uint32_t n) { steps.push_back(n); }
  std::vector<std::uint32_t> steps;
};

// The shipped role models over a flat mesh, with pets of two species the player owns.
class PlayerObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseContentRides();
    UseContentHudTemplates();
    engine::NavMeshGeometry ground;
    // The top face of the box lies at height 0 and reaches 50 units to each side, which gives the
    // walks below room.
    ground.AddTopFace({{-50, -1, -50}, {50, 0, 50}});
    ASSERT_TRUE(engine::NavMesh::Build(ground));
    // Species 5 and 6 get configuration rows; any other, such as 77, has none.
    for (std::int32_t species : {5, 6}) {
      auto row = std::make_shared<PetConfig>();
      row->ID = species;
      row->FollowType = 1;
      row->FollowScale = {1, 1, 1};
      PetConfigMgr::Instance().config.Set(species, row);
    }
    FollowPetInfoHost& pets = FollowPetInfoHost::Instance();
    // Both lookups read the fixture's members at the time of the call, so changing followId takes
    // effect at the next CreateFollowPet.
    pets.getFollowPetInstId = [this] { return followId; };
    pets.getPetInfoByPetId = [this](std::uint64_t id) -> std::optional<pb::MsgPetInfo> {
      auto it = owned.find(id);
      if (it == owned.end()) return std::nullopt;
      return it->second;
    };
    // Real views are needed: the tests read the walk state, the animator and the move strategy
    // from them.
    ActorViewHost::Instance().SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
  }
  void TearDown() override {
    // The player goes before the mesh its agent stands on is cleared.
    if (player) player->Release();
    engine::NavMesh::Clear();
    ClearContentRides();
  }
  // Owning the same id again replaces the earlier record.
  void Own(std::uint64_t id, std::uint32_t species) {
    pb::MsgPetInfo pet;
    pet.set_petobjid(id);
    pet.set_petcfgid(species);
    owned[id] = pet;
  }
  // Role type 1 is the one that loads the hero model; the avatar values are set so that a test can
  // find them again.
  static pb::PlayerSelfInfoSync SelfInfo(std::uint32_t roleType = 1) {
    pb::PlayerSelfInfoSync info;
    info.set_id(7);
    info.set_dbid(900001);
    info.set_name("Quill");
    info.set_roletype(roleType);
    pb::MsgPlayerAvatarInfo* avatar = info.mutable_avatarinfo();
    avatar->set_hair(2);
    avatar->set_body(3);
    return info;
  }
  // A pet that should be there from the start needs its record and followId set before this,
  // because the constructor already creates it.
  void Make(std::uint32_t roleType = 1) {
    player = std::make_unique<PlayerObject>(SelfInfo(roleType));
    player->Init();
  }

  std::uint64_t followId = 0;
  std::map<std::uint64_t, pb::MsgPetInfo> owned;
  std::unique_ptr<PlayerObject> player;
  // Each step is 0.05 s, so twenty steps make one second.
  engine::ManualClock clock{0.05f};
};

// Checks everything the two constructors put together, from the node's scene and layer to its
// agent, widgets and marker.
TEST_F(PlayerObjectTest, BuildsAKeptPlayerNodeWithShadowAgentWidgetsAndMarks) {
  Make();
  engine::GameObject* go = player->GetGameObject();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "hero(Clone)");
  EXPECT_EQ(go->scene(), engine::World::kDontDestroyOnLoadScene);
  EXPECT_EQ(go->layer(), engine::LayerMask::NameToLayer("Player"));
  EXPECT_EQ(go->tag(), "Player");
  EXPECT_EQ(player->GetObjectType(), eGOT_Player);
  EXPECT_EQ(player->GetDBID(), 900001u);
  // The body value from SelfInfo shows that the avatar was refreshed with the server's data.
  EXPECT_EQ(player->GetActorAvatar()->GetAvatarInfo().body(), 3u);

  engine::GameObject* blob = player->GetBlobShadow();
  ASSERT_NE(blob, nullptr);
  EXPECT_EQ(blob->transform()->parent(), go->transform());
  EXPECT_EQ(blob->transform()->localPosition(), engine::Vector3(0, 0.2f, 0));
  EXPECT_EQ(blob->transform()->localScale(), engine::Vector3(0.7f, 1, 0.7f));
  // The shadow is made after the model's layer is set, so its layer is checked separately.
  EXPECT_EQ(blob->layer(), engine::LayerMask::NameToLayer("Player"));

  engine::NavMeshAgent* agent = go->GetComponent<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(player->GetActorNavMesh()->GetAgent(), agent);
  EXPECT_EQ(agent->stoppingDistance, 0.35f);

  ASSERT_NE(player->GetNameWidget(), nullptr);
  EXPECT_EQ(player->GetNameWidget()->GetNameLabel()->text(), PlayerMgr::Instance().GetRoleName());
  ASSERT_NE(player->GetTitleWidget(), nullptr);
  EXPECT_EQ(player->GetTitleWidget()->GetTitleType(), ePlayerTitleType::ePTT_None);
  ASSERT_NE(go->GetComponent<engine::MinimapMarker>(), nullptr);
  EXPECT_EQ(go->GetComponent<engine::MinimapMarker>()->kind, 1);
  EXPECT_EQ(go->GetComponent<PlayerAnimEvent>(), player->GetAnimEvent());
  // The static cast holds because the factory makes an ActorView for each object; the dynamic cast
  // then tells which move strategy it chose.
  EXPECT_NE(dynamic_cast<PlayerMove*>(static_cast<ActorView*>(player->GetActorView())->GetMove()), nullptr);

  player->Release();
  EXPECT_EQ(go->GetComponent<engine::MinimapMarker>(), nullptr);
  // Emptied so that TearDown does not release the player a second time.
  player.reset();
}

// The badge follows the title the player wears as it changes; a title changed while the player is
// hidden waits for him to be shown.
TEST_F(PlayerObjectTest, TheHeadBadgeFollowsTheWornTitleAndAHiddenPlayerKeepsItDown) {
  Make();
  SceneObjectTitleWidget* title = player->GetTitleWidget();
  ASSERT_NE(title, nullptr);
  ASSERT_NE(title->GetTitleSprite(), nullptr);
  // Visibility is read from the widget's parent node, which is what hiding switches, and not from
  // the sprite.
  const auto shown = [title] { return title->GetParentGO()->activeSelf(); };
  PlayerMgr& profile = PlayerMgr::Instance();
  // Setting the title on the profile is enough: the change action carries it to the badge.
  profile.SetRoleWearTitleType(ePlayerTitleType::ePTT_TitleLevel_105);
  EXPECT_EQ(title->GetTitleType(), ePlayerTitleType::ePTT_TitleLevel_105);
  EXPECT_EQ(title->GetTitleSprite()->spriteName, "arena_title_105");
  EXPECT_TRUE(shown());
  player->SetVisible(false);
  profile.SetRoleWearTitleType(ePlayerTitleType::ePTT_TitleLevel_3);
  // The sprite has already changed while the badge is still down, so showing the player needs no
  // further update.
  EXPECT_EQ(title->GetTitleSprite()->spriteName, "pvp_chenghao03");
  EXPECT_FALSE(shown());
  player->SetVisible(true);
  EXPECT_TRUE(shown());
  profile.SetRoleWearTitleType(ePlayerTitleType::ePTT_None);
  // The player is visible here, yet a title of none keeps the badge down.
  EXPECT_FALSE(shown());
  // A released player hears no more changes.
  player->Release();
  player.reset();
  // This change would call into a destroyed player if the destructor had left its handler in
  // place. The next line puts the shared profile back to no title.
  profile.SetRoleWearTitleType(ePlayerTitleType::ePTT_TitleLevel_101);
  profile.SetRoleWearTitleType(ePlayerTitleType::ePTT_None);
}

TEST_F(PlayerObjectTest, ARoleTypeWithoutAModelWalksWithTheHeroModel) {
  // Nine is neither of the two role types that have a model.
  Make(9);
  ASSERT_NE(player->GetGameObject(), nullptr);
  EXPECT_EQ(player->GetGameObject()->name(), "hero(Clone)");
  // The avatar must carry the replaced role, not the nine that came in.
  EXPECT_EQ(player->GetActorAvatar()->GetRoleType(), ePlayerRoleType::ePST_RoleMale);
}

TEST_F(PlayerObjectTest, TheFollowPointIsMadeOnceBehindThePlayerAndMovesWithIt) {
  Make();
  player->SetPosition({4, 0, 4});
  // Identity rotation makes the player face +z, so "behind" is a smaller z: 4 less 2.5 gives 1.5.
  player->SetRotation(engine::Quaternion::identity());
  const engine::Vector3 point = player->GetFollowPoint();
  EXPECT_NEAR(point.x, 4.0f, 1e-4f);
  EXPECT_NEAR(point.z, 4.0f - 2.5f, 1e-4f);
  player->SetPosition({10, 0, 4});
  // The point was not placed again; it moved along as a child of the player's node.
  EXPECT_NEAR(player->GetFollowPoint().x, 10.0f, 1e-4f);
  // A second call must find the first point and add no other.
  EXPECT_EQ(EngineExtends::FindAllChildByName(player->GetGameObject(), "PetMountPoint").size(), 1u);
}

TEST_F(PlayerObjectTest, AnExistingMountPointOfTheModelIsUsed) {
  Make();
  // Adding the node after Make still works, because the point is looked up at the first
  // GetFollowPoint and without a pet nobody has asked for it yet.
  engine::GameObject* mount = engine::GameObject::Create("PetMountPoint");
  mount->transform()->SetParent(player->GetGameObject()->transform(), false);
  // This place differs from the default 2.5 units behind, so a newly made point could not pass for
  // it.
  mount->transform()->SetLocalPosition({1, 0, -1});
  player->SetPosition({0, 0, 0});
  EXPECT_EQ(player->GetFollowPoint(), mount->transform()->position());
  EXPECT_EQ(EngineExtends::FindAllChildByName(player->GetGameObject(), "PetMountPoint").size(), 1u);
}

TEST_F(PlayerObjectTest, TheFollowPetChangesOnlyWithTheSpeciesAndGoesWhenNoneIsChosen) {
  Own(11, 5);
  Own(12, 5);
  Own(13, 6);
  Own(14, 77);  // a species without a row
  // Set before Make, so the player starts with pet 11 of species 5.
  followId = 11;
  Make();
  FollowPetObject* first = player->GetFollowPet();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetPetInfo()->petId, 11u);

  // A choice of pet, whether the pet object should change, and whether one should be shown
  // afterwards.
  struct Case {
    std::uint64_t choice;
    bool rebuilt;
    bool shown;
  };
  // The order matters, as each row starts from the pet the previous row left. The rows for 12, 14
  // and 99 keep pet 11, 13 brings species 6, 0 clears, and 11 brings species 5 back.
  const Case cases[] = {
      {12, false, true},  // same species: the shown pet stays
      {14, false, true},  // no row for the species
      {99, false, true},  // no record
      {13, true, true},   // another species
      {0, true, false},   // none chosen: the pet goes
      {11, true, true},   // the species shown before the clearing comes back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    FollowPetObject* before = player->GetFollowPet();
    followId = c.choice;
    player->CreateFollowPet();
    EXPECT_EQ(player->GetFollowPet() != before, c.rebuilt);
    EXPECT_EQ(player->GetFollowPet() != nullptr, c.shown);
  }
  // The last row showed species 5 again, so that is the one remembered.
  EXPECT_EQ(player->GetLastFollowPetCfgId(), 5u);

  player->CreateFollowPetByCfgId(6);
  ASSERT_NE(player->GetFollowPet(), nullptr);
  // A preview is made from the species alone and carries a fixed id in place of an owned pet's.
  EXPECT_EQ(player->GetFollowPet()->GetPetInfo()->petId, FollowPetInfoAdapter::kPreviewPetId);
  // The preview of species 6 leaves the remembered species at 5.
  EXPECT_EQ(player->GetLastFollowPetCfgId(), 5u);
  player->CreateFollowPetByCfgId(0);
  EXPECT_EQ(player->GetFollowPet(), nullptr);
}

TEST_F(PlayerObjectTest, StopWalkEndsTheWalkStateAndStopsTheAgent) {
  Make();
  player->SetSpeed(6.0f);
  player->SetPosition({0, 0, 0});
  // The speed set on the player has reached the agent.
  EXPECT_EQ(player->GetActorNavMesh()->GetAgent()->speed, 6.0f);
  player->Walk({0.3f, 0, 0});
  // A far destination gives StopWalk something to halt; the hop alone is already over.
  player->GetActorNavMesh()->SetDestination({20, 0, 0});  // an earlier walk of the agent
  player->GetActorNavMesh()->SetStop(false);
  EXPECT_TRUE(player->GetActorView()->IsAnimState(eAS_Walk));
  EXPECT_FALSE(player->IsStopWalk());
  EXPECT_TRUE(player->GetActorView()->GetAnimator()->GetBool("IsRun"));

  player->StopWalk();
  EXPECT_TRUE(player->GetActorView()->IsAnimState(eAS_Idle));
  EXPECT_TRUE(player->IsStopWalk());
  EXPECT_FALSE(player->GetActorView()->GetAnimator()->GetBool("IsRun"));
  const engine::Vector3 at = player->GetPosition();
  // Twenty frames are one second, in which an agent still walking at speed 6 could go up to 6
  // units.
  for (int i = 0; i < 20; ++i) {
    clock.Step();
    player->Run();
  }
  EXPECT_NEAR(player->GetPosition().x, at.x, 1e-3f);
}

TEST_F(PlayerObjectTest, EachHopStartsWhereTheAgentStandsAndTheWalkLastsBetweenHops) {
  Make();
  player->SetPosition({0, 0, 0});
  player->Walk({0.5f, 0, 0});
  // The second hop is 1.0 less 0.5. Moving by the full target value would end at 1.5.
  player->Walk({1.0f, 0, 0});
  EXPECT_NEAR(player->GetPosition().x, 1.0f, 1e-3f);
  // No new target comes in these frames, yet the walk state must last and the player must stay
  // where he is.
  for (int i = 0; i < 5; ++i) {
    clock.Step();
    player->Run();
  }
  EXPECT_TRUE(player->GetActorView()->IsAnimState(eAS_Walk));
  EXPECT_NEAR(player->GetPosition().x, 1.0f, 1e-3f);
}

TEST_F(PlayerObjectTest, EachRunStepEventOfTheModelCountsOneStep) {
  StepCounter counter;
  // The same callback serves to add and to remove the listener, which must go before the local
  // counter does.
  const Callback<std::uint32_t> count(&counter, &StepCounter::On);
  Messenger::AddListener(MsgEventType::PLAYER_WALK_ADDSTEP, count);
  Make();
  player->SetPosition({0, 0, 0});
  player->Walk({0.1f, 0, 0});
  // The run clip is 0.8 s with two step events; the first frame enters the run state.
  for (int i = 0; i < 1 + 16; ++i) clock.Step();
  EXPECT_EQ(counter.steps, (std::vector<std::uint32_t>{1, 1}));
  Messenger::RemoveListener(MsgEventType::PLAYER_WALK_ADDSTEP, count);
}

}  // namespace
