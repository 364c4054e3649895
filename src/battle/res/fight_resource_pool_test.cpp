/*
 * These tests drive the effect pool through a fake frame clock and check when an effect object is
 * out, parked or destroyed. Each pool object works on one named engine pool, so effects handed out
 * by one test object and returned are found again by name. The last test reaches the same pool
 * through the scene's resource component.
 */
#include "battle/res/fight_resource_pool.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "engine/core/transform.h"
#include "engine/core/object_pool.h"
#include "engine/time/time.h"
#include "ui/effect/effect_tool.h"

namespace {

using namespace fight_test;

class FightResourcePoolTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // Two rows cover two outcomes: 19300 names a template that loads, 19390 one that does not. An
    // id outside the table, such as 1, gives the third case.
    ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"},
                                                          {{"19300", "terrain", "fx_terrain_grass"}, {"19390", "terrain", "fx_none"}}),
                                                      EffectConfigMgr::Instance().config, "Effect");
  }
  FightResourcePool pool;
};

TEST_F(FightResourcePoolTest, AnEffectIsPlacedActiveAndHandedOutAgainOnceReturned) {
  engine::GameObject* fx = pool.PlayEffect(19300, {1, 2, 3}, engine::Quaternion{});
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_EQ(fx->transform()->position(), (engine::Vector3{1, 2, 3}));
  pool.DespawnEffect(fx);
  EXPECT_FALSE(fx->activeSelf());
  // Getting the same pointer back shows that the parked object is reused and no second copy is
  // made.
  EXPECT_EQ(pool.PlayEffect(19300, {}, engine::Quaternion{}), fx);
  EXPECT_EQ(pool.PlayEffect(19390, {}, engine::Quaternion{}), nullptr);  // no template
  EXPECT_EQ(pool.PlayEffect(1, {}, engine::Quaternion{}), nullptr);      // no row
}

TEST_F(FightResourcePoolTest, AOnceEffectGoesBackAfterItsLongestDurationAndATenth) {
  int done = 0;
  engine::GameObject* fx = pool.PlayOnceEffect(19300, {}, engine::Quaternion{}, [&] { ++done; });
  ASSERT_NE(fx, nullptr);
  EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(fx), 2.5f);
  // 25 steps of 0.1 s reach 2.5 s, the longest duration itself, and the effect must still be out.
  // Two more steps give 2.7 s, past the 2.6 s at which it is due back.
  clock.StepFrames(25, 0.1f);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(fx->activeSelf());
  clock.StepFrames(2, 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(fx->activeSelf());
  // Without an effect the completion comes at once.
  pool.PlayOnceEffect(1, {}, engine::Quaternion{}, [&] { ++done; });
  EXPECT_EQ(done, 2);
}

TEST_F(FightResourcePoolTest, AOnceEffectCallsBackWhileStillOutThenGoesBackEvenWithoutACallback) {
  // This overload names the folder and template directly, so it needs no table row; the null
  // callback must not keep the effect from going back.
  engine::GameObject* fx = pool.PlayOnceEffect("terrain", "fx_terrain_grass", {}, engine::Quaternion::identity(), nullptr);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->name(), "pool_object_fx_terrain_grass(Clone)");
  std::vector<std::string> seen;
  // The lambda reads other by reference, and other is assigned only when PlayOnceEffect returns,
  // so the callback may run only later, during the clock steps.
  engine::GameObject* other = pool.PlayOnceEffect(19300, {}, engine::Quaternion::identity(), [&] {
    seen.push_back(other->activeSelf() ? "out" : "back");
  });
  clock.StepFrames(27, 0.1f);
  EXPECT_EQ(seen, std::vector<std::string>{"out"});
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  // Both effects were out together, so the pool had to make two objects and now holds both.
  EXPECT_EQ(engine::ObjectPool::Find(FightResourcePool::kPoolName)->ParkedCount(), 2u);
}

TEST_F(FightResourcePoolTest, OnlyThePoolObjectThatMadeThePoolDestroysIt) {
  FightResourcePool second;
  // The order matters: this first play makes the shared engine pool, so pool becomes its owner and
  // second only joins it.
  ASSERT_NE(pool.PlayEffect(19300, {}, engine::Quaternion::identity()), nullptr);
  // An ObjectRef turns false once its object is destroyed, so it can be tested after the release,
  // where a raw pointer would dangle.
  engine::ObjectRef<engine::GameObject> fx = second.PlayEffect(19300, {}, engine::Quaternion::identity());
  EXPECT_TRUE(pool.isInited());
  EXPECT_FALSE(second.isInited());
  second.Release();
  EXPECT_TRUE(engine::ObjectPool::Exists(FightResourcePool::kPoolName));
  EXPECT_TRUE(fx);
  pool.Release();
  EXPECT_FALSE(engine::ObjectPool::Exists(FightResourcePool::kPoolName));
  EXPECT_FALSE(fx);
}

TEST_F(FightResourcePoolTest, TheResourceObjectSetsTheTimeScaleAndReleasesItsPool) {
  // A scale other than 1 is set first, so that the reset done by Init shows.
  engine::Time::SetTimeScale(0.25f);
  engine::GameObject* go = engine::GameObject::Create("FightingResrouceMono");
  auto* mono = go->AddComponent<FightingResrouceMono>();
  mono->Init();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_NE(mono->fightRoomStatus(), nullptr);
  engine::ObjectRef<engine::GameObject> fx = mono->fightResourcePool()->PlayEffect(19300, {}, engine::Quaternion{});
  ASSERT_TRUE(fx);
  // Taken before Release, because go itself must not be used once the object is destroyed.
  engine::ObjectRef<engine::GameObject> self = go;
  mono->Release();
  clock.Step();
  EXPECT_FALSE(fx);
  EXPECT_FALSE(self);
}

}  // namespace
