#pragma once
// What the channel implementations need from the login, dialog and backend subsystems above the
// SDK bridge. Those install a host here; until then the headless defaults answer: not connected,
// message keys as their own text, boxes that never open; backend requests go to the backend.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/web/tirq_php_return.h"

namespace PlovFramework {

// The login-choice screen's providers.
enum eSelectLoginType : std::int32_t {
  eSLT_Google = 0,
  eSLT_Facebook = 1,
  eSLT_Apple = 2,
  eSLT_Guest = 3,
};

// What the function-JSON channels send of the player with pay requests and role reports.
struct SDKChannelPlayerData {
  std::uint64_t id = 0;
  std::uint32_t level = 0;
  std::string name;
  std::int64_t diamonds = 0;
  std::int32_t vipLevel = 0;
  std::int64_t fightPower = 0;
  float totalPay = 0.0f;
  std::int64_t createRoleTime = 0;
  std::int32_t roleType = 0;  // 0 none, 1 male, 2 female
  std::uint32_t serverTimestamp = 0;
};

// The player's guild, from the hot-loaded guild code.
struct SDKChannelConsortiaInfo {
  bool joined = false;
  std::uint64_t consortiaId = 0;
  std::string consortiaName;
  std::uint32_t duty = 0;
  std::string dutyString;
};

class ISDKChannelHost {
 public:
  using VerifyCallback = std::function<void(TirqSDKEnumLoginVerifyCallBackType, const TirqPHPReturn_SDKLoginVerify&)>;

  virtual ~ISDKChannelHost() = default;
  // Whether the client holds its connection to the login server.
  virtual bool IsConnectLoginServer() const = 0;
  // The message table's text of a key.
  virtual std::string GetMsgByMsgId(const std::string& msgId) const = 0;
  virtual void ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) = 0;
  virtual void QuitApplication() = 0;
  // The backend's SDK login check.
  virtual void ReqLoginVerify(std::int32_t loginType, const std::string& token, const std::string& channelAccountId,
                              const std::optional<std::string>& extValue, VerifyCallback callback) = 0;
  // The game-server login with the backend's token.
  virtual void SDKPHPLoginReq(const std::string& token, const std::string& extraParams) = 0;

  // The function-JSON channels' needs; the headless answers drop what depends on a login.
  virtual void ShowMessageBoxYesNo(const std::string& content, std::function<void()> yes, std::function<void()> no);
  // The configuration message table's text of a key.
  virtual std::string GetConfigMessage(const std::string& key) const {
    HOTFIX_RET(ISDKChannelHost, GetConfigMessage, key);
    return key;
  }
  // The gate server the player picked; none before a pick.
  virtual std::optional<TirqPHPReturn_GameServerInfoItem> GetSelectGateServerInfo() const {
    return std::nullopt;
  }
  virtual SDKChannelPlayerData GetPlayerData() const {
    HOTFIX_RET(ISDKChannelHost, GetPlayerData);
    return {};
  }
  virtual SDKChannelConsortiaInfo GetConsortiaInfo() const {
    HOTFIX_RET(ISDKChannelHost, GetConsortiaInfo);
    return {};
  }
  virtual bool IsVaskEdition() const {
    HOTFIX_RET(ISDKChannelHost, IsVaskEdition);
    return false;
  }
  // The login manager's SDK-login-success event.
  virtual void RaiseSDKLoginSuccess() {
    HOTFIX_VOID(ISDKChannelHost, RaiseSDKLoginSuccess);
  }
  // Shows the login-choice screen, whose choices are raised on OnClickLoginAction.
  virtual void ShowSelectLoginUI() {
    HOTFIX_VOID(ISDKChannelHost, ShowSelectLoginUI);
  }
  // The backend's channel pay notification address.
  virtual std::string GetChannelPayNotifyUrl() const {
    HOTFIX_RET(ISDKChannelHost, GetChannelPayNotifyUrl);
    return {};
  }
  // The channel order notice to the backend.
  virtual void ReqNuskOrderNotify(const std::string& gameOrder, const std::string& channelOrderNo);
};

class SDKChannelHost : public Singleton<SDKChannelHost> {
 public:
  SDKChannelHost();
  ~SDKChannelHost() override;

  // Null restores the defaults. An installed host must outlive its installation.
  void SetHost(ISDKChannelHost* host);
  ISDKChannelHost& Host() const { return *host; }
  bool IsInstalled() const { return host != defaults.get(); }

  // Raised by the login-info module when the game server accepts the login check.
  Event<> OnLoginCheckSuccessAction;
  // Raised by the login-choice screen with the provider the player picked.
  Event<eSelectLoginType> OnClickLoginAction;

 private:
  std::unique_ptr<ISDKChannelHost> defaults;
  ISDKChannelHost* host;
};

}  // namespace PlovFramework
