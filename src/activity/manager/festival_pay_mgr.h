#pragma once
// The festival pay rewards' claim state by reward type and reward id (204000 pushes one type at a
// time and merges into it: items a push does not name stay), the claim (204001) and its answer
// (204002, raised as an event). Also names the two festival point icons from the festival
// activity's group texts and answers whether a welfare kind runs in the festival. Cleared on the
// login manager's disconnect; the handlers leave the network core on release, so a module
// initialised again never merges a push twice. A game module on the main thread.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/pay_activity.pb.h"

enum class eFestivalAtyType : std::int32_t {
  eFAT_SuperDeserv = 0,
  eFAT_Welfare = 1,
  eFAT_RMBCardExchange = 2,
  eFAT_FreeCardExchange = 3,
  eFAT_LimitBuy = 4,
};

enum class eFestivalWelfareType : std::int32_t {
  eFWT_WorldNpc = 1,
  eFWT_CatchPet = 2,
  eFWT_DefeatedPet = 3,
  eFWT_AttrTrail = 4,
  eFWT_Forest = 5,
  eFWT_RuneTower = 6,
  eFWT_WorldNpcTwoDrop = 7,
};

class FestivalPayMgr : public Singleton<FestivalPayMgr>, public IGameModule {
 public:
  using ItemDict = std::unordered_map<std::uint32_t, pb::MsgFestivalPayInfoItem>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Null when no push named the reward type (or after a disconnect).
  const ItemDict* GetRwdFestivalPayTypeRwdInfo(std::uint32_t _rwdType) const;
  const pb::MsgFestivalPayInfoItem* GetRwdFestivalPayInfoItem(std::uint32_t _rwdType, std::uint32_t _rwdId) const;
  void GetRwdReq(std::uint32_t _rwdType, std::uint32_t _rwdId);

  // Sprite names of the "HotfixAtlas": the festival's group text, or the fixed fallback.
  std::string GetFestivalPayFreeSprite() const;
  std::string GetFestivalPayRMBSprite() const;
  bool IsInWelfareAty(eFestivalWelfareType _type) const;

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgFestivalPayGetRwdRes&> OnGetRwdResAction;

 private:
  void onRwdTypeInfoSync(NetMsgData data);
  void onGetRwdRes(NetMsgData data);
  void OnDisConnecAction();

  std::unordered_map<std::uint32_t, ItemDict> festivalPayItemDict;
};
