/*
 * Carries a purchase from the tap to the SDK in two asynchronous steps: the host fetches a game
 * order id, then the protocol manager asks the SDK to buy. Both outcomes end in report, which uses
 * up the stored callback. The callbacks capture this, so the manager must outlive the requests.
 */
#include "sdk/logic/tirq_sdk_api_pay_mgr.h"
#include "core/util/hotfix_hook.h"

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "sdk/framework/tirq_singleton.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "sdk/protocol/tirq_sdk_main_id003_protocol_mgr.h"

namespace TirqSDKFrameWork {

std::string TirqSDKPriceText(float price) { return fmt::format("{:.7g}", price); }

void TirqSDKAPIPayMgr::Buy(std::uint32_t gameProductId, BuyCallback callback) {
  HOTFIX_VOID(TirqSDKAPIPayMgr, Buy, gameProductId, callback);
  ITirqSDKLogicHost& host = TirqSDKLogicHost::Instance().Host();
  const std::optional<TirqSDKChargeItem> row = host.GetChargeConfig(gameProductId);
  if (!row) {
    ELOG_WARN("TirqSDKAPIPayMgr: no charge row for product {}", gameProductId);
    return;
  }
  // Whole seconds make the guard slightly uneven: a purchase at 10.9 s counts as 10 and blocks
  // until 15, so a tap at 14.9 is refused and one at 15.0 passes.
  const auto now = static_cast<std::int64_t>(std::trunc(engine::Time::realtimeAsDouble()));
  if (now < _m_lNextClickTimeByPay) return;
  // Stored only after both checks, so a refused tap leaves the callback of the running purchase in
  // place.
  _m_dOnBuyCallBack = std::move(callback);
  _m_lNextClickTimeByPay = now + kPayGuardSeconds;

  ++_m_iOrdersAsked;
  host.ReqGameOrderId(
      row->ChargePointID, row->ID, extValue,
      [this, item = *row](const std::optional<TirqPHPReturn_GameOrderId>& order) {
        --_m_iOrdersAsked;
        if (!order || order->game_order.empty()) {
          ELOG_WARN("TirqSDKAPIPayMgr: no game order id for product {}", item.ID);
          report(false);
          return;
        }
        ITirqSDKLogicHost& h = TirqSDKLogicHost::Instance().Host();
        const std::string price = TirqSDKPriceText(item.Price);
        TirqSDKBuyGoodsArgs args;
        args._rechargeCallBackUrl = std::string();
        args._gameOrderId = order->game_order;
        args._sdkProductId = std::to_string(item.ChargePointID);
        args._gameProductId = std::to_string(item.ID);
        args._gameProductName = item.Name;
        args._currency = std::to_string(item.Diamond);
        args._rmbMoney = price;
        args._usMoney = price;
        // The platform's sheet hands it back when the player confirms.
        args._sdkValue = order->pay_token;
        args._gameExtInfo = extValue;
        _TirqSingleton<TirqSDKMainId003ProtocolMgr>::instance().reqSID002BuyGoods(
            args, h.GetAccountInfo(), h.GetClientInfo(), [this](bool suc) { _onReqBuyGoodsCallBack(suc); });
      });
}

void TirqSDKAPIPayMgr::_onReqBuyGoodsCallBack(bool suc) { report(suc); }

void TirqSDKAPIPayMgr::report(bool suc) {
  // The member is emptied before the call, so a callback that starts another purchase can store
  // its own without having it cleared afterwards.
  BuyCallback callback = std::move(_m_dOnBuyCallBack);
  _m_dOnBuyCallBack = nullptr;
  if (callback) callback(suc);
}

}  // namespace TirqSDKFrameWork
