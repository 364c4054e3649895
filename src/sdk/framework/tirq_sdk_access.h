#pragma once
// Per-platform carriers of the request envelope to the native side.
#include <string>

#include "sdk/framework/tirq_sdk_interfaces.h"

namespace TirqSDKFrameWork {

// Hands the envelope to the Android activity's connectGameToSDK (here the engine's native side).
// A failure of that call reaches the sender.
class _TirqAndroidSDKAccess final : public _ITirqSDKAccessInterface {
 public:
  void connectGameToSDK(const std::string& _jsonStr) override;
};

// No native bridge on iOS builds: the text is checked and goes nowhere.
class _TirqIOSSDKAccess final : public _ITirqSDKAccessInterface {
 public:
  void connectGameToSDK(const std::string& _jsonStr) override;
};

class _TirqEditorSDKAccess final : public _ITirqSDKAccessInterface {
 public:
  void connectGameToSDK(const std::string&) override {}
};

}  // namespace TirqSDKFrameWork
