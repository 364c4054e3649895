#include "boot/state/state_mechine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records its calls; finishes on the poll count given (0: never), or inside OnEnter.
class Step final : public IState {
 public:
  Step(std::string name, std::vector<std::string>& log, int finishOnPoll = 1, bool finishOnEnter = false)
      : name_(std::move(name)), log_(log), finishOnPoll_(finishOnPoll), finishOnEnter_(finishOnEnter) {}
  const char* Name() const override { return name_.c_str(); }

 protected:
  void OnEnter() override {
    log_.push_back("enter " + name_);
    if (finishOnEnter_) Finish();
  }
  void OnExit() override { log_.push_back("exit " + name_); }
  bool OnExecute() override {
    log_.push_back("execute " + name_);
    return isFinish || (finishOnPoll_ > 0 && ++polls_ >= finishOnPoll_);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  int finishOnPoll_;
  bool finishOnEnter_;
  int polls_ = 0;
};

TEST(StateMechineTest, RegisteringEntersOnlyIntoAnIdleMachineAndFramesRunInOrder) {
  std::vector<std::string> log;
  StateMechine machine;
  machine.RegisterState(std::make_unique<Step>("a", log));
  EXPECT_EQ(log, (std::vector<std::string>{"enter a"}));  // inside the registering call
  machine.RegisterState(std::make_unique<Step>("b", log, 2));
  machine.RegisterState(nullptr);
  EXPECT_EQ(machine.StateNames(), (std::vector<std::string>{"a", "b"}));

  log.clear();
  machine.Execute();  // a finishes: its exit, then b's enter, in the same frame
  EXPECT_EQ(log, (std::vector<std::string>{"execute a", "exit a", "enter b"}));
  log.clear();
  machine.Execute();
  machine.Execute();
  // The last state is dropped without an exit: the machine just goes idle.
  EXPECT_EQ(log, (std::vector<std::string>{"execute b", "execute b"}));
  EXPECT_EQ(machine.state(), nullptr);
  machine.Execute();  // an idle machine does nothing
  EXPECT_EQ(log.size(), 2u);
}

TEST(StateMechineTest, InsertRunsNextAndAFinishInsideEnterWaitsForTheNextStep) {
  std::vector<std::string> log;
  StateMechine machine;
  machine.InsertState(std::make_unique<Step>("a", log, 1, true));
  EXPECT_EQ(log, (std::vector<std::string>{"enter a"}));
  ASSERT_NE(machine.state(), nullptr);
  EXPECT_TRUE(machine.state()->isFinish);  // finished, but still current until the machine steps
  machine.RegisterState(std::make_unique<Step>("c", log));
  machine.InsertState(std::make_unique<Step>("b", log));
  EXPECT_EQ(machine.StateNames(), (std::vector<std::string>{"a", "b", "c"}));
  machine.Execute();
  EXPECT_STREQ(machine.state()->Name(), "b");
}

TEST(StateMechineTest, NullChangeIsAnErrorAndClearDropsWithoutExit) {
  std::vector<std::string> log;
  StateMechine machine;
  try {
    machine.ChangeState(nullptr);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "could not change the state to nil");
  }
  machine.RegisterState(std::make_unique<Step>("a", log, 0));
  machine.RegisterState(std::make_unique<Step>("b", log));
  machine.Clear();
  EXPECT_EQ(machine.state(), nullptr);
  EXPECT_TRUE(machine.StateNames().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"enter a"}));
}

}  // namespace
