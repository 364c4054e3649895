#include <gtest/gtest.h>

#include "engine/core/instance_registry.h"

namespace {

// Every test starts with no singleton alive and no engine global state left by the one before.
class ResetInstances : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { engine::InstanceRegistry::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetInstances);
  return RUN_ALL_TESTS();
}
