#pragma once
// The shop gift bags' purchase counts as the server last synced them (each sync replaces them
// all), the diamond purchase and its result, and the rune type chosen for rune gift bags. A game
// module on the main thread, alive for the whole run.
#include <cstdint>
#include <map>
#include <optional>

#include "config/tables/rune_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/core/event.h"
#include "net/net_msg_action.h"
#include "proto/gift_bag.pb.h"


class GiftBagMgr : public Singleton<GiftBagMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // Sent as it is: the server checks the price and the limits.
  void DiamonBuyReq(std::uint32_t _cfgId);
  std::optional<pb::MsgGiftBagInfo> GetGiftBagInfo(std::uint32_t _cfgId) const;
  bool IsContain(std::uint32_t _cfgId) const { return giftBagInfoDict.count(_cfgId) != 0; }
  // The day's purchases; 0 for a bag the sync did not list.
  std::uint32_t GetBuyCnt(std::uint32_t _cfgId) const;
  eRuneTypeDef GetRuneType() const { return runeType; }

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgGiftBagDiamondBuyRes&> OnDiamondBuyGiftBagAction;
  Event<> OnOpenRuneResAction;
  Event<> OnSelectRuneResAction;

 private:
  void OnInfoSync(NetMsgData _data);
  void OnDiamondBuyRes(NetMsgData _data);
  void OnOpenRuneRes(NetMsgData _data);
  void OnSelectRuneRes(NetMsgData _data);

  std::map<std::uint32_t, pb::MsgGiftBagInfo> giftBagInfoDict;
  eRuneTypeDef runeType = eRuneTypeDef::eRDT_None;
};
