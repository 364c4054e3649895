#include "sdk/logic/tirq_sdk_logic_host.h"

namespace TirqSDKFrameWork {
namespace {

class HeadlessLogicHost final : public ITirqSDKLogicHost {
 public:
  std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t) const override { return std::nullopt; }
  void ReqGameOrderId(std::uint32_t, std::uint32_t, const std::optional<std::string>&,
                      OrderIdCallback callback) override {
    if (callback) callback(std::nullopt);
  }
  TirqSDKAccountInfo* GetAccountInfo() override { return nullptr; }
  const ClientDataInfo* GetClientInfo() const override { return nullptr; }
  void SetVersionChannelId(std::int32_t) override {}
  bool IsEscapeKeyDown() const override { return false; }
  void HideVorlaLoginUI() override {}
  void CloseGameServerConnection() override {}
  void LoginMgrLogout() override {}
};

}  // namespace

TirqSDKLogicHost::TirqSDKLogicHost() : defaults(std::make_unique<HeadlessLogicHost>()), host(defaults.get()) {}
TirqSDKLogicHost::~TirqSDKLogicHost() = default;

void TirqSDKLogicHost::SetHost(ITirqSDKLogicHost* value) { host = value != nullptr ? value : defaults.get(); }

}  // namespace TirqSDKFrameWork
