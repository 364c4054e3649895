#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_data.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "world/actor/avatar_test_component.h"
#include "world/actor/development_scene_components.h"
#include "world/actor/easy_follow_test_component.h"
#include "world/actor/follow_game_object_position.h"
#include "world/actor/follow_logic.h"
#include "world/actor/move_to.h"

namespace {

// Counts the outfits drawn with it: each ends with the draw of whether to wear a hat.
class OutfitCounter final : public IRandomSource {
 public:
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    if (min == 0 && max == 2) ++outfits;
    return min;
  }
  double NextDouble() override { return 0.0; }
  int outfits = 0;
};

class DevelopmentComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One hair row, so dressing needs no table loading.
    auto hair = std::make_shared<NpcHairStoreConfig>();
    hair->ID = 1;
    NpcHairStoreConfigMgr::Instance().config.Add(1, hair);
  }
  void TearDown() override {
    FollowLogic::FLASH_DISTANCE = 20.0f;
    FollowLogic::Y_FLASH_DISTANCE = 6.0f;
    FollowLogic::FOLLOW_BACK_DISTANCE = -2.5f;
    FollowLogic::HOLD_DISTANCE = 2.5f;
    FollowLogic::STOP_DISTANCE = 1.5f;
    FollowLogic::STANDARD_DISTANCE = 10.0f;
    FollowLogic::SPEED_MAX = 0.95f;
    FollowLogic::SPEED_MIN = 0.9f;
  }
  PlayerAvatar* Avatar(const char* name, engine::GameObject* parent, OutfitCounter& counter) {
    auto* avatar = engine::GameObject::Create(name, parent)->AddComponent<PlayerAvatar>();
    avatar->randomSource = &counter;
    return avatar;
  }
  engine::ManualClock clock{0.25f};
};

// The hero is found below a root and the heroine as a root; an avatar of another name is not
// changed. The first change comes in the first frame after the clock passes 1 second, then no
// more than once a second.
TEST_F(DevelopmentComponentsTest, AvatarTestDressesHeroAndHeroineAtMostOncePerChangeTime) {
  OutfitCounter hero, heroine, extra;
  Avatar(AvatarTest::kHeroName, engine::GameObject::Create("Stage"), hero);
  Avatar(AvatarTest::kHeroineName, nullptr, heroine);
  Avatar("Extra", nullptr, extra);
  engine::GameObject::Create("Cycler")->AddComponent<AvatarTest>();
  std::vector<float> changedAt;
  int seen = 1;  // each avatar dresses itself once when it starts
  for (int frame = 0; frame < 16; ++frame) {
    clock.Step();
    EXPECT_EQ(heroine.outfits, hero.outfits);
    if (hero.outfits > seen) changedAt.push_back(engine::Time::time());
    seen = hero.outfits;
  }
  EXPECT_EQ(changedAt, (std::vector<float>{1.25f, 2.5f, 3.75f}));
  EXPECT_EQ(extra.outfits, 1);
}

TEST_F(DevelopmentComponentsTest, EasyFollowTestTunesTheFollowLogicEveryFrameAndIsTheLastAwake) {
  EXPECT_EQ(EasyFollowTest::Instance(), nullptr);
  auto* first = engine::GameObject::Create("TunerA")->AddComponent<EasyFollowTest>();
  auto* second = engine::GameObject::Create("TunerB")->AddComponent<EasyFollowTest>();
  EXPECT_EQ(EasyFollowTest::Instance(), second);
  engine::World::Instance().DestroyNow(first->gameObject());
  EXPECT_EQ(EasyFollowTest::Instance(), second);  // only its own going clears it
  clock.Step();
  EXPECT_EQ(FollowLogic::SPEED_MAX, 1.1f);
  EXPECT_EQ(FollowLogic::SPEED_MIN, 0.75f);
  EXPECT_EQ(FollowLogic::FOLLOW_BACK_DISTANCE, -2.5f);
  second->FLASH_DISTANCE = 30.0f;
  second->Y_FLASH_DISTANCE = 4.0f;
  second->HOLD_DISTANCE = 3.0f;
  second->STOP_DISTANCE = 1.0f;
  second->STANDARD_DISTANCE = 12.0f;
  clock.Step();
  EXPECT_EQ(FollowLogic::FLASH_DISTANCE, 30.0f);
  EXPECT_EQ(FollowLogic::Y_FLASH_DISTANCE, 4.0f);
  EXPECT_EQ(FollowLogic::HOLD_DISTANCE, 3.0f);
  EXPECT_EQ(FollowLogic::STOP_DISTANCE, 1.0f);
  EXPECT_EQ(FollowLogic::STANDARD_DISTANCE, 12.0f);
  // Without a local player the pet switches have no one to change.
  EXPECT_EQ(second->playerObj, nullptr);
  second->SwitchPet();
  second->RefreshPet();
  engine::World::Instance().DestroyNow(second->gameObject());
  EXPECT_EQ(EasyFollowTest::Instance(), nullptr);
}

// Scene content sets the helpers' fields; an object field names an object listed before it, and
// one that names nothing leaves the component out.
TEST_F(DevelopmentComponentsTest, SceneContentGivesTheHelpersTheirFields) {
  RegisterDevelopmentSceneComponents();
  const auto roots = engine::BuildSceneObjects(engine::SceneData::Parse(R"({"roots": [
    {"name": "Goals", "children": [{"name": "Gate", "position": [4, 0, 2]}]},
    {"name": "Walker", "components": [{"type": "MoveTo", "fields": {"goal": "Goals/Gate"}}]},
    {"name": "Shadow", "components": [{"type": "FollowGameObjectPosition", "fields": {"followGO": "Goals/Gate"}}]},
    {"name": "Lost", "components": [{"type": "FollowGameObjectPosition", "fields": {"followGO": "Later"}},
                                    {"type": "MoveTo", "fields": {"goal": 3}}]},
    {"name": "Cycler", "components": [{"type": "AvatarTest", "fields": {"changeSeconds": 2.5}}]},
    {"name": "Tuner", "components": [{"type": "EasyFollowTest", "fields": {"PetId": 42, "SPEED_MAX": 1.3, "HOLD_DISTANCE": 3}}]},
    {"name": "Heroine", "components": [{"type": "PlayerAvatar", "fields": {"playerRoleType": 2}}]},
    {"name": "Nobody", "components": [{"type": "PlayerAvatar", "fields": {"playerRoleType": 7}}]},
    {"name": "Later"}]})"));
  engine::GameObject* gate = roots[0]->transform()->Find("Gate")->gameObject();
  EXPECT_EQ(roots[1]->GetComponent<MoveTo>()->goal.Get(), gate->transform());
  EXPECT_EQ(roots[2]->GetComponent<FollowGameObjectPosition>()->followGO.Get(), gate);
  EXPECT_EQ(roots[3]->GetComponent<FollowGameObjectPosition>(), nullptr);
  EXPECT_EQ(roots[3]->GetComponent<MoveTo>(), nullptr);
  EXPECT_EQ(roots[4]->GetComponent<AvatarTest>()->changeSeconds, 2.5f);
  const auto* tuner = roots[5]->GetComponent<EasyFollowTest>();
  EXPECT_EQ(tuner->PetId, 42u);
  EXPECT_EQ(tuner->SPEED_MAX, 1.3f);
  EXPECT_EQ(tuner->HOLD_DISTANCE, 3.0f);
  EXPECT_EQ(tuner->SPEED_MIN, 0.75f);
  EXPECT_EQ(roots[6]->GetComponent<PlayerAvatar>()->playerRoleType, ePlayerRoleType::ePST_RoleFemale);
  EXPECT_EQ(roots[7]->GetComponent<PlayerAvatar>(), nullptr);
}

}  // namespace
