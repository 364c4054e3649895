/*
 * Answers the SDK's questions from the charge table and the order id request, and keeps track of
 * which host is in use. TirqSDKLogicHost owns the defaults but only borrows an installed host, so
 * SetHost swaps a raw pointer and frees nothing. Host() dereferences that pointer unchecked, which
 * is why null is turned back into the defaults.
 */
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "core/util/hotfix_hook.h"

#include "config/tables/charge_config.h"
#include "net/web/web_req.h"
#include "sdk/framework/tirq_sdk_game_data.h"

namespace TirqSDKFrameWork {
std::optional<TirqSDKChargeItem> TirqSDKHeadlessLogicHost::GetChargeConfig(std::uint32_t id) const {
  if (!ChargeConfigMgr::HasInstance()) return std::nullopt;
  const ChargeConfig* row = ChargeConfigMgr::Instance().GetConfig(id);
  if (row == nullptr) return std::nullopt;
  // An absent name or product id becomes an empty text, so callers need no check for it.
  return TirqSDKChargeItem{row->ID, row->ChargePointID, row->Price, row->Diamond, row->Name.value_or(""),
                           row->ProductId.value_or("")};
}

void TirqSDKHeadlessLogicHost::ReqGameOrderId(std::uint32_t productType, std::uint32_t productId,
                                              const std::optional<std::string>& extValue, OrderIdCallback callback) {
  WebReqGetOrderId::Req(productType, productId, extValue, [callback = std::move(callback)](const auto& order) {
    if (callback) callback(order);
  });
}

void TirqSDKHeadlessLogicHost::SetVersionChannelId(std::int32_t id) { TirqSDKGameData::SetChannelId(id); }

// Members are built in declaration order, so defaults already exists when host takes its address.
TirqSDKLogicHost::TirqSDKLogicHost() : defaults(std::make_unique<TirqSDKHeadlessLogicHost>()), host(defaults.get()) {
  HOTFIX_CTOR(TirqSDKLogicHost, ctor);
}
TirqSDKLogicHost::~TirqSDKLogicHost() = default;

void TirqSDKLogicHost::SetHost(ITirqSDKLogicHost* value) {
  HOTFIX_VOID(TirqSDKLogicHost, SetHost, value);
  host = value != nullptr ? value : defaults.get();
}

}  // namespace TirqSDKFrameWork
