#pragma once
// The newcomer shop's client side: the role's day number and today's purchase counts as the
// server last pushed them (201000, replaced whole), today's offers picked from activity 27, and
// the purchase request. The server decides every purchase; a reply only names the offer, the
// counts move with the next push. A game module on the main thread.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/activity.pb.h"
#include "proto/open_serv.pb.h"

class NewerRecruitMgr : public Singleton<NewerRecruitMgr>, public IGameModule {
 public:
  static constexpr std::uint32_t kActivityType = 27;  // eATYT_NewerRecruit
  static constexpr std::uint32_t kOfferRewardType = 0;

  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetCreateRoleDayNumber() const { return createRoleDayNumber; }
  // 0 for an offer without a record today.
  std::uint32_t GetBuyCnt(std::uint32_t _rwdId) const;
  // The offers of activity 27 sold on the pushed day, in the activity's order; the records live
  // until the next activity list.
  std::vector<const pb::MsgActivityRewardItem*> GetTodayRwdItemList() const;
  void BuyShopItemReq(std::uint32_t _rwdId);

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t> OnGetRwdAction;

 private:
  void onInfoSync(NetMsgData data);
  void onBuyRwdRes(NetMsgData data);

  std::uint32_t createRoleDayNumber = 0;
  std::unordered_map<std::uint32_t, pb::MsgNewerRecruitRwdInfo> rwdInfoDict;
};
