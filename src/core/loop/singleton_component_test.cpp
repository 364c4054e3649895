/*
 * Creates engine objects that carry two SingletonComponent types and checks which object each
 * type's Instance() returns as objects wake, survive a scene load or are destroyed. No object is
 * registered by hand: adding the component to an active object, or activating a sleeping one, runs
 * Awake, and Awake does the registering.
 */
#include "core/loop/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace {

class Keeper : public SingletonComponent<Keeper> {};
class Other : public SingletonComponent<Other> {};

TEST(SingletonComponent, EmptyUntilTheFirstObjectComesToLife) {
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_FALSE(Keeper::IsValid());

  // An object created inactive registers only when it comes to life.
  engine::GameObject* sleeping = engine::GameObject::Create("sleeping");
  sleeping->SetActive(false);
  Keeper* k = sleeping->AddComponent<Keeper>();
  EXPECT_FALSE(Keeper::IsValid());
  sleeping->SetActive(true);
  EXPECT_EQ(Keeper::Instance(), k);
  EXPECT_EQ(Other::Instance(), nullptr);  // one instance per type
}

TEST(SingletonComponent, SecondObjectLeavesTheInstanceAndBothSurviveASceneLoad) {
  engine::GameObject* first = engine::GameObject::Create("first");
  Keeper* k1 = first->AddComponent<Keeper>();
  engine::GameObject* second = engine::GameObject::Create("second");
  // This Awake finds a valid instance and skips the registration, but still reaches
  // DontDestroyOnLoad, so the second object outlives the load below too.
  second->AddComponent<Keeper>();
  engine::GameObject* plain = engine::GameObject::Create("plain");
  EXPECT_EQ(Keeper::Instance(), k1);

  engine::World::Instance().DestroyRootsForSingleLoad();
  EXPECT_TRUE(plain->IsDestroyed());
  EXPECT_FALSE(first->IsDestroyed());
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(Keeper::Instance(), k1);
}

TEST(SingletonComponent, DestroyedInstanceIsReplacedByTheNextObject) {
  engine::ManualClock clock;
  engine::GameObject* first = engine::GameObject::Create("first");
  first->AddComponent<Keeper>();
  engine::Destroy(first);
  clock.StepFrames(2);  // destroyed, then its memory released
  EXPECT_FALSE(Keeper::IsValid());
  EXPECT_EQ(Keeper::Instance(), nullptr);

  // With the old reference reading as null, Awake takes the registering branch again and stores
  // this object.
  Keeper* next = engine::GameObject::Create("next")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), next);
}

}  // namespace
