#pragma once
// The engine component through which the native side delivers its messages. Coming to life it
// has the SDK-initiated handlers registered and installs itself as the native side's target; once
// it is destroyed, messages for it are logged and dropped.
#include <string>

#include "engine/core/component.h"

namespace TirqSDKFrameWork {

class _TirqSDKReceiver : public engine::Behaviour {
 public:
  void connectSDKToGame(const std::string& msg);

 protected:
  void Awake() override;
};

}  // namespace TirqSDKFrameWork
