/*
 * Checks when routines resume, end and lose their frames by stepping a manual clock and comparing
 * what small coroutines wrote to traces, counters and flags. Further tests cover owners, the order
 * of the parts within a frame and refused time input. The expected frame numbers count from 0
 * before a test's first step, so adding or removing a step shifts the values after it.
 */
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class RoutineTest : public ::testing::Test {
 protected:
  ManualClock clock{0.1f};
  std::vector<std::string> trace;
};

// The name is taken by value so that the coroutine frame keeps its own copy; a reference to the
// caller's temporary would dangle after the first wait. The trace is a reference, so the test sees
// each line as it is written.
Routine Ticker(std::vector<std::string>& trace, std::string name, int frames) {
  trace.push_back(name + " start");
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame();
    trace.push_back(name + " frame " + std::to_string(Time::frameCount()));
  }
}

TEST_F(RoutineTest, StartsEagerlyAndResumesEachNextFrame) {
  clock.Step();
  // Started in frame 1, so its two waits end in frames 2 and 3, and the body returns in frame 3.
  // The third step below shows that nothing more is written.
  const RoutineHandle h = StartRoutine(Ticker(trace, "t", 2));
  EXPECT_EQ(trace, (std::vector<std::string>{"t start"}));
  EXPECT_TRUE(h.IsRunning());
  clock.StepFrames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"t start", "t frame 2", "t frame 3"}));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(RunningRoutineCount(), 0u);
}

Routine Delay(float seconds, bool real, int& fired) {
  if (real) {
    co_await WaitRealSeconds(seconds);
  } else {
    co_await WaitSeconds(seconds);
  }
  ++fired;
}

TEST_F(RoutineTest, SecondsFollowTheTimeScale) {
  struct Case {
    float scale;
    bool real;
    // At scale 1, twenty frames of 0.1 s make the 2 s, so 19 must not fire it. At scale 2 a frame
    // counts 0.2 s and ten are enough, so 9 must not.
    int framesBefore;  // frames of 0.1 s that must not fire it
    // A value of -1 selects the branch that first holds the routine at scale 0 and then sets the
    // scale back to 1.
    int framesToFire;
  };
  // Waiting 2 s: scale 2 halves the real delay, scale 0 holds it, real seconds ignore the scale.
  const Case cases[] = {{1.0f, false, 19, 1}, {2.0f, false, 9, 2}, {0.0f, false, 200, -1}, {0.0f, true, 19, 2}};
  for (const Case& c : cases) {
    Time::SetTimeScale(c.scale);
    int fired = 0;
    const RoutineHandle h = StartRoutine(Delay(2.0f, c.real, fired));
    clock.StepFrames(c.framesBefore);
    EXPECT_EQ(fired, 0) << c.scale << " real=" << c.real;
    if (c.framesToFire > 0) {
      clock.StepFrames(c.framesToFire);
      EXPECT_EQ(fired, 1) << c.scale << " real=" << c.real;
    } else {
      Time::SetTimeScale(1.0f);  // released once time runs again
      clock.StepFrames(21);
      EXPECT_EQ(fired, 1);
    }
    // Does nothing when the case passed. After a failed check it ends a routine that still refers
    // to this iteration's fired.
    StopRoutine(h);
  }
}

// The lambda captures the flag by reference, so the test can flip it while the routine is
// suspended.
Routine WaitFlag(bool& flag, int& after) {
  co_await WaitUntil([&flag] { return flag; });
  ++after;
}

Routine WaitOther(RoutineHandle other, std::vector<std::string>& trace) {
  co_await other;
  trace.push_back("other ended at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, PredicateAndOtherRoutineWaits) {
  bool flag = true;  // true at once still waits for the next frame
  int after = 0;
  StartRoutine(WaitFlag(flag, after));
  EXPECT_EQ(after, 0);
  // Cleared before the first step: had the predicate been tested at the start, after would already
  // be 1.
  flag = false;
  clock.StepFrames(3);
  EXPECT_EQ(after, 0);
  flag = true;
  clock.Step();
  EXPECT_EQ(after, 1);

  const RoutineHandle worker = StartRoutine(Ticker(trace, "w", 2));  // ends in frame 6
  StartRoutine(WaitOther(worker, trace));
  clock.StepFrames(3);
  // The worker was queued before its waiter and keeps that place in each pass, so the waiter sees
  // the end within the same routine phase, in frame 6 and not 7.
  EXPECT_EQ(trace.back(), "other ended at 6");

  // An ended or empty handle does not suspend at all.
  StartRoutine(WaitOther(worker, trace));
  EXPECT_EQ(trace.back(), "other ended at 7");
  StartRoutine(WaitOther(RoutineHandle{}, trace));
  // Three lines from the worker (start, frame 5, frame 6) and one from each of the three waiters.
  EXPECT_EQ(trace.size(), 6u);
}

// Throws after a wait, so the exception escapes while the scheduler is resuming it and not inside
// StartRoutine.
Routine Failing(int& reached) {
  ++reached;
  co_await NextFrame();
  throw std::runtime_error("bad routine");
}

Routine Child(int& steps) {
  co_await NextFrame();
  ++steps;
  throw std::logic_error("child failed");
}

// The child's exception is stored in its promise and rethrown by the co_await expression, which is
// why an ordinary try block catches it. The wait after the catch shows that the parent can go on
// suspending.
Routine Parent(int& steps, std::string& caught) {
  try {
    co_await Child(steps);
  } catch (const std::logic_error& e) {
    caught = e.what();
  }
  co_await NextFrame();
  ++steps;
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsOwnRoutineAndNestedOnesReachTheCaller) {
  log::Capture capture;
  int reached = 0;
  const RoutineHandle bad = StartRoutine(Failing(reached));
  const RoutineHandle good = StartRoutine(Ticker(trace, "g", 3));
  clock.Step();
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_TRUE(capture.Contains("bad routine"));
  clock.StepFrames(2);
  // The start line plus frames 1, 2 and 3: the routine that failed beside it in frame 1 cost it no
  // resume.
  EXPECT_EQ(trace.size(), 4u);

  int steps = 0;
  std::string caught;
  const RoutineHandle p = StartRoutine(Parent(steps, caught));
  // This one step carries the child to its throw and the parent through its catch up to its own
  // wait, hence one step counted and the text already caught.
  clock.Step();
  EXPECT_EQ(caught, "child failed");
  EXPECT_EQ(steps, 1);
  clock.Step();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(p.IsRunning());
}

// Reports through its destructor that the coroutine frame holding it was destroyed.
struct Guard {
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

// The guard is built when the body begins, so a refused start leaves the flag false although its
// frame is freed too.
Routine Guarded(bool& destroyed, int& resumed) {
  Guard g{&destroyed};
  for (;;) {
    co_await NextFrame();
    ++resumed;
  }
}

// Takes a pointer because the handle is assigned only after StartRoutine returns, when the body
// has already run to its first wait. Reading it after that wait finds the real handle.
Routine StopsItself(RoutineHandle* self, int& after) {
  co_await NextFrame();
  StopRoutine(*self);
  ++after;  // runs on to the next wait
  co_await NextFrame();
  ++after;
}

TEST_F(RoutineTest, StopByHandleDestroysTheFrame) {
  bool destroyed = false;
  int resumed = 0;
  const RoutineHandle h = StartRoutine(Guarded(destroyed, resumed));
  clock.Step();
  StopRoutine(h);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(h.IsRunning());
  clock.StepFrames(2);
  EXPECT_EQ(resumed, 1);
  StopRoutine(h);  // a stale handle is harmless
  StopRoutine(RoutineHandle{});

  // A reused slot is not reachable through the old handle.
  bool otherDestroyed = false;
  // Takes the slot that h has just freed. If h carries generation 1, the stop raised the slot to 2
  // and this start to 3, so stopping h again must leave the new routine alone.
  const RoutineHandle reuse = StartRoutine(Guarded(otherDestroyed, resumed));
  StopRoutine(h);
  EXPECT_TRUE(reuse.IsRunning());

  RoutineHandle self;
  int after = 0;
  self = StartRoutine(StopsItself(&self, after));
  clock.StepFrames(3);
  // The first resume asks for the stop, counts once and reaches the second wait, where the routine
  // ends; the second increment is not reached.
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(self.IsRunning());
}

class Host : public Behaviour {};

TEST_F(RoutineTest, OwnerDestroyOrDeactivationStopsItsRoutines) {
  log::Capture capture;
  GameObject* go = GameObject::Create("host");
  Host* host = go->AddComponent<Host>();
  bool d1 = false, d2 = false, d3 = false;
  int resumed = 0;
  const RoutineHandle onComponent = StartRoutine(Guarded(d1, resumed), host);
  const RoutineHandle onObject = StartRoutine(Guarded(d2, resumed), go);

  host->SetEnabled(false);  // disabling alone does not stop them
  clock.Step();
  // Both routines share the counter, so one frame adds two.
  EXPECT_EQ(resumed, 2);

  go->SetActive(false);
  // Checked without a step in between, because deactivation stops the routines during the call
  // itself.
  EXPECT_TRUE(d1 && d2);
  EXPECT_FALSE(onComponent.IsRunning() || onObject.IsRunning());

  EXPECT_FALSE(StartRoutine(Guarded(d3, resumed), go));
  EXPECT_TRUE(capture.Contains("inactive"));
  EXPECT_FALSE(d3);  // the refused body never ran

  go->SetActive(true);
  d1 = false;
  const RoutineHandle again = StartRoutine(Guarded(d1, resumed), host);
  Destroy(host);
  // Destroy takes effect at the end of a frame, as FrameRunsItsPartsInOrder shows, so a step has
  // to pass before the checks.
  clock.Step();
  EXPECT_TRUE(d1);
  EXPECT_FALSE(again.IsRunning());
}

// Records where in the frame each part runs.
class PhaseProbe : public Behaviour {
 public:
  // Has to be set before the first frame, since the callbacks use it without a null test.
  std::vector<std::string>* trace = nullptr;

 protected:
  void Update() override { trace->push_back("update"); }
  void LateUpdate() override { trace->push_back("late"); }
  void OnDestroy() override { trace->push_back("destroy"); }
};

Routine FrameParts(std::vector<std::string>& trace) {
  co_await NextFrame();
  trace.push_back("routine");
  co_await EndOfFrame();
  trace.push_back("end of frame");
}

// One step of 0.1 s with a fixed delta of 0.05 s gives the two fixed entries. The routine waits
// from frame 0, resumes after the updates of frame 1, and its end-of-frame wait still ends in that
// same frame. The object marked for destruction beforehand goes through all of it first.
TEST_F(RoutineTest, FrameRunsItsPartsInOrder) {
  Time::SetFixedDeltaTime(0.05f);
  FrameDriver& driver = FrameDriver::Instance();
  driver.earlyUpdate.Add([this] { trace.push_back("early"); });
  driver.fixedUpdate.Add([this] { trace.push_back("fixed"); });
  driver.update.Add([this] { trace.push_back("update handler"); });
  auto* probe = GameObject::Create("probe")->AddComponent<PhaseProbe>();
  probe->trace = &trace;
  StartRoutine(FrameParts(trace));
  Destroy(probe->gameObject());
  clock.Step(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"early", "fixed", "fixed", "update", "update handler", "routine", "late",
                                             "end of frame", "destroy"}));
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
}

// A refused scale leaves the old value of 1 in place. A negative step still counts as a frame but
// adds no time, and a Step called from inside a frame is logged without counting a second one.
TEST_F(RoutineTest, BadFrameInputIsRefused) {
  log::Capture capture;
  Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  clock.Step(-5.0f);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::frameCount(), 1);
  int nested = 0;
  FrameDriver::Instance().update.Add([&] {
    ++nested;
    FrameDriver::Instance().Step(1.0f);
  });
  clock.Step(0.1f);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_TRUE(capture.Contains("already inside a frame"));
}

}  // namespace
}  // namespace engine
