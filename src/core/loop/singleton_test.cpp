/*
 * Exercises creation on first access, the retry after a throwing constructor and the reset through
 * the instance registry. The two counters are shared by the tests, so a test that reads them sets
 * them first.
 */
#include "core/loop/singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/instance_registry.h"

namespace {

int constructed = 0;
int throwsLeft = 0;

class CountedMgr : public Singleton<CountedMgr> {
 public:
  CountedMgr() {
    if (throwsLeft > 0) {
      // Counted down before the throw, so a value of 1 fails one construction and lets the next
      // succeed.
      --throwsLeft;
      throw std::runtime_error("not yet");
    }
    ++constructed;
  }
  int value = 0;
};

class OtherMgr : public Singleton<OtherMgr> {};

TEST(Singleton, CreatedOnceOnFirstAccessPerType) {
  constructed = 0;
  EXPECT_FALSE(CountedMgr::HasInstance());
  CountedMgr& a = CountedMgr::Instance();
  CountedMgr& b = CountedMgr::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(constructed, 1);
  EXPECT_NE(static_cast<void*>(&OtherMgr::Instance()), static_cast<void*>(&a));
}

TEST(Singleton, ThrowingConstructorLeavesInstanceEmptyAndRetries) {
  constructed = 0;
  throwsLeft = 1;
  EXPECT_THROW(CountedMgr::Instance(), std::runtime_error);
  EXPECT_FALSE(CountedMgr::HasInstance());
  CountedMgr::Instance();
  EXPECT_EQ(constructed, 1);
}

TEST(Singleton, ResetDestroysForTheNextTest) {
  CountedMgr::Instance().value = 7;
  // Runs the callback recorded by Create, which clears the pointer and deletes the object; the 0
  // below therefore comes from a new one.
  engine::InstanceRegistry::ResetAll();
  EXPECT_FALSE(CountedMgr::HasInstance());
  EXPECT_EQ(CountedMgr::Instance().value, 0);
}

}  // namespace
