/*
 * Sends a cloned widget to one of several heights and reports when its tweens have ended. The end
 * point is set and the tweens are reset at once, while the playing waits for a delayed frame
 * action. The object is held by reference across that delay and checked again before each use.
 */
#include "mainui/hud/fly_slot.h"

#include "core/services/co_delegator.h"
#include "core/util/presentation_tools.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_tween.h"

namespace {
constexpr float kTopSlotY = 300.0f;
constexpr float kSlotStep = 60.0f;
constexpr float kInPlaceY = 125.0f;
}  // namespace

void FlySlot::Play(engine::GameObject* _root, engine::TweenPosition* _tweenPos, std::uint32_t _slot,
                   std::function<void()> _onFinished) {
  if (_root == nullptr) return;
  const float y = kTopSlotY - kSlotStep * static_cast<float>(_slot);
  if (_tweenPos != nullptr) {
    _tweenPos->to = engine::Vector3(0.0f, y, 0.0f);
    // Slot 2 ends at 300 - 120 = 180 and floats in; slot 3 ends at 120, so it starts where it
    // ends.
    if (y <= kInPlaceY) {
      _tweenPos->from = engine::Vector3(0.0f, y, 0.0f);
      _root->transform()->SetLocalPosition(_tweenPos->from);
    }
  }
  TweenTool::ResetGameObjectTween(_root, false);
  engine::ObjectRef<engine::GameObject> ref = _root;
  CoDelegator::DelayFrameAction([ref, onFinished = std::move(_onFinished)]() mutable {
    engine::GameObject* go = ref.Get();
    // If the clone is destroyed during the delay, nothing plays and the caller's action is not
    // called.
    if (go == nullptr) return;
    // The finish handler is attached before playing starts, so even a very short tween reports its
    // end.
    TweenTool::SetOnFinished(
        go,
        [ref, onFinished] {
          if (engine::GameObject* g = ref.Get()) g->SetActive(false);
          if (onFinished) onFinished();
        },
        false);
    TweenTool::PlayGameObjectTween(go, true, false);
    go->SetActive(true);
  });
}
