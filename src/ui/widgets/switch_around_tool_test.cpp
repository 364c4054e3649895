/*
 * Runs groups of logging lights through DoSwitchAround and compares the order of entries in one
 * shared log. A manual clock steps the waits, so each expectation belongs to an exact moment of
 * the run.
 */
#include "ui/widgets/switch_around_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"

namespace {

// Writes +name when switched in and -name when switched out. The log belongs to the fixture and
// must outlive the light.
struct Light : ISwitchObject {
  Light(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void OnSwitchIn() override { log->push_back("+" + name); }
  void OnSwitchOut() override { log->push_back("-" + name); }
  std::string name;
  std::vector<std::string>* log;
};

class SwitchAroundToolTest : public ::testing::Test {
 protected:
  // DoSwitchAround starts its routine through CoDelegator, so the component is created before any
  // test body runs.
  SwitchAroundToolTest() { engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>(); }
  // Needs at least one name, because the finish callback reads the last light's name without a
  // null check. It logs, for example, done0b for group 0 ending on b.
  std::shared_ptr<ISwitchAround> Group(std::vector<std::string> names, float interval, float hold) {
    std::vector<std::shared_ptr<ISwitchObject>> objects;
    for (auto& n : names) objects.push_back(std::make_shared<Light>(n, &log));
    return std::make_shared<ISwitchAround>(
        std::move(objects),
        [this](std::int32_t p, ISwitchObject* last) { log.push_back("done" + std::to_string(p) + static_cast<Light*>(last)->name); },
        interval, hold);
  }
  std::vector<std::string> log;
  // Each frame counts as half a second, so two frames make up a 1 second interval.
  engine::ManualClock clock{0.5f};
};

TEST_F(SwitchAroundToolTest, GroupsRunInTurnAtTheirIntervalsAndHold) {
  auto a = Group({"a", "b"}, 1.0f, 1.0f);
  auto b = Group({"c"}, 0.5f, 0.0f);
  std::int32_t starts = 0;
  bool finished = false;
  SwitchAroundTool::DoSwitchAround({a, b}, [&] { ++starts; }, [&] { finished = true; });
  // The first light is on before any frame has passed.
  EXPECT_EQ(log, (std::vector<std::string>{"+a"}));
  clock.StepFrames(2);  // 1 s
  EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a", "+b"}));
  clock.StepFrames(2);  // the group's last wait ends: finished, then the hold
  EXPECT_EQ(log.back(), "done0b");
  // Two frames cover the first group's 1 second hold, after which the second group starts.
  clock.StepFrames(2);
  EXPECT_EQ(log.back(), "+c");
  EXPECT_EQ(starts, 2);
  EXPECT_FALSE(finished);
  // One frame covers c's 0.5 second interval. With no hold after it, the final callback runs in
  // the same step.
  clock.StepFrames(1);
  EXPECT_EQ(log.back(), "done1c");
  EXPECT_TRUE(finished);
}

TEST_F(SwitchAroundToolTest, ZeroIntervalsRunAGroupAtOnceAndARerunSwitchesTheLastOut) {
  std::shared_ptr<ISwitchAround> g = Group({"a", "b", "c"}, 0.0f, 0.0f);
  g->getInterval = [] { return 0.0f; };
  SwitchAroundTool::DoSwitchAround({g}, nullptr, nullptr);
  // The whole run completes inside the call, with no frame stepped. c has no -c because the last
  // light stays on.
  EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a", "+b", "-b", "+c", "done0c"}));
  log.clear();
  SwitchAroundTool::DoSwitchAround({g}, nullptr, nullptr);
  // The first run left index 2 in the group, so c is switched out before a is switched in.
  EXPECT_EQ(log.front(), "-c");
  EXPECT_EQ(g->isLastSwitchInIndex, 2);
}

}  // namespace
