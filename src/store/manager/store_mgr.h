#pragma once
// The daily store as the server pushes it: the goods drawn for the day (116000) and today's
// purchase counts (116003), each added or replaced by id in the order first received; the daily
// clear (116004) empties the counts only, and a lost connection empties both, so a new login
// starts from the server's fresh pushes. Sends a purchase (116001) unchecked (the buy module
// checks first) and relays its answer (116002); counts change only through pushes. A game
// module on the main thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/store.pb.h"

class StoreMgr : public Singleton<StoreMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // Every drawn good held, in the order first received since the last clear.
  std::vector<pb::MsgStoreDailyItemInfo> GetDailyItemInfoList() const;
  std::optional<pb::MsgStoreDailyItemInfo> GetDailyItemInfo(std::uint32_t _id) const;
  // 0 when no count is held.
  std::uint32_t GetDailyItemBuyCnt(std::uint32_t _id) const;
  void BuyItemReq(std::uint32_t _id, std::uint32_t _buyCnt);

  // Raised once after a goods push was stored.
  Event<> OnStoreItemUpdateAction;
  // Raised once after a counts push was stored.
  Event<> OnStoreBuyItemUpdateAction;
  Event<const pb::MsgStoreBuyItemRes&> OnStoreBuyItemResAction;

 private:
  void onDailyItemSync(NetMsgData data);
  void onBuyItemInfoSync(NetMsgData data);
  void onDailyInfoClearSync(NetMsgData data);
  void onBuyItemRes(NetMsgData data);
  void OnDisConnecAction();

  SlotDictionary<std::uint32_t, pb::MsgStoreDailyItemInfo> storeItemDict;
  SlotDictionary<std::uint32_t, pb::MsgStoreBuyItemInfo> buyItemDict;
};
