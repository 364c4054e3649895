#pragma once
// The bridge's three roles: the platform access that carries an envelope to the native side, a
// handler waiting for the reply to one request, and a handler of one SDK-initiated message.
#include <cstdint>
#include <string>

namespace TirqSDKFrameWork {

class _ITirqSDKAccessInterface {
 public:
  virtual ~_ITirqSDKAccessInterface() = default;
  virtual void connectGameToSDK(const std::string& _jsonStr) = 0;
};

class _ITirqSDKCallbackDealer {
 public:
  virtual ~_ITirqSDKCallbackDealer() = default;
  virtual void onSuc(const std::string& data) = 0;
  virtual void onFail(std::int32_t errorCode, const std::string& data) = 0;
};

class _ITirqSDKToGameDealer {
 public:
  virtual ~_ITirqSDKToGameDealer() = default;
  virtual void sdkToGame(const std::string& data) = 0;
};

}  // namespace TirqSDKFrameWork
