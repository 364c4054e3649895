#pragma once
// What the conversion screens need of subsystems built above them: the pet the pet screen shows
// (which single mode never offers), the reward screen, and the lottery manager's token
// conversion. The modules layer fills the slots; an empty slot answers no pet, shows nothing and
// sends nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

class PetConvertHosts : public Singleton<PetConvertHosts> {
 public:
  // The instance id of the pet at the pet screen's current container and index; 0 for none.
  std::function<std::uint64_t()> shownPetObjId;
  // RewardUI::ShowRewardUI (items, not at once, no completion callback).
  std::function<void(const std::vector<RewardItem>&)> showRewards;
  // LotteryMgr: sends 205005 (every token the player holds, into diamonds).
  std::function<void()> convertLotteryToken;
  // Raised by LotteryMgr with the diamonds of a finished token conversion.
  Event<std::uint32_t> onTokenConvertSuccess;
};
