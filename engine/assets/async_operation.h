#pragma once
// Operations that finish over several frames (bundle opens, asset loads). The frame driver calls
// AsyncOperationQueue::AdvanceAll once per frame; each pending operation advances one step.
#include <cstddef>
#include <memory>

#include "engine/core/event.h"

namespace engine {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return done_; }
  // 0 to 1; exactly 1 once done.
  float progress() const { return progress_; }
  // One step; nothing once done.
  void Step() {
    if (!done_) Advance();
  }

  // Raised once, when the operation finishes.
  Event<> completed;

 protected:
  virtual void Advance() = 0;
  void SetProgress(float value) { progress_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
  void Finish();

 private:
  bool done_ = false;
  float progress_ = 0.0f;
};

class AsyncOperationQueue {
 public:
  // Keeps the operation alive and steps it every frame until it is done.
  static void Enqueue(std::shared_ptr<AsyncOperation> operation);
  // Steps every pending operation once, in the order they were queued, and drops finished ones.
  // Operations queued during the pass wait for the next frame.
  static void AdvanceAll();
  static std::size_t PendingCount();
};

}  // namespace engine
