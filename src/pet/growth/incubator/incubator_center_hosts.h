#pragma once
// The two screens the incubator centre leads to, which belong to other layers: the egg choice of
// the pet layer and the incubator purchase of the shop layer. Each is filled by its layer; until
// then the press is logged and nothing opens.
#include <functional>

#include "core/loop/singleton.h"

class IncubatorCenterHosts : public Singleton<IncubatorCenterHosts> {
 public:
  // SelectIncubatorEggUI, for the free incubator of that number.
  std::function<void(int)> openSelectIncubatorEgg;
  // BuyIncubatorUI, for the locked incubator of that number.
  std::function<void(int)> openBuyIncubator;
};
