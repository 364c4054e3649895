#pragma once
// What the dex screens reach that is built elsewhere: the pet information screen of a species, and
// the share screen's capture and close for the new-pet share card. Filled where the client is
// assembled; an unset member does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"

#include "core/loop/singleton.h"

class PetConfig;

class PetDexHosts : public Singleton<PetDexHosts> {
 public:
  // PetInfoUI.ShowUI: the species in its normal or shiny variant, without a dex button, the model
  // tinted white when caught.
  std::function<void(const PetConfig& petCfg, bool isShiny, bool isCatch)> showPetInfo;
  // ShareMgr.CaptureScreen: the picture's path reported once saved; an offset in pixels from the
  // screen's centre; a width and height in pixels.
  std::function<void(std::function<void(const std::string& path)> onSaved, engine::Vector2 offset, std::int32_t width,
                     std::int32_t height)>
      captureScreen;
  // Hides the share screen (Share2UI).
  std::function<void()> hideShareScreen;
};
