/*
 * Keeps the pending operations and steps them once per AdvanceAll. The queue is created on first
 * use and deleted by a cleanup recorded with InstanceRegistry.
 */
#include "engine/assets/async_operation.h"

#include <vector>

#include "engine/core/instance_registry.h"

namespace engine {
namespace {

struct QueueState {
  std::vector<std::shared_ptr<AsyncOperation>> pending;
};

QueueState*& StatePtr() {
  static QueueState* state = nullptr;
  return state;
}

QueueState& State() {
  QueueState*& state = StatePtr();
  if (state == nullptr) {
    state = new QueueState();
    InstanceRegistry::Record([] {
      delete StatePtr();
      StatePtr() = nullptr;
    });
  }
  return *state;
}

}  // namespace

void AsyncOperation::Finish() {
  if (done_) return;
  // State is set before the handlers run, so they see a finished operation, and a nested Finish
  // returns early.
  done_ = true;
  progress_ = 1.0f;
  completed.Invoke();
}

void AsyncOperationQueue::Enqueue(std::shared_ptr<AsyncOperation> operation) {
  if (operation && !operation->isDone()) State().pending.push_back(std::move(operation));
}

void AsyncOperationQueue::AdvanceAll() {
  std::vector<std::shared_ptr<AsyncOperation>> batch;
  // Handlers may call Enqueue during the pass; swapping the list out lets them append without
  // disturbing the loop. Unfinished operations then go ahead of the new ones.
  batch.swap(State().pending);
  std::vector<std::shared_ptr<AsyncOperation>> keep;
  for (auto& op : batch) {
    op->Step();
    if (!op->isDone()) keep.push_back(std::move(op));
  }
  auto& pending = State().pending;  // holds what completion handlers queued meanwhile
  keep.insert(keep.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
  pending = std::move(keep);
}

std::size_t AsyncOperationQueue::PendingCount() { return StatePtr() ? StatePtr()->pending.size() : 0; }

}  // namespace engine
