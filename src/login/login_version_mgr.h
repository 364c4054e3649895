#pragma once
// Client versions and the login server's version verdict.
#include <cstdint>
#include <string_view>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "net/net_msg_action.h"
#include "proto/login.pb.h"

// The verdict as the servers send it (any 32-bit value may arrive); one type with the start-up
// version check, so one screen can take both verdicts.
inline constexpr LoginVersionError LoginVersionError_None = LoginVersionError::None;
inline constexpr LoginVersionError LoginVersionError_BigVersionError = LoginVersionError::Big;
inline constexpr LoginVersionError LoginVersionError_SmallVersionError = LoginVersionError::Small;
inline constexpr LoginVersionError LoginVersionError_BugVersionError = LoginVersionError::Bug;
inline constexpr LoginVersionError LoginVersionError_OtherError = LoginVersionError::OtherError;
inline constexpr LoginVersionError LoginVersionError_Unknown = LoginVersionError::Unknown;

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
  void Run() override {
    HOTFIX_VOID(LoginVersionMgr, Run);
  }

 private:
  void onConnectSuccEvent() {}
  void onCheckVersionRes(NetMsgData data);
};
