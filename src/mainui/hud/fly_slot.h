#pragma once
// The six height slots shared by the floating hints and the reward fly-out: a clone floats to
// (0, 300 - 60 x slot, 0); slots whose height is 125 or less appear in place. The clone plays its
// tweens from the start, deactivates when the longest one ends, then calls the action once.
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class TweenPosition;
}  // namespace engine

namespace FlySlot {

constexpr float kShowInterval = 0.35f;
constexpr float kResetIndexSeconds = 2.5f;
constexpr std::uint32_t kLastSlot = 5;

// The slot after this one: 0 to 5, then 0 again.
constexpr std::uint32_t Next(std::uint32_t _index) { return _index + 1 > kLastSlot ? 0 : _index + 1; }

// Plays the clone into the slot; the action runs after a frame's delay when the clone has gone.
void Play(engine::GameObject* _root, engine::TweenPosition* _tweenPos, std::uint32_t _slot, std::function<void()> _onFinished);

}  // namespace FlySlot
