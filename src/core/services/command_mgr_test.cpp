/*
 * Checks the order in which ICommandMgr calls its commands and what its clearing methods spare,
 * and ends with a short test of PlovMutex. The Recorded commands write each call into their
 * owner's log, so a test compares that log with the expected sequence. Many tests clear the log
 * midway to look at the later calls alone.
 */
#include "core/services/command_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/services/plov_mutex.h"

namespace {

struct Owner {
  std::vector<std::string> log;
};

class Recorded : public ICommandBase<Owner> {
 public:
  Recorded(Owner* owner, std::string tag, int runsToFinish = 1)
      : ICommandBase<Owner>(owner), tag_(std::move(tag)), runsLeft_(runsToFinish) {}
  void Start() override { Note("start"); }
  bool Run() override {
    Note("run");
    if (onRun) onRun();
    // Counts down before comparing: with 2 runs to finish, the first call leaves 1 and returns
    // false, the second leaves 0 and returns true.
    return --runsLeft_ <= 0;
  }
  void End() override { Note("end"); }
  void Cancel() override { Note("cancel"); }
  std::function<void()> onRun;

 private:
  void Note(const char* what) { sceneObject->log.push_back(tag_ + " " + what); }
  std::string tag_;
  int runsLeft_;
};

// The queue finds moves and attacks by searching the class name for "Move" and "Attack", so the
// names of these two types are part of the test. Recorded contains neither word and stands for any
// other command.
struct MoveCommand : Recorded {
  using Recorded::Recorded;
};
struct AttackCommand : Recorded {
  using Recorded::Recorded;
};

using Log = std::vector<std::string>;

TEST(CommandMgr, CommandsRunOneAtATimeInOrder) {
  Owner owner;
  ICommandMgr<Owner> queue(&owner);
  queue.Run();
  EXPECT_FALSE(queue.hasCommand());

  queue.Push(std::make_unique<Recorded>(&owner, "a"));
  queue.Push(std::make_unique<Recorded>(&owner, "b", 2));
  queue.Run();
  EXPECT_EQ(owner.log, (Log{"a start", "a run", "a end"}));  // the successor waits a frame
  owner.log.clear();
  queue.Run();
  queue.Run();
  EXPECT_EQ(owner.log, (Log{"b start", "b run", "b run", "b end"}));
  EXPECT_FALSE(queue.hasCommand());
}

TEST(CommandMgr, PushFrontTakesOverWithoutRestartingTheFirst) {
  Owner owner;
  ICommandMgr<Owner> queue(&owner);
  queue.Push(std::make_unique<Recorded>(&owner, "a", 2));
  queue.Run();
  queue.PushFront(std::make_unique<Recorded>(&owner, "b"));
  owner.log.clear();
  queue.Run();
  queue.Run();
  EXPECT_EQ(owner.log, (Log{"b start", "b run", "b end", "a run", "a end"}));
}

TEST(CommandMgr, CommandMayEmptyItsOwnQueueWhileRunning) {
  Owner owner;
  ICommandMgr<Owner> queue(&owner);
  auto cmd = std::make_unique<Recorded>(&owner, "a");
  // Clear cancels the running command, since it has started and is no walk, and drops "b" too. The
  // queue's own shared pointer keeps "a" alive, so End is still called before Run finds the queue
  // empty.
  cmd->onRun = [&] { queue.Clear(true); };
  queue.Push(std::move(cmd));
  queue.Push(std::make_unique<Recorded>(&owner, "b"));
  queue.Run();
  EXPECT_EQ(owner.log, (Log{"a start", "a run", "a cancel", "a end"}));
  EXPECT_FALSE(queue.hasCommand());
}

TEST(CommandMgr, ClearSparesWalksAndStartedAttacks) {
  enum Kind { kMove, kAttack, kOther };
  struct Case {
    Kind kind;
    bool started;
    bool walk;
    bool cancelled;
    bool keptAlone;
  };
  const Case cases[] = {
      {kMove, true, true, false, false},     {kMove, true, false, true, false},  {kAttack, true, false, false, true},
      {kAttack, false, false, false, false}, {kAttack, true, true, true, false}, {kOther, true, true, true, false},
      {kOther, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " started " << c.started << " walk " << c.walk);
    Owner owner;
    ICommandMgr<Owner> queue(&owner);
    std::unique_ptr<Recorded> first;
    // Five runs keep the command unfinished after the single Run below; with one it would have
    // left the queue before Clear saw it.
    if (c.kind == kMove) first = std::make_unique<MoveCommand>(&owner, "x", 5);
    if (c.kind == kAttack) first = std::make_unique<AttackCommand>(&owner, "x", 5);
    if (c.kind == kOther) first = std::make_unique<Recorded>(&owner, "x", 5);
    queue.Push(std::move(first));
    if (c.started) queue.Run();
    queue.Push(std::make_unique<Recorded>(&owner, "y"));
    // An attack at the back shows that Clear judges by the front command alone.
    queue.Push(std::make_unique<AttackCommand>(&owner, "z"));
    owner.log.clear();
    queue.Clear(c.walk);
    EXPECT_EQ(owner.log, c.cancelled ? Log{"x cancel"} : Log{});
    EXPECT_EQ(queue.hasCommand(), c.keptAlone);
    if (c.keptAlone) {
      owner.log.clear();
      queue.Run();
      // A run without a new start proves that the kept command is the one already in progress.
      EXPECT_EQ(owner.log, (Log{"x run"}));
    }
  }
}

TEST(CommandMgr, ClearAttackCancelsAttacksButKeepsThemQueued) {
  Owner owner;
  ICommandMgr<Owner> queue(&owner);
  queue.Push(std::make_unique<AttackCommand>(&owner, "a"));
  queue.Push(std::make_unique<MoveCommand>(&owner, "m"));
  queue.Push(std::make_unique<AttackCommand>(&owner, "b"));
  queue.ClearAttack();
  EXPECT_EQ(owner.log, (Log{"a cancel", "b cancel"}));
  owner.log.clear();
  queue.Run();
  // Recorded only logs a cancel, so the cancelled attack still starts and finishes when its turn
  // comes.
  EXPECT_EQ(owner.log, (Log{"a start", "a run", "a end"}));
}

TEST(PlovMutex, LockingOneUnlocksTheOther) {
  std::vector<std::pair<int, bool>> calls;
  PlovMutex<int> mutex(1, 2, [&](int obj, bool locked) { calls.emplace_back(obj, locked); });
  mutex.Lock();
  mutex.Unlock();
  EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {1, false}, {2, true}}));

  PlovMutex<int> empty(1, 2, nullptr);
  // An empty callback is accepted by the constructor and only reported by Lock.
  EXPECT_THROW(empty.Lock(), std::logic_error);
}

}  // namespace
