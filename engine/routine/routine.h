#pragma once
// Routines: C++20 coroutines that span frames, resumed by the frame driver.
//
//   engine::Routine Blink(Widget* w) {
//     for (;;) { w->Toggle(); co_await engine::WaitSeconds(0.5f); }
//   }
//   engine::RoutineHandle h = engine::StartRoutine(Blink(w), owner);
//
// A Routine value does nothing until started: StartRoutine runs its body at once, up to its first
// wait. Waits resume in the routine phase of a frame (EndOfFrame in the end-of-frame phase) and
// never in the frame in which they began. A routine may co_await another Routine value directly
// (it runs at once as a nested call; its exception passes to the caller) or the handle of another
// started routine (resumes once that one has ended).
//
// A routine belongs to its owner (a component or game object): destroying the owner, or
// deactivating the owner's object, stops it. It is not stopped by disabling a behaviour. An
// exception escaping a routine is logged and ends that routine only. Stopping a routine destroys
// its frame, so its locals are destroyed and nothing after its current wait runs. A routine that
// stops itself (directly or through its owner) runs on to its next wait and ends there.
//
// Main thread only. After start-up the resume loop allocates nothing.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Object;
class Routine;

// Refers to a started routine; stays safe after the routine ends (IsRunning turns false).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Refers to a routine that was started (false for the empty handle a refused start returns).
  explicit operator bool() const { return generation_ != 0; }
  bool IsRunning() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Starts a routine owned by `owner` (null: owned by nobody, stopped only by its handle). Refused,
// with a log line and an empty handle, when the owner is destroyed or its object is inactive, or
// when the Routine is empty; the body then never runs.
RoutineHandle StartRoutine(Routine routine, Object* owner = nullptr);
// Stops a routine; nothing for an empty or finished handle.
void StopRoutine(RoutineHandle handle);
// Stops every routine owned by `owner`.
void StopRoutines(const Object* owner);
// Routines started and not yet ended.
std::size_t RunningRoutineCount();

namespace detail {
enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, GameTime, RealTime, Predicate, Routine };
struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  const std::function<bool()>* predicate = nullptr;
  RoutineHandle routine;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::uint32_t slot = 0;  // the started routine this frame runs under
    Handle parent;           // set while running nested under another Routine
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        Handle parent = h.promise().parent;
        if (parent) return parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }
  explicit operator bool() const { return static_cast<bool>(h_); }

  // Runs this routine nested in the awaiting one.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
      child.promise().parent = caller;
      child.promise().slot = caller.promise().slot;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{h_}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

namespace detail {
// Records the wait of the suspending routine with the scheduler; false when the routine must go
// on at once instead (a routine waiting for itself).
bool Suspend(Routine::Handle h, const WaitSpec& wait);

struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return Suspend(h, spec); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the routine phase of the next frame.
inline detail::WaitAwaiter NextFrame() {
  detail::WaitAwaiter w;
  w.spec.kind = detail::WaitKind::NextFrame;
  return w;
}
// Resumes at the end of this frame (or of the next one when already past it).
inline detail::WaitAwaiter EndOfFrame() {
  detail::WaitAwaiter w;
  w.spec.kind = detail::WaitKind::EndOfFrame;
  return w;
}
// Resumes once `seconds` of game time have passed (a time scale of 0 holds it; at least a frame).
detail::WaitAwaiter WaitSeconds(float seconds);
// The same in real time, unaffected by the time scale.
detail::WaitAwaiter WaitRealSeconds(float seconds);

// Resumes in the first routine phase in which the predicate answers true. The predicate is checked
// once per frame and is kept by the awaiter; an exception from it ends the routine.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) {
    detail::WaitSpec spec;
    spec.kind = detail::WaitKind::Predicate;
    spec.predicate = &predicate_;
    return detail::Suspend(h, spec);
  }
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
};

// Resumes once the other routine has ended (at once when it already has, or for an empty handle;
// a routine waiting for itself is refused with a log line and goes on at once).
struct WaitRoutine {
  RoutineHandle other;
  bool await_ready() const { return !other.IsRunning(); }
  bool await_suspend(Routine::Handle h) {
    detail::WaitSpec spec;
    spec.kind = detail::WaitKind::Routine;
    spec.routine = other;
    return detail::Suspend(h, spec);
  }
  void await_resume() const noexcept {}
};
inline WaitRoutine operator co_await(RoutineHandle other) { return WaitRoutine{other}; }

}  // namespace engine
