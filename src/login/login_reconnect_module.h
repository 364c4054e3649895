#pragma once
// One quiet reconnection to the same game server when the game connection drops outside login;
// none when the server said the account logged in elsewhere (the player is told, then sent back).
#include <array>
#include <cstdint>
#include <optional>

#include "core/loop/loop_ports.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "hotfix/adaptor/feature_interfaces/i_login_module.h"
#include "net/net_msg_action.h"

enum eLoginReconnectState : std::int32_t {
  eLRS_None = 0,
  eLRS_GateServConnecting = 1,
  eLRS_WaitingReconMsgRes = 2,
  eLRS_Success = 3,
};

class LoginReconnectModule : public ILoginModule, public ICheckCanWalk {
 public:
  static constexpr float kConnectTimeout = 6.0f;
  static constexpr float kAnswerTimeout = 10.0f;
  // Frames a given-up reconnection waits for its disconnect before going back to login itself.
  static constexpr std::int32_t kBackToLoginFrames = 2;

  Event<eLoginReconnectState> OnSwitchReconnStateAction;

  void Init() override;
  void Release() override;
  void Run() override;
  void Logout() override {
    HOTFIX_VOID(LoginReconnectModule, Logout);
  }

  bool IsReconnecting() const {
    HOTFIX_RET(LoginReconnectModule, IsReconnecting);
    return isReconnecting;
  }
  bool IsCanWalk() override {
    HOTFIX_RET(LoginReconnectModule, IsCanWalk);
    return !isReconnecting;
  }
  eLoginReconnectState GetReconState() const {
    HOTFIX_RET(LoginReconnectModule, GetReconState);
    return loginReconState;
  }

 private:
  bool isCanReconnect() const;
  void switchState(eLoginReconnectState state);
  void onDisconnectAction();
  void onConnectSuccEvent();
  void onGateServerReconnRes(NetMsgData data);
  void onEnterMainGameAction();
  // The game server ended this session for a login elsewhere: the link is closed and the player
  // told, without a reconnection, which would end the other one.
  void onAccountOtherPlaceLogin(NetMsgData data);
  void showLoggedInElsewhere();
  void pauseReconnect();

  bool isReconnecting = false;
  std::array<float, 4> reconStateTimeDict{};
  eLoginReconnectState loginReconState = eLRS_None;
  bool subscribedVask = false;
  bool loggedInElsewhere = false;
  std::optional<std::int32_t> backToLoginFrame;
};
