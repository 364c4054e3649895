#pragma once
// What the login screens need of subsystems that are not built here or that a test stands in for
// (the sound manager, the platform SDK's switch and login, the pending bundle update). Each is a
// slot the owner fills; an empty slot uses the client's own service, or, for the music, plays
// nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/singleton.h"

class LoginScreenHooks : public Singleton<LoginScreenHooks> {
 public:
  // Background music by name.
  std::function<void(const std::string&)> playMusic;
  // Whether the platform SDK is used; empty asks the SDK logic manager.
  std::function<bool()> isEnableSDK;
  // Starts the platform SDK's login; empty asks the SDK manager.
  std::function<void()> sdkLogin;
  // Reports the bytes of pending remote bundle updates; empty asks the bundle version manager.
  std::function<void(std::function<void(std::int64_t)>)> checkRemoteAssets;

  bool IsEnableSDK() const;
  void SDKLogin() const;
  void CheckRemoteAssets(std::function<void(std::int64_t)> onSize) const;
};
