#pragma once
// What the NPC battles read of the features above them (quests, stamina, VIP, gyms, the sweep
// result screen, the currency held), filled where the client is assembled. An empty slot gives
// the stand-in named beside it. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"

class NpcFightPorts : public Singleton<NpcFightPorts> {
 public:
  // Empty: no quest is finished.
  std::function<bool(std::uint32_t questId)> isMainQuestFinished;
  // Whether the player's record of the target's quest holds the target finished; none without a
  // record of that quest. Empty: none.
  std::function<std::optional<bool>(std::uint32_t questId, std::uint32_t targetId)> isQuestTargetFinished;
  // The stamina held and spent today. Empty: enough, none spent.
  std::function<std::uint32_t()> curPower;
  std::function<void()> showBuyPower;
  // The current VIP level. Empty: 0.
  std::function<std::uint32_t()> vipLevel;
  // Offers a VIP upgrade for more elite attempts; false when no box was shown. Empty: none shown.
  std::function<bool(std::uint32_t curAllowance, std::uint32_t maxAllowance, std::function<void()> onYes)> showVipMsgBox;
  std::function<void()> closeWorldNpc;
  // The diamonds held. Empty: none.
  std::function<std::uint64_t()> diamonds;
  // Whether the player stands inside the gym of a gym scene. Empty: not.
  std::function<bool()> isInGym;
  // Opens the sweep result with one reward list per battle; the confirm runs onAgain.
  std::function<void(const std::vector<std::vector<RewardItem>>& rewards, std::function<void()> onAgain)> showSweepResult;

  std::uint32_t CurPower() const { return curPower ? curPower() : UINT32_MAX; }
  std::uint32_t VipLevel() const { return vipLevel ? vipLevel() : 0u; }
  bool IsInGym() const { return isInGym && isInGym(); }
  std::uint64_t Diamonds() const { return diamonds ? diamonds() : 0u; }
};
