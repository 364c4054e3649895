#pragma once
// The amounts of the player's currencies as the server pushes them. Modules whose state depends on
// the amounts (the bag's synthesis red points on the gold held) listen to OnCurrencyNumbersStored.
#include <cstdint>
#include <unordered_map>

#include "config/tables/store_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class CurrencyMgr : public Singleton<CurrencyMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // 0 for a currency never pushed.
  std::uint64_t GetCurrencyNumber(eCurrencyType _type) const;
  // Raised once a push is stored, before OnCurrencyChangeAction.
  Event<> OnCurrencyNumbersStored;
  // Raised for each currency of a push, after the push is stored.
  Event<eCurrencyType> OnCurrencyChangeAction;

 private:
  void OnCurrencyNumberSync(NetMsgData data);

  std::unordered_map<std::uint32_t, std::uint64_t> currencyDict;
};
