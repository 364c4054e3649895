#pragma once
// The lock and discard buttons of a rune panel ("LockButton", "DiscardButton", each with its
// "NewSprite" mark shown while the rune is locked or marked). A click sends the switch for the
// rune last given to Refresh and keeps the button disabled until the lock answer (110015) comes;
// a discard of a locked rune is refused here with a hint and leaves the button usable. Built on
// the panel's object; without one it binds nothing. Main thread only.
#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "proto/rune.pb.h"

namespace engine {
class GameObject;
}

class RuneOperatorButtonGroup {
 public:
  explicit RuneOperatorButtonGroup(engine::GameObject* _parentGO);

  // The rune's place (group 0 for the bag, else the wearing pet) and the rune; the marks follow it.
  void Refresh(std::uint64_t _groupId, std::uint32_t _runeIndex, const pb::MsgRuneDataInfo& _rune);
  void OnLockClick();
  void OnDiscardClick();

 private:
  engine::ObjectRef<engine::GameObject> lockButton;
  engine::ObjectRef<engine::GameObject> lockEnabledSprite;
  engine::ObjectRef<engine::GameObject> discardButton;
  engine::ObjectRef<engine::GameObject> discardEnabledSprite;
  std::uint64_t groupId = 0;
  std::uint32_t runIndex = 0;
  std::optional<pb::MsgRuneDataInfo> runeData;
};
