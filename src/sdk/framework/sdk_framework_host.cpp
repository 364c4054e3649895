/*
 * Adds the message receiver to the host's own object on waking, unless one is already there.
 */
#include "sdk/framework/sdk_framework_host.h"

#include "engine/core/game_object.h"
#include "sdk/framework/tirq_sdk_receiver.h"

void SdkFrameworkHost::Awake() {
  engine::GameObject* go = gameObject();
  if (go->GetComponent<TirqSDKFrameWork::_TirqSDKReceiver>() == nullptr) {
    go->AddComponent<TirqSDKFrameWork::_TirqSDKReceiver>();
  }
}
