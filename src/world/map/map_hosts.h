#pragma once
// What the maps need of subsystems built above or beside them: whether a function is unlocked
// (the map function gates the mini-map) and the reward preview the collection's reward button
// shows while held. Each is filled by its subsystem; unset, every function counts as unlocked and
// the preview is only logged. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "engine/core/math.h"

class MapHosts : public Singleton<MapHosts> {
 public:
  // FunctionUnlockMgr: the function token (eFunctionTokenType number) is unlocked.
  std::function<bool(std::int32_t)> isFunctionOpen;
  // The reward preview screen: shows the list at a UI-root position with a width, or hides it.
  std::function<void(const std::vector<RewardItem>&, engine::Vector3, float)> showRewardPreview;
  std::function<void()> hideRewardPreview;

  bool IsFunctionOpen(std::int32_t _type) const { return !isFunctionOpen || isFunctionOpen(_type); }
};
