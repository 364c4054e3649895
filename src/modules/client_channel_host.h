#pragma once
// The channel implementations' view of the client: the login road's connection and game-server
// login, the message table, the common message boxes, the login-choice screen and the chosen
// server. Installed with the other client ports; the headless defaults of the SDK bridge answer
// until then.
#include "sdk/channel/sdk_channel_host.h"

class ClientChannelHost final : public PlovFramework::ISDKChannelHost {
 public:
  bool IsConnectLoginServer() const override;
  std::string GetMsgByMsgId(const std::string& msgId) const override;
  void ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) override;
  void QuitApplication() override;
  void ReqLoginVerify(std::int32_t loginType, const std::string& token, const std::string& channelAccountId,
                      const std::optional<std::string>& extValue, VerifyCallback callback) override;
  void SDKPHPLoginReq(const std::string& token, const std::string& extraParams) override;
  void ShowMessageBoxYesNo(const std::string& content, std::function<void()> yes, std::function<void()> no) override;
  std::string GetConfigMessage(const std::string& key) const override;
  std::optional<TirqPHPReturn_GameServerInfoItem> GetSelectGateServerInfo() const override;
  bool IsVaskEdition() const override;
  // The player's guild for the role report, from the guild script.
  PlovFramework::SDKChannelConsortiaInfo GetConsortiaInfo() const override;
  void RaiseSDKLoginSuccess() override;
  void ShowSelectLoginUI() override;
  std::string GetChannelPayNotifyUrl() const override;
  void ReqNuskOrderNotify(const std::string& gameOrder, const std::string& channelOrderNo) override;
};
