#pragma once
// What the reward icons and screens use of subsystems built above the main scene: the shiny
// sparkle of pet icons, the pet information screen, the item press tip, the gain-approach screen
// the rune button's view and the activities' reward entries. Each is installed by the modules layer; unset, the icon simply shows
// no sparkle, no tip and no rune details, and a press or click does nothing. Main thread only.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class UITexture;
}  // namespace engine
namespace pb {
class MsgRuneDataInfo;
class MsgActivityRewardItem;
}
class RewardItem;

struct RewardPorts : Singleton<RewardPorts> {
  // A sparkle overlay made under the parent (depth, width, height), started and stopped.
  std::function<engine::UITexture*(engine::GameObject*, std::int32_t, std::int32_t, std::int32_t)> createShiny;
  std::function<void(engine::UITexture*)> startShiny;
  std::function<void(engine::UITexture*)> stopShiny;
  // The pet information screen for a pet row and pet type (0 normal, 1 shiny).
  std::function<void(std::uint32_t petCfgId, std::uint32_t petType)> showPetInfo;
  // The item press tip for the record at a UI-root position, next to a sprite of that width.
  std::function<void(const RewardItem&, engine::Vector3 uiRootPos, std::int32_t width)> showItemPress;
  std::function<void()> hideItemPress;
  // Where an item can be obtained.
  std::function<void(std::uint32_t itemId)> showGainApproach;
  // Fills a rune button (the object named "RuneButton") with the rune; null clears it.
  std::function<void(engine::GameObject* runeButton, const pb::MsgRuneDataInfo* rune)> showRune;
  // The activities' reward entries (ActivityInfoMgr): the entry of a reward type and id, and the
  // first entry of a reward type; null when the activity or the entry is absent.
  std::function<const pb::MsgActivityRewardItem*(std::uint32_t atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId)>
      getAtyMsgRwdItem;
  std::function<const pb::MsgActivityRewardItem*(std::uint32_t atyType, std::uint32_t atyRwdType)> getMsgFirstAtyRwdItem;
};
