#pragma once
// The SDK framework's scene object: coming to life it adds the bridge's receiver to its own object,
// so that the native side's messages reach the bridge.
#include "engine/core/component.h"

class SdkFrameworkHost : public engine::Behaviour {
 protected:
  void Awake() override;
};
