#pragma once
// Client versions and the login server's version verdict.
#include <cstdint>
#include <string_view>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/login.pb.h"

// The verdict as the servers send it; any 32-bit value may arrive.
enum LoginVersionError : std::int32_t {
  LoginVersionError_None = 0,
  LoginVersionError_BigVersionError = 1,
  LoginVersionError_SmallVersionError = 2,
  LoginVersionError_BugVersionError = 3,
  LoginVersionError_OtherError = 4,
  LoginVersionError_Unknown = 5,
};

class GameVersionParseInfo {
 public:
  std::uint32_t bigVersion = 0;
  std::uint32_t smallVersion = 0;
  std::uint32_t bugVersion = 0;

  // Exactly three dot-separated decimal parts that fit 32 bits; anything else is 0.0.0.
  static GameVersionParseInfo Parse(std::string_view text);
  bool IsEqual(const GameVersionParseInfo* other) const;
};

// How far `clientVersion` is behind `newClientVersion`: parts compare from the left and the first
// difference decides (a newer client is None).
LoginVersionError CompareGameVersion(std::string_view newClientVersion, std::string_view clientVersion);

class LoginVersionMgr : public Singleton<LoginVersionMgr>, public IGameModule {
 public:
  Event<> OnVersionCheckFinishedAction;
  Event<LoginVersionError, const pb::ClientToLoginServerCheckVersionRes&> OnVersionAction;

  void Init() override;
  void Release() override;
  void Run() override {}

 private:
  void onConnectSuccEvent() {}
  void onCheckVersionRes(NetMsgData data);
};
