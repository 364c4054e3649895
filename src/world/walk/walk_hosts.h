#pragma once
// What the walk manager needs of subsystems that are not part of the build yet: the local
// player object and its robot navigation (the player layer), auto-walk, the fatigue count, the
// actor avatar and the hint strip. Each is filled by its subsystem; until then there is no local player, no
// auto-walk, the fatigue counts as available and hints are only logged.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/singleton.h"
#include "engine/core/math.h"

class SceneObject;
namespace pb {
class MsgPlayerAvatarInfo;
}

class WalkHosts : public Singleton<WalkHosts> {
 public:
  // PlayerMgr.GetPlayerObject.
  std::function<SceneObject*()> getPlayerObject;
  // The local player's CheckAndUpdateRobotNavigate and IsRobotNavigateEnable.
  std::function<void()> checkAndUpdateRobotNavigate;
  std::function<bool()> isRobotNavigateEnable;
  // AutoWalkMgr: IsAutoWalk, and a walk in the current scene ending with the callback.
  std::function<bool()> isAutoWalk;
  std::function<void(engine::Vector3, std::function<void()>)> autoWalkInScene;
  // FatigueMgr.GetCurFatigueValue.
  std::function<std::uint32_t()> getCurFatigueValue;
  // ActorAvatar.Refresh of a player object's actor view.
  std::function<void(SceneObject&, const pb::MsgPlayerAvatarInfo&)> refreshAvatar;
  // HintsUI.ShowByMsgId.
  std::function<void(const std::string&)> showHintByMsgId;

  SceneObject* GetPlayerObject() const { return getPlayerObject ? getPlayerObject() : nullptr; }
};
