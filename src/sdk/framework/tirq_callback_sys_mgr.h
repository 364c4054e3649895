#pragma once
// One-text callbacks waiting under a serial, by the rules of the reply registry.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/framework/tirq_serial_registry.h"

namespace TirqSDKFrameWork {

class _TirqCallbackSysMgr {
 public:
  using Callback = std::function<void(const std::string&)>;
  std::int32_t regCallback(Callback callback);
  std::optional<Callback> popCallbackDealer(std::int32_t serial);

 private:
  TirqSerialRegistry<Callback> _m_registry;
};

}  // namespace TirqSDKFrameWork
