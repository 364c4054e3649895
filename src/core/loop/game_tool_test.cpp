/*
 * Checks GameTool's number comparison and rounding, list picks, object hierarchy helpers, delayed
 * destruction and counting routines. The timed tests build a ManualClock, start a routine or add a
 * component, then step whole frames, so the outcome depends on the frames stepped and not on real
 * time. The counting tests share Counted, whose callbacks record each reported value with its
 * time; the assertions then read that record.
 */
#include "core/loop/game_tool.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/util/random_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The tolerance lies between the two gaps used here: 0.005 counts as equal and 0.02 as different.
// The strict comparisons must therefore refuse 1.005 against 1.0, while the "and equal" forms
// accept it.
TEST(GameTool, TolerantFloatComparisons) {
  EXPECT_TRUE(GameTool::FloatEquare(1.0f, 1.005f));
  EXPECT_TRUE(GameTool::FloatLarge(1.02f, 1.0f));
  EXPECT_FALSE(GameTool::FloatLarge(1.005f, 1.0f));
  EXPECT_TRUE(GameTool::FloatLargeAndEquare(1.005f, 1.0f));
  EXPECT_TRUE(GameTool::FloatLess(1.0f, 1.02f));
  EXPECT_FALSE(GameTool::FloatLess(1.0f, 1.005f));
  EXPECT_TRUE(GameTool::FloatLessAndEquare(1.0f, 1.005f));
  EXPECT_FALSE(GameTool::FloatLessAndEquare(1.02f, 1.0f));
}

TEST(GameTool, RoundsPositionsToTwoDecimalsInDouble) {
  // As a float, 1.005 is stored slightly below its decimal value, so double arithmetic gives 1.00;
  // multiplying by 100 in float would land on 100.5 and could round up to 1.01. -2.345 is stored
  // slightly beyond the half and goes to -2.35. 1.125 is exact, so 1.13 shows that a half rounds
  // away from zero, not to the even digit.
  const Vector3 r = GameTool::GetVector3(Vector3(1.005f, -2.345f, 1.125f));
  EXPECT_EQ(r.x, 1.0f);
  EXPECT_EQ(r.y, -2.35f);
  EXPECT_EQ(r.z, 1.13f);

  GameObject* go = GameObject::Create("p");
  GameTool::SetTransformPosition(go->transform(), Vector3(0.126f, 0.0f, -0.004f));
  EXPECT_EQ(go->transform()->position().x, 0.13f);
  // -0.004 rounds to zero; a negative zero would pass too, because it compares equal to 0.0f.
  EXPECT_EQ(go->transform()->position().z, 0.0f);
}

TEST(GameTool, SmallPicksAndSwaps) {
  EXPECT_EQ(GameTool::GetNeedCountLabelColor(3, 3), engine::Color::white());
  // Red means the second number falls short of the first; equal numbers already give white.
  EXPECT_EQ(GameTool::GetNeedCountLabelColor(3, 2), engine::Color::red());
  EXPECT_FALSE(GameTool::IsLogFight());

  std::vector<int> v = {1, 2, 3};
  // Comparing addresses proves that Swap works on the caller's vector and returns that same
  // vector, not a copy.
  EXPECT_EQ(&GameTool::Swap(v, 0, 2), &v);
  EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
  EXPECT_THROW(GameTool::Swap(v, 0, 3), std::out_of_range);

  EXPECT_EQ(GameTool::GetListValueByRandom({42}), 42);
  EXPECT_THROW(GameTool::GetListValueByRandom({}), std::out_of_range);
  // Calls in one clock tick draw independently from the shared source.
  RandomSource::Seed(7);
  // With a fixed seed the 64 draws repeat from run to run, so finding all four values does not
  // hang on luck.
  std::set<std::int32_t> seen;
  for (int i = 0; i < 64; ++i) seen.insert(GameTool::GetListValueByRandom({10, 20, 30, 40}));
  EXPECT_EQ(seen, (std::set<std::int32_t>{10, 20, 30, 40}));
}

TEST(GameTool, ObjectHierarchyHelpers) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetLayer(5);
  GameObject* prefab = GameObject::Create("item");
  prefab->transform()->SetLocalPosition(Vector3(3, 4, 5));
  prefab->transform()->SetLocalScale(Vector3(2, 2, 2));

  EXPECT_EQ(GameTool::AddChild(parent, nullptr), nullptr);
  // Without a parent the prefab is still instantiated, as a root object; only a missing prefab
  // yields null.
  GameObject* loose = GameTool::AddChild(nullptr, prefab);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->parent(), nullptr);

  GameObject* child = GameTool::AddChild(parent, prefab);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent(), parent);
  // The prefab sits at (3, 4, 5) with scale 2, so these values show that AddChild resets the local
  // transform instead of keeping the prefab's. The layer comes from the parent.
  EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(child->transform()->localScale(), Vector3::one());
  EXPECT_EQ(child->layer(), 5);

  GameObject* deep = GameObject::Create("deep", child);
  // Being inactive must not hide the object from the layer change, but it does hide it from the
  // component search at the end.
  deep->SetActive(false);
  GameTool::SetLayerRecursively(parent, 9);
  EXPECT_EQ(deep->layer(), 9);
  EXPECT_EQ(child->layer(), 9);

  // Both calls climb to the same root. The marker goes on that root once, and the second call must
  // not add another.
  GameTool::DontDestroyChildOnLoad(deep);
  GameTool::DontDestroyChildOnLoad(child);
  EXPECT_EQ(parent->GetComponents<DontDestoryOnLoad>().size(), 1u);
  EXPECT_EQ(parent->scene(), engine::World::kDontDestroyOnLoadScene);

  child->AddComponent<DontDestoryOnLoad>();
  deep->AddComponent<DontDestoryOnLoad>();
  EXPECT_EQ(GameTool::GetComponents<DontDestoryOnLoad>(child, false).size(), 1u);
  // The inactive descendant is left out.
  EXPECT_EQ(GameTool::GetComponents<DontDestoryOnLoad>(parent, true).size(), 2u);
}

TEST(GameTool, DelayDestroyWaitsItsDurationAndReports) {
  engine::ManualClock clock(0.1f);
  GameObject* go = GameObject::Create("fx");
  auto* d = go->AddComponent<DelayDestroy>();
  // At 0.1 seconds a frame, five frames reach the 0.5 seconds without destroying the object yet.
  // Two more frames leave room for the step on which the wait ends and the destruction takes
  // effect.
  d->duration = 0.5f;
  int destroyed = 0;
  d->onDestroy = [&destroyed] { ++destroyed; };
  // The reference tests false once the object is destroyed, which a raw pointer could not tell.
  engine::ObjectRef<GameObject> ref(go);
  clock.StepFrames(5);
  EXPECT_TRUE(ref);
  clock.StepFrames(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(destroyed, 1);
}

// Recorder for the counting routines. Its callbacks capture this, so a Counted must stay alive and
// in place until the routine using it has ended. A negative finishedAt means that finish was never
// called.
struct Counted {
  std::vector<std::int32_t> values;
  std::vector<float> times;
  float finishedAt = -1.0f;
  std::function<void(std::int32_t)> change() {
    return [this](std::int32_t v) {
      values.push_back(v);
      times.push_back(engine::Time::time());
    };
  }
  std::function<void()> finish() {
    return [this] { finishedAt = engine::Time::time(); };
  }
};

TEST(GameTool, CountsUpInIntervalsCappedAtTheTotal) {
  engine::ManualClock clock(0.05f);
  {
    Counted c;
    // Starting at 0 with a gain of 25 in steps of 10, the third step would give 30 and is cut to
    // 25.
    engine::StartRoutine(GameTool::NumberChangeInterval(100, 0, 25, 10, c.change(), c.finish()));
    // Ten frames are 0.5 seconds, enough for the two waits of 0.15, so the routine ends before c
    // leaves its scope.
    clock.StepFrames(10);
    EXPECT_EQ(c.values, (std::vector<std::int32_t>{10, 20, 25}));
    // 0.15 seconds after each of the first two, no wait after the last.
    EXPECT_NEAR(c.times[2] - c.times[1], 0.15f, 0.051f);
    EXPECT_FLOAT_EQ(c.finishedAt, c.times[2]);
  }
  {
    Counted c;
    engine::StartRoutine(GameTool::NumberChangeInterval(100, 90, 25, 10, c.change(), c.finish()));
    clock.StepFrames(20);
    // 90 + 10 reaches the total of 100. The next step would give 110 and is capped, so 100 is
    // reported twice and the full gain, 115, never appears.
    EXPECT_EQ(c.values, (std::vector<std::int32_t>{100, 100}));
    EXPECT_GT(c.finishedAt, c.times[1] + 0.1f);  // reaching the total costs one last wait
  }
}

TEST(GameTool, CountsTowardsATargetOverTheCostTime) {
  engine::ManualClock clock(0.02f);
  Counted c;
  engine::StartRoutine(GameTool::NumberChangeInterval(0, 100, 1.0f, c.change(), c.finish()));
  clock.StepFrames(60);
  ASSERT_FALSE(c.values.empty());
  EXPECT_EQ(c.values.back(), 100);
  // One second at 0.02 per frame is about 50 changes; one either way is allowed for float error in
  // the summed time.
  EXPECT_GE(c.values.size(), 49u);
  EXPECT_LE(c.values.size(), 51u);
  EXPECT_TRUE(std::is_sorted(c.values.begin(), c.values.end()));
  EXPECT_GT(c.finishedAt, 0.9f);

  Counted down;
  engine::StartRoutine(GameTool::NumberChangeInterval(10, 0, 0.1f, down.change(), down.finish()));
  clock.StepFrames(10);
  // 0.1 seconds is five frames, so a distance of 10 falls by 2 on each and ends exactly on the
  // target.
  EXPECT_EQ(down.values, (std::vector<std::int32_t>{8, 6, 4, 2, 0}));
  EXPECT_GT(down.finishedAt, 0.0f);

  Counted none;
  engine::StartRoutine(GameTool::NumberChangeInterval(5, 5, 1.0f, none.change(), none.finish()));
  engine::StartRoutine(GameTool::NumberChangeInterval(0, 5, 0.0f, none.change(), none.finish()));
  clock.StepFrames(3);
  // Neither an equal start and target nor a zero cost time reports a value or calls finish, so
  // code that waits for finish gets no signal in these cases.
  EXPECT_TRUE(none.values.empty());
  EXPECT_LT(none.finishedAt, 0.0f);
}

}  // namespace
