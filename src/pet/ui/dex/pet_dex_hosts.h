#pragma once
// What the dex screen opens that is built elsewhere: the pet information screen of a species.
// Filled where the client is assembled; unset, the information button opens nothing.
#include <functional>

#include "core/loop/singleton.h"

class PetConfig;

class PetDexHosts : public Singleton<PetDexHosts> {
 public:
  // PetInfoUI.ShowUI: the species in its normal or shiny variant, without a dex button, the model
  // tinted white when caught.
  std::function<void(const PetConfig& petCfg, bool isShiny, bool isCatch)> showPetInfo;
};
