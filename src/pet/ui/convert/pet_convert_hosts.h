#pragma once
// What the conversion screens need of subsystems built above them: the pet the pet screen shows
// (which single mode never offers) and the reward screen. The modules layer fills the slots; an
// empty slot answers no pet and shows nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"

class PetConvertHosts : public Singleton<PetConvertHosts> {
 public:
  // The instance id of the pet at the pet screen's current container and index; 0 for none.
  std::function<std::uint64_t()> shownPetObjId;
  // RewardUI::ShowRewardUI (items, not at once, no completion callback).
  std::function<void(const std::vector<RewardItem>&)> showRewards;
};
