/*
 * Declares the module that takes the player from the login server to a game server. loginState
 * holds the current step, stamps record when a timed step began, and the constants are the limits
 * Run compares them with. Network, web and routine callbacks advance the state through the private
 * handlers, while outside code starts a connection, picks a server and connects to it through the
 * public methods.
 */
#pragma once
// The login state machine: login server address, login server, account login, game server
// choice, game server connection and verification, then the wait for the player's data.
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/routine/routine.h"
#include "hotfix/adaptor/feature_interfaces/i_login_module.h"
#include "net/net_msg_action.h"
#include "net/web/tirq_php_return.h"

// The numbers are not a strict sequence: an accepted stored token goes from eLS_LSConnecting to
// eLS_GSConnecting without eLS_PlatformLogin, and a refused verification leads back towards the
// login server.
enum eLoginState : std::int32_t {
  eLS_None = 0,
  eLS_WebLoginInfo = 1,
  eLS_LSConnecting = 2,
  eLS_PlatformLogin = 3,
  eLS_GSConnecting = 4,
  eLS_GTSVertifying = 5,
  eLS_WaitingPlayerInfo = 6,
  eLS_EnterGame = 7,
};

class LoginProcessModule : public ILoginModule {
 public:
  // Limits are in seconds and Run tests them with >, so a wait of exactly 10 s is still in time.
  static constexpr float kWebInfoTimeout = 10.0f;
  static constexpr float kLoginServerTimeout = 15.0f;
  static constexpr float kReconnectMin = 7.0f;
  static constexpr float kReconnectMax = 14.0f;
  static constexpr float kVerifyTimeout = 8.0f;
  static constexpr float kPlayerInfoTimeout = 13.0f;
  static constexpr float kServerListRetrySeconds = 1.0f;

  ~LoginProcessModule() override;

  Event<> OnPlatformLoginAction;
  Event<> OnSelectLoginGateServerAction;

  void Init() override;
  void Release() override;
  void Run() override;
  void Logout() override;

  void ConnenctLoginServer();
  void ConnectGateServer();
  // Only stores the choice and tells the listeners; ConnectGateServer opens the connection.
  void SetSelectGateServer(const TirqPHPReturn_GameServerInfoItem& item);
  const std::optional<TirqPHPReturn_GameServerInfoItem>& GetSelectGateServerInfo() const { return serverInfoItem; }
  bool IsConnectLoginServer() const;
  void switchLoginState(eLoginState state);
  void ShowMsgBox(const std::string& text, std::function<void()> onOk);

  eLoginState GetLoginState() const {
    HOTFIX_RET(LoginProcessModule, GetLoginState);
    return loginState;
  }
  const std::string& GetLoginServIp() const { return loginServIp; }
  std::uint32_t GetLoginServPort() const {
    HOTFIX_RET(LoginProcessModule, GetLoginServPort);
    return loginServPort;
  }
  bool IsInited() const {
    HOTFIX_RET(LoginProcessModule, IsInited);
    return isInited;
  }

 private:
  void onConnectSuccEvent();
  void onLoginInfoUpdateAction();
  void onLoginCheckSuccessAction();
  void onEnterMainGameAction();
  void onLoginCheckAccessToken(NetMsgData data);
  void onGateServerVerifyRes(NetMsgData data);
  void platformLogin();
  engine::Routine platformLoginCO();
  engine::Routine retryServerListCO();
  void requestPlayerServers();
  bool IsConnectedTo(const std::string& ip, std::int32_t port) const;

  // Empty until a server is selected; Logout keeps it.
  std::optional<TirqPHPReturn_GameServerInfoItem> serverInfoItem;
  // Set by the first usable address and not cleared by Logout; until then Run does nothing.
  bool isInited = false;
  // Last connection attempt or restart, from which the 7 to 14 s wait runs.
  float reconnectTime = 0.0f;
  float platformLoginReqTime = 0.0f;
  // For this stamp and the three below, 0 means not armed.
  float connectLoginServerReqTime = 0.0f;
  float webInfoReqTime = 0.0f;
  float sendVerifyTime = 0.0f;
  float waitingGSRetTime = 0.0f;
  // The login server's greeting (11000) came on the current connection to it.
  bool greeted = false;
  std::string loginServIp;
  std::uint32_t loginServPort = 0;
  eLoginState loginState = eLS_None;
  engine::RoutineHandle platformLoginHandle;
  engine::RoutineHandle retryHandle;
  // Web answers that arrive after Release find this gone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
