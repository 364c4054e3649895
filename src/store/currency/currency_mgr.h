#pragma once
// The amounts of the player's currencies and today's gold purchases as the server pushes them
// (101000, 101100), and the gold purchase answer (101002). Every type from gold to the fashion
// currency starts at 0; a pushed type outside them is kept too. Modules whose state depends on the
// amounts (the bag's synthesis red points on the gold held) listen to OnCurrencyNumbersStored,
// raised after every push, an empty one too. Cleared on the login manager's disconnect, so another
// role's amounts are never read before its own push. A game module on the main thread.
#include <cstdint>
#include <unordered_map>

#include "config/tables/store_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/currency.pb.h"

class CurrencyMgr : public Singleton<CurrencyMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // 0 for a currency never pushed.
  std::uint64_t GetCurrencyNumber(eCurrencyType _type) const;
  std::uint32_t GetTodayBuyGoldCnt() const { return buyGoldCnt; }
  // Raised once a push is stored, before OnCurrencyChangeAction.
  Event<> OnCurrencyNumbersStored;
  // Raised for each entry of a push, after the whole push is stored.
  Event<eCurrencyType> OnCurrencyChangeAction;
  Event<> OnCurrencyInfoUpdateAction;
  Event<const pb::MsgCurrencyBuyGoldRes&> OnCurrencyBuyGoldResAction;

 private:
  void OnCurrencyNumberSync(NetMsgData data);
  void onBuyGoldRes(NetMsgData data);
  void onBaseInfoSync(NetMsgData data);
  void OnDisConnecAction();
  void ResetAmounts();

  std::unordered_map<std::uint32_t, std::uint64_t> currencyDict;
  std::uint32_t buyGoldCnt = 0;
};
