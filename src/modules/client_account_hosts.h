#pragma once
// The account and player as the SDK logic, the request layer and the game data centre read them
// in the assembled client: the login modules' account and chosen server, the game data centre's
// snapshot of the role (fed by the world entry) and its client record, and the game-side steps of
// a logout. Installed with the other client hosts.
#include "boot/data/game_data_center.h"
#include "net/web/web_req_services.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

class ClientSDKLogicHost final : public TirqSDKFrameWork::ITirqSDKLogicHost {
 public:
  std::optional<TirqSDKFrameWork::TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const override;
  void ReqGameOrderId(std::uint32_t productType, std::uint32_t productId, const std::optional<std::string>& extValue,
                      OrderIdCallback callback) override;
  // The record of the logged-in account, refreshed from the game data centre on each call; null
  // until the login server has named the account.
  TirqSDKFrameWork::TirqSDKAccountInfo* GetAccountInfo() override;
  const ClientDataInfo* GetClientInfo() const override;
  void SetVersionChannelId(std::int32_t channelId) override;
  bool IsEscapeKeyDown() const override;
  void HideVorlaLoginUI() override;
  // The game server's connection closes, so the road starts again from the login server.
  void CloseGameServerConnection() override;
  void LoginMgrLogout() override;

 private:
  TirqSDKFrameWork::TirqSDKAccountInfo account;
};

// The request layer's boxes and logout.
class ClientWebReqHost final : public IWebReqHost {
 public:
  void ShowConfirmBoxOk(const std::string& content, std::function<void()> okAction) override;
  void ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) override;
  void Logout() override;
};

// The role the backend's role report names: the game data centre's snapshot.
class ClientRoleSource final : public IWebRoleSource {
 public:
  std::string GetRoleName() const override;
  std::int32_t GetLevel() const override;
  std::uint32_t GetHeadImage() const override;
  std::uint64_t GetDBID() const override;
};

// The login modules' account and chosen gateway, for the game data centre.
class ClientAccountSource final : public IAccountSource {
 public:
  std::uint64_t GetAccountId() const override;
  std::int32_t GetServerId() const override;
  std::optional<std::int32_t> GetSelectGateServerId() const override;
  std::uint32_t GetCurVipType() const override;
};
