#pragma once
// What the SDK logic, the purchase flow and the event reports need from the subsystems above the
// SDK bridge (login, network, game data centre, charge table, backend requests). Those install a
// host here; until one is installed the defaults read the charge table and ask the backend for
// order ids; there is no account, and the login actions do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/client_data_info.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/web/tirq_php_return.h"
#include "sdk/framework/tirq_sdk_game_data.h"

namespace TirqSDKFrameWork {

// The charge-table columns a purchase reads.
struct TirqSDKChargeItem {
  std::uint32_t ID = 0;
  std::uint32_t ChargePointID = 0;
  float Price = 0.0f;
  std::uint32_t Diamond = 0;
  std::string Name;
  std::string ProductId;  // the store's product id of the platform
};

class ITirqSDKLogicHost {
 public:
  using OrderIdCallback = std::function<void(const std::optional<TirqPHPReturn_GameOrderId>&)>;

  virtual ~ITirqSDKLogicHost() = default;
  // The charge row of a product id, none on a miss.
  virtual std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const = 0;
  // The backend's game order id request; the callback runs once, with none on any failure.
  virtual void ReqGameOrderId(std::uint32_t productType, std::uint32_t productId,
                              const std::optional<std::string>& extValue, OrderIdCallback callback) = 0;
  // The game data centre's account and client records; null while none is loaded.
  virtual TirqSDKAccountInfo* GetAccountInfo() = 0;
  virtual const ClientDataInfo* GetClientInfo() const = 0;
  // Writes the channel id into the game version information.
  virtual void SetVersionChannelId(std::int32_t channelId) = 0;
  // Whether the platform's escape (back) key went down in this frame.
  virtual bool IsEscapeKeyDown() const = 0;
  // The steps of a game logout, in the order the SDK logic calls them.
  virtual void HideVorlaLoginUI() = 0;
  virtual void CloseGameServerConnection() = 0;
  virtual void LoginMgrLogout() = 0;
};

// The defaults: the charge table, the backend's order ids, no account, login actions that do
// nothing. The assembled client derives from it for what only the layers above know.
class TirqSDKHeadlessLogicHost : public ITirqSDKLogicHost {
 public:
  std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const override;
  void ReqGameOrderId(std::uint32_t productType, std::uint32_t productId, const std::optional<std::string>& extValue,
                      OrderIdCallback callback) override;
  TirqSDKAccountInfo* GetAccountInfo() override { return nullptr; }
  const ClientDataInfo* GetClientInfo() const override { return nullptr; }
  void SetVersionChannelId(std::int32_t id) override;
  bool IsEscapeKeyDown() const override { return false; }
  void HideVorlaLoginUI() override {}
  void CloseGameServerConnection() override {}
  void LoginMgrLogout() override {}
};

class TirqSDKLogicHost : public Singleton<TirqSDKLogicHost> {
 public:
  TirqSDKLogicHost();
  ~TirqSDKLogicHost() override;

  // Null restores the defaults. An installed host must outlive its installation.
  void SetHost(ITirqSDKLogicHost* host);
  ITirqSDKLogicHost& Host() const { return *host; }
  // The headless answers, for a host that keeps some of them (the charge table, the order id).
  ITirqSDKLogicHost& Defaults() const { return *defaults; }
  bool IsInstalled() const { return host != defaults.get(); }

  // Raised by the player manager with the new level of a level-change push.
  Event<std::uint32_t> OnPlayerLevChangeAction;

 private:
  std::unique_ptr<ITirqSDKLogicHost> defaults;
  ITirqSDKLogicHost* host;
};

}  // namespace TirqSDKFrameWork
