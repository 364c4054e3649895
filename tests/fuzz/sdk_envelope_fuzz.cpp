// Envelopes from the native side: any text handed to the game's receive path is routed or refused
// with a log line; nothing escapes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/instance_registry.h"
#include "fuzz_support.h"
#include "sdk/framework/tirq_sdk_access_mgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    TirqSDKFrameWork::_TirqSDKAccessMgr access;
    access.connectSDKToGame(std::string(reinterpret_cast<const char*>(data), size));
  }
  engine::InstanceRegistry::ResetAll();
  return 0;
}
