#pragma once
// The game's Android activity, for calls into the game's Android side. Headless, the activity is
// the native stand-in.
#include "engine/native/native_sdk.h"

class AndroidFacade {
 public:
  static engine::NativeSdk& GetAndroidJaveObject() { return engine::NativeSdk::Instance(); }
};
