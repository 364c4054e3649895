/*
 * Checks that Subscriptions takes back exactly the handlers it added, whether through Clear or
 * through its destructor. The handlers go onto the events of a small singleton and Reader counts
 * what it hears, so a test raises the events and compares the totals. The singleton is destroyed
 * after each test, which keeps one test's handlers out of the next.
 */
#include "core/loop/subscriptions.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/loop/singleton.h"
#include "engine/core/instance_registry.h"

namespace {

struct NewsMgr : Singleton<NewsMgr> {
  engine::Event<> OnNews;
  engine::Event<int> OnCount;
};

struct Reader {
  void Read() { ++reads; }
  void Count(int n) { total += n; }
  int reads = 0;
  int total = 0;
};

class SubscriptionsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::InstanceRegistry::ResetAll(); }
};

TEST_F(SubscriptionsTest, ClearRemovesExactlyWhatWasAdded) {
  Reader reader;
  Reader other;
  NewsMgr::Instance().OnNews.Add(&other, &Reader::Read);
  Subscriptions subs;
  int lambdaCalls = 0;
  subs.Add(&NewsMgr::OnNews, &reader, &Reader::Read);
  subs.Add(&NewsMgr::OnCount, &reader, &Reader::Count);
  subs.Add(&NewsMgr::OnNews, [&lambdaCalls] { ++lambdaCalls; });
  const auto raise = [] {
    NewsMgr::Instance().OnNews.Invoke();
    NewsMgr::Instance().OnCount.Invoke(3);
  };
  EXPECT_FALSE(subs.Empty());
  raise();
  subs.Clear();
  EXPECT_TRUE(subs.Empty());
  raise();
  EXPECT_EQ(reader.reads, 1) << "heard before the clear only";
  EXPECT_EQ(reader.total, 3);
  EXPECT_EQ(lambdaCalls, 1);
  EXPECT_EQ(other.reads, 2) << "another owner's handler stays";
}

TEST_F(SubscriptionsTest, TheListLeavesWithItsOwnerAndSkipsAManagerAlreadyGone) {
  Reader reader;
  {
    Subscriptions subs;
    subs.Add(&NewsMgr::OnNews, &reader, &Reader::Read);
  }
  NewsMgr::Instance().OnNews.Invoke();
  EXPECT_EQ(reader.reads, 0);
  EXPECT_EQ(NewsMgr::Instance().OnNews.Count(), 0u);

  auto subs = std::make_unique<Subscriptions>();
  subs->Add(&NewsMgr::OnNews, &reader, &Reader::Read);
  // The manager goes first here, so the remover has to skip it through HasInstance; a bare
  // Instance() call would build a new manager and fail the last check.
  engine::InstanceRegistry::ResetAll();
  subs.reset();
  EXPECT_FALSE(NewsMgr::HasInstance()) << "a removal never makes the manager again";
}

}  // namespace
