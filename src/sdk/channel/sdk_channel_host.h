#pragma once
// What the channel implementations need from the login, dialog and backend subsystems above the
// SDK bridge. Those install a host here; until then the headless defaults answer: not connected,
// message keys as their own text, boxes that never open, and a login check that never answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/web/tirq_php_return.h"

namespace PlovFramework {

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
};

class SDKChannelHost : public Singleton<SDKChannelHost> {
 public:
  SDKChannelHost();
  ~SDKChannelHost() override;

  // Null restores the defaults. An installed host must outlive its installation.
  void SetHost(ISDKChannelHost* host);
  ISDKChannelHost& Host() const { return *host; }

  // Raised by the login-info module when the game server accepts the login check.
  Event<> OnLoginCheckSuccessAction;

 private:
  std::unique_ptr<ISDKChannelHost> defaults;
  ISDKChannelHost* host;
};

}  // namespace PlovFramework
