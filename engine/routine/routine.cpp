/*
 * Runs started coroutines from a table of reusable slots, each identified by an index and a
 * generation number. Start resumes a body at once; at a wait, Suspend stores the wait in the slot
 * and queues an entry, and the frame driver's hooks later go through the queues and resume what is
 * ready. Return, exception and stop all end in Finish, which frees the slot before it destroys the
 * coroutine frame. User code runs inside these steps and may start or stop routines, so a slot
 * reference has to be fetched again after such a call.
 */
#include "engine/routine/routine.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"

namespace engine {

namespace detail {
struct RoutineOwnership {
  static std::shared_ptr<Lifeline> Life(const Object* o) { return o->life_; }
  static void Adjust(Object* o, bool add) {
    if (add) {
      ++o->routinesOwned_;
    } else {
      --o->routinesOwned_;
    }
  }
};
}  // namespace detail

class RoutineScheduler {
 public:
  // Null until Instance has created the scheduler and again after its clean-up, so stopping or
  // querying does not create one.
  static RoutineScheduler* Current() { return current_; }
  static RoutineScheduler& Instance();
  ~RoutineScheduler();

  RoutineHandle Start(Routine routine, Object* owner);
  void Stop(RoutineHandle h);
  void StopOwnedBy(const Object* owner);
  bool IsRunning(RoutineHandle h) const {
    return h.slot_ < slots_.size() && slots_[h.slot_].active && slots_[h.slot_].generation == h.generation_;
  }
  bool Suspend(Routine::Handle h, const detail::WaitSpec& wait);
  void RunFramePhase();
  void RunEndOfFramePhase();
  std::size_t running() const { return running_; }

 private:
  struct Slot {
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine, where the next resume goes
    std::shared_ptr<detail::Lifeline> owner;
    const Object* ownerPtr = nullptr;
    detail::WaitSpec wait;
    std::uint32_t generation = 0;
    bool active = false;
    bool running = false;
    bool stopRequested = false;
  };
  // Stopping a routine does not search the queues for its entry. The entry stays behind and is
  // dropped once its generation no longer matches the slot's.
  struct Entry {
    std::uint32_t slot;
    std::uint32_t generation;
    std::int32_t frame;  // frame in which the wait began
  };

  void Resume(std::uint32_t slot);
  void Finish(std::uint32_t slot);
  bool Ready(const Entry& e, Slot& s);

  static inline RoutineScheduler* current_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Entry> frameWaits_;
  std::vector<Entry> processing_;
  std::vector<Entry> endWaits_;
  std::vector<Entry> processingEnd_;
  std::size_t running_ = 0;
};

namespace {
void FramePhaseHook() {
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->RunFramePhase();
}
void EndOfFrameHook() {
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->RunEndOfFramePhase();
}
void StopOwnedHook(const Object* owner) {
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopOwnedBy(owner);
}

void LogException(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    ELOG_ERROR("routine ended by an exception: {}", ex.what());
  } catch (...) {
    ELOG_ERROR("routine ended by an unknown exception");
  }
}

// For an owner that is neither a game object nor a component the result is null, and Start then
// skips the active check.
const GameObject* ObjectOf(const Object* o) {
  if (auto* go = dynamic_cast<const GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject();
  return nullptr;
}
}  // namespace

RoutineScheduler& RoutineScheduler::Instance() {
  if (current_ == nullptr) [[unlikely]] {
    current_ = new RoutineScheduler();
    FrameDriver::routinePhase = &FramePhaseHook;
    FrameDriver::endOfFramePhase = &EndOfFrameHook;
    detail::stopOwnedRoutines = &StopOwnedHook;
    // The hooks stay installed after this clean-up, which is why they test Current for null.
    // current_ is cleared after the delete, so destructors of routine locals can still reach the
    // scheduler while it ends its routines.
    InstanceRegistry::Record([] {
      RoutineScheduler* old = current_;
      delete old;
      current_ = nullptr;
    });
  }
  return *current_;
}

RoutineScheduler::~RoutineScheduler() {
  // Destroying a frame runs its locals' destructors, which may stop other routines.
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].active) Finish(i);
  }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Object* owner) {
  if (!routine.h_) {
    ELOG_ERROR("StartRoutine refused: empty routine");
    return {};
  }
  if (owner != nullptr) {
    if (owner->IsDestroyed()) {
      ELOG_ERROR("StartRoutine refused: the owner is destroyed");
      return {};
    }
    const GameObject* go = ObjectOf(owner);
    if (go != nullptr && !go->activeInHierarchy()) {
      ELOG_ERROR("StartRoutine refused: '{}' is inactive", go->name());
      return {};
    }
  }
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[index];
  // Generation 0 marks an empty handle, so a wrap skips to 1. Start and Finish both raise it: a
  // new slot has 1 at its first start, 2 after its end and 3 at the next start, so the first
  // handle no longer matches.
  if (++s.generation == 0) s.generation = 1;
  // The slot takes the frame over; left in the parameter, it would be destroyed by ~Routine on
  // return. On the refusals above, that same destructor frees the frame whose body never ran.
  s.root = s.leaf = std::exchange(routine.h_, {});
  s.root.promise().slot = index;
  s.active = true;
  s.stopRequested = false;
  s.ownerPtr = owner;
  if (owner != nullptr) {
    s.owner = detail::RoutineOwnership::Life(owner);
    detail::RoutineOwnership::Adjust(owner, true);
  }
  ++running_;
  // Built before Resume, because the body may already end in its first run, and a start made by
  // the body may grow slots_ and leave s dangling.
  const RoutineHandle handle(index, s.generation);
  Resume(index);
  return handle;
}

// Runs the innermost frame up to its next wait or its end. When a nested child ends, its final
// awaiter hands control to the parent within the same resume() call, so the test afterwards looks
// at root and not at leaf.
void RoutineScheduler::Resume(std::uint32_t slot) {
  Routine::Handle leaf;
  {
    Slot& s = slots_[slot];
    s.running = true;
    s.wait.kind = detail::WaitKind::None;
    leaf = s.leaf;
  }
  leaf.resume();
  Slot& s = slots_[slot];  // the vector may have grown meanwhile
  s.running = false;
  if (s.root.done() || s.stopRequested) Finish(slot);
}

// Everything needed later is moved out of the slot first, because root.destroy() runs the
// destructors of locals, and these may start a routine that takes this very slot or grows the
// vector. A child awaited as a temporary lives in its parent's frame and goes with it.
void RoutineScheduler::Finish(std::uint32_t slot) {
  Slot& s = slots_[slot];
  Routine::Handle root = std::exchange(s.root, {});
  std::shared_ptr<detail::Lifeline> owner = std::move(s.owner);
  s.leaf = {};
  s.ownerPtr = nullptr;
  s.wait = {};
  s.active = false;
  s.running = false;
  s.stopRequested = false;
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(slot);
  --running_;
  // The owner may be gone by now, so its count is lowered only while the lifeline still names an
  // object.
  if (owner != nullptr && owner->object != nullptr) detail::RoutineOwnership::Adjust(owner->object, false);
  root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (!IsRunning(h)) return;
  Slot& s = slots_[h.slot_];
  if (s.running) {
    s.stopRequested = true;  // ends at its next wait; its frame is on the stack now
  } else {
    Finish(h.slot_);
  }
}

void RoutineScheduler::StopOwnedBy(const Object* owner) {
  // An index survives a stop whose destructors grow slots_; an iterator would not.
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].active && slots_[i].ownerPtr == owner) Stop(RoutineHandle(i, slots_[i].generation));
  }
}

bool RoutineScheduler::Suspend(Routine::Handle h, const detail::WaitSpec& wait) {
  const std::uint32_t index = h.promise().slot;
  Slot& s = slots_[index];
  // A nested routine carries the slot of its root, so waiting for the root's handle from inside a
  // child is caught here as well.
  if (wait.kind == detail::WaitKind::Routine && wait.routine == RoutineHandle(index, s.generation)) {
    ELOG_ERROR("a routine cannot wait for itself; going on at once");
    return false;
  }
  s.leaf = h;
  s.wait = wait;
  // The wait arrives as a length and becomes a deadline here: 2 s begun at time 3 is over once the
  // clock shows 5 or more.
  if (wait.kind == detail::WaitKind::GameTime) s.wait.until = Time::timeAsDouble() + wait.until;
  if (wait.kind == detail::WaitKind::RealTime) s.wait.until = Time::realtimeAsDouble() + wait.until;
  const Entry e{index, s.generation, Time::frameCount()};
  if (wait.kind == detail::WaitKind::EndOfFrame) {
    endWaits_.push_back(e);
  } else {
    frameWaits_.push_back(e);
  }
  return true;
}

bool RoutineScheduler::Ready(const Entry& e, Slot& s) {
  // A routine started during the update of frame 4 is already queued when the routine phase of
  // frame 4 runs. This test holds it until frame 5, even if its predicate is true or its wait is 0
  // s.
  if (e.frame == Time::frameCount()) return false;
  switch (s.wait.kind) {
    case detail::WaitKind::NextFrame:
      return true;
    case detail::WaitKind::GameTime:
      return Time::timeAsDouble() >= s.wait.until;
    case detail::WaitKind::RealTime:
      return Time::realtimeAsDouble() >= s.wait.until;
    case detail::WaitKind::Predicate:
      // The predicate sits in the awaiter inside the suspended frame. The pointer is good here
      // because the caller has matched the generation, so that frame still exists.
      return (*s.wait.predicate)();
    case detail::WaitKind::Routine:
      return !IsRunning(s.wait.routine);
    case detail::WaitKind::None:
    case detail::WaitKind::EndOfFrame:
      break;
  }
  return false;
}

// Swapping the queue out means a routine resumed here can queue its next wait without being
// visited twice in one pass, and both vectors keep their capacity. Entries that are not ready go
// back with their old frame number.
void RoutineScheduler::RunFramePhase() {
  processing_.clear();
  processing_.swap(frameWaits_);
  for (std::size_t i = 0; i < processing_.size(); ++i) {
    const Entry e = processing_[i];
    Slot& s = slots_[e.slot];
    if (!s.active || s.generation != e.generation) continue;  // stopped meanwhile
    bool ready;
    try {
      ready = Ready(e, s);
    } catch (...) {
      LogException(std::current_exception());
      // The body is not resumed, so it cannot catch what its predicate threw.
      Finish(e.slot);
      continue;
    }
    if (ready) {
      Resume(e.slot);
    } else {
      frameWaits_.push_back(e);
    }
  }
  processing_.clear();
}

// There is no frame test here: a wait begun earlier in this frame ends in this pass, while one
// begun during the pass lands in the emptied endWaits_ and ends a frame later.
void RoutineScheduler::RunEndOfFramePhase() {
  processingEnd_.clear();
  processingEnd_.swap(endWaits_);
  for (std::size_t i = 0; i < processingEnd_.size(); ++i) {
    const Entry e = processingEnd_[i];
    const Slot& s = slots_[e.slot];
    if (s.active && s.generation == e.generation) Resume(e.slot);
  }
  processingEnd_.clear();
}

// Returning normally sends the coroutine on to its final suspend point, so a root that threw
// counts as done and Resume finishes it.
void Routine::promise_type::unhandled_exception() {
  if (parent) {
    error = std::current_exception();  // the awaiting routine rethrows it
  } else {
    LogException(std::current_exception());
  }
}

bool RoutineHandle::IsRunning() const {
  const RoutineScheduler* s = RoutineScheduler::Current();
  return s != nullptr && s->IsRunning(*this);
}

RoutineHandle StartRoutine(Routine routine, Object* owner) {
  return RoutineScheduler::Instance().Start(std::move(routine), owner);
}

void StopRoutine(RoutineHandle handle) {
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->Stop(handle);
}

void StopRoutines(const Object* owner) {
  if (RoutineScheduler* s = RoutineScheduler::Current()) s->StopOwnedBy(owner);
}

std::size_t RunningRoutineCount() {
  const RoutineScheduler* s = RoutineScheduler::Current();
  return s != nullptr ? s->running() : 0;
}

namespace detail {
bool Suspend(Routine::Handle h, const WaitSpec& wait) { return RoutineScheduler::Instance().Suspend(h, wait); }
}  // namespace detail

detail::WaitAwaiter WaitSeconds(float seconds) {
  detail::WaitSpec spec;
  spec.kind = detail::WaitKind::GameTime;
  // Negative, infinite and NaN lengths become 0, which still waits for a later frame because of
  // the frame test in Ready.
  spec.until = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  return {spec};
}

detail::WaitAwaiter WaitRealSeconds(float seconds) {
  detail::WaitSpec spec;
  spec.kind = detail::WaitKind::RealTime;
  spec.until = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  return {spec};
}

}  // namespace engine
