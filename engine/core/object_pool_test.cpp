/*
 * Checks the named pools through their public calls: a parked copy goes back only to its own
 * template, placement and names on reuse, refusal of foreign objects, and what destruction or a
 * scene load does to instances. Several tests reuse the pool name "p" and count from zero, so they
 * depend on the pools being reset between tests.
 */
#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(ObjectPool, CreateIsIdempotentAndDestroyForgetsTheName) {
  EXPECT_FALSE(ObjectPool::Exists("a"));
  ObjectPool& a = ObjectPool::Create("a");
  EXPECT_EQ(&ObjectPool::Create("a"), &a);
  EXPECT_TRUE(ObjectPool::Exists("a"));
  ObjectPool::Destroy("a");
  EXPECT_FALSE(ObjectPool::Exists("a"));
  ObjectPool::Destroy("a");  // unknown: nothing
}

TEST(ObjectPool, ParkedCopyOfTheSameTemplateIsReused) {
  GameObject* tree = GameObject::Create("tree");
  GameObject* rock = GameObject::Create("rock");
  ObjectPool& pool = ObjectPool::Create("p");
  GameObject* first = pool.Spawn(*tree);
  EXPECT_EQ(first->name(), "tree(Clone)");
  EXPECT_TRUE(first->activeInHierarchy());
  // Switched off before parking, so the active check after reuse proves that Spawn turns the
  // instance on again.
  first->SetActive(false);
  ASSERT_TRUE(pool.Despawn(first));
  EXPECT_EQ(pool.ParkedCount(), 1u);

  // The only parked copy came from the tree, so the rock needs a new instance and the parked one
  // stays for the next tree.
  GameObject* other = pool.Spawn(*rock);
  EXPECT_NE(other, first);
  GameObject* again = pool.Spawn(*tree);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->parent(), nullptr);
  // The rock and the reused tree are both out, which makes two handed out and none parked.
  EXPECT_EQ(pool.SpawnedCount(), 2u);
  EXPECT_EQ(pool.ParkedCount(), 0u);
}

TEST(ObjectPool, SpawnPlacesTheInstanceAndAReusedOneKeepsItsName) {
  GameObject* spark = GameObject::Create("spark");
  ObjectPool& pool = ObjectPool::Create("p");
  const Quaternion turn = Quaternion::Euler({0, 90, 0});
  GameObject* a = pool.Spawn(*spark, {1, 2, 3}, turn);
  EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_NEAR(a->transform()->eulerAngles().y, 90.0f, 1e-3f);
  a->SetName("renamed");
  ASSERT_TRUE(pool.Despawn(a));
  GameObject* b = pool.Spawn(*spark, {4, 5, 6}, Quaternion{});
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->name(), "renamed");
  EXPECT_EQ(b->transform()->position(), (Vector3{4, 5, 6}));
}

TEST(ObjectPool, DespawnRefusesWhatThePoolDidNotMake) {
  GameObject* tree = GameObject::Create("tree");
  ObjectPool& a = ObjectPool::Create("a");
  ObjectPool& b = ObjectPool::Create("b");
  GameObject* fromA = a.Spawn(*tree);
  EXPECT_FALSE(b.Despawn(fromA));
  // The template itself was never handed out, so even the pool that copied it refuses it.
  EXPECT_FALSE(a.Despawn(tree));
  EXPECT_TRUE(a.Despawn(fromA));
  EXPECT_FALSE(a.Despawn(fromA));  // parked already
}

TEST(ObjectPool, DestroyTakesParkedAndHandedOutInstances) {
  GameObject* tree = GameObject::Create("tree");
  ObjectPool& pool = ObjectPool::Create("p");
  // An ObjectRef tests false once its object is destroyed, which a raw pointer could not show.
  ObjectRef<GameObject> parked = pool.Spawn(*tree);
  ObjectRef<GameObject> out = pool.Spawn(*tree);
  GameObject* holder = GameObject::Create("holder");
  // Moved below a foreign parent, the instance must still go with its pool, while that parent
  // survives.
  out->transform()->SetParent(holder->transform());
  pool.Despawn(parked.Get());
  ObjectPool::Destroy("p");
  EXPECT_FALSE(parked);
  EXPECT_FALSE(out);
  EXPECT_TRUE(IsPresent(holder));
  EXPECT_TRUE(IsPresent(tree));
}

TEST(ObjectPool, ParkedInstancesOutliveASingleSceneLoad) {
  GameObject* tree = GameObject::Create("tree");
  // The template has to survive the load as well, because it is spawned from again afterwards.
  DontDestroyOnLoad(tree);
  ObjectPool& pool = ObjectPool::Create("p");
  ObjectRef<GameObject> parked = pool.Spawn(*tree);
  pool.Despawn(parked.Get());
  World::Instance().DestroyRootsForSingleLoad();
  EXPECT_TRUE(parked);
  EXPECT_EQ(pool.Spawn(*tree), parked.Get());
}

}  // namespace
}  // namespace engine
