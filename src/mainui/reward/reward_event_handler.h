#pragma once
// Routes the reward results of feature managers to the reward result screen. Each route is a
// function from its event's payload to what the screen shows and whether it opens at once, so it
// is tested on the payload records alone. Owned by RewardUI, which subscribes it in its Init and
// unsubscribes it in its Release. Managers built above the main scene subscribe their route
// through RewardEventRoutes (installed by the modules layer). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "proto/gift_bag.pb.h"
#include "proto/rune.pb.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace pb {
class MsgMapGetRwdRes;
class MsgChargeGiftBagInfoSync;
class MSgNpcAutoFightRes;
class MsgRuneTowerAutoFightRes;
class MsgGoldZoneAutoFightRes;
class MsgGymAutoFightRes;
class MsgPetAddExpTotalInfo;
}  // namespace pb
class RewardEventHandler;

// What one route shows: records, runes, and whether the screen opens at once. A gift bag goes to
// the screen's gift-bag overload whole; singleRune picks the one-rune overload (the first rune,
// or none).
struct RewardRoute {
  std::vector<RewardItem> items;
  std::vector<pb::MsgRuneDataInfo> runes;
  std::shared_ptr<const pb::MsgGiftBagBuyInfo> giftBag;
  bool singleRune = false;
  bool immediatelyOpen = false;
};

// The subscriptions of the managers that live above the reward screens, one per manager event,
// each filled where the client is assembled once its manager is built; and what the routes reach
// above the main scene.
struct RewardEventRoutes : Singleton<RewardEventRoutes> {
  struct Hook {
    std::function<void(RewardEventHandler&)> subscribe;
    std::function<void(RewardEventHandler&)> unsubscribe;
    explicit operator bool() const { return subscribe && unsubscribe; }
  };
  Hook firstChargeReward;  // ChargeMgr.OnFirstChargeRewardAction
  Hook chargeGiftBag;      // ChargeMgr.OnChargeGiftBagAction
  Hook diamondBuyGiftBag;  // GiftBagMgr.OnDiamondBuyGiftBagAction
  Hook mapRwd;             // MapMgr.OnGetRwdAction
  Hook npcAutoFight;       // NpcMgr.OnNpcAutoFightResAction
  Hook runeTowerAutoFight; // RuneTowerMgr.OnAutoFightResAction
  Hook runeConvert;        // RuneMgr.OnRuneConvertResAction
  Hook writeInviter;       // InviteRewardMgr.OnWriteInviterResAction
  Hook dailyGift;          // DailyGiftRewardMgr.OnChargeDailyGiftInfoResAction
  Hook miraso;             // MirasoRewardMgr.OnChargeMirasoRewordAction
  Hook goldZoneAutoFight;  // GoldZoneMgr.OnAutoFightResAction
  Hook gymAutoFight;       // GymMgr.OnAutoFightResAction
  Hook sign;               // DailySignMgr.OnSignResAction

  // NpcFightFacade.OnNpcAutoFightResAction: the sweep result screen of an NPC fight.
  std::function<void(const pb::MSgNpcAutoFightRes&)> npcAutoFightRes;
  // The new-skill flow of the pets a fight taught (FightTool.HandleLearnNewSkill, LearnNewSkillMgr).
  std::function<void(const google::protobuf::RepeatedPtrField<pb::MsgPetAddExpTotalInfo>&)> learnNewSkill;

  // Every hook in subscription order.
  std::vector<const Hook*> All() const;
};

class RewardEventHandler {
 public:
  void Init();
  void Release();

  // The routes: none when the event shows nothing.
  static std::optional<RewardRoute> GetFirstChargeRewardRoute(std::uint32_t _firstChargeRwdCfgId);
  static std::optional<RewardRoute> GetChargeGiftBagRoute(const pb::MsgChargeGiftBagInfoSync& _msg);
  static std::optional<RewardRoute> GetDiamondBuyGiftBagRoute(const pb::MsgGiftBagDiamondBuyRes& _res);
  static std::optional<RewardRoute> GetMapRwdRoute(const pb::MsgMapGetRwdRes& _res);
  static std::optional<RewardRoute> GetRuneTowerAutoFightRoute(const pb::MsgRuneTowerAutoFightRes& _res);
  static std::optional<RewardRoute> GetRuneConvertRoute(const pb::MsgRuneConvertRes& _res);
  // The inviter's reward (168006): row 1 of the invite reward table.
  static std::optional<RewardRoute> GetWriteInviterRoute();
  // The daily gift's activity reward entry (type eATT_DailyOneThreeSix, reward type 0).
  static std::optional<RewardRoute> GetChargeDailyGiftRoute(std::uint32_t _dailyGiftId);
  static std::optional<RewardRoute> GetChooseRewardRoute(std::uint32_t _index, std::uint32_t _chooseRwdId);
  // The first reward entry of reward type 0 of the eATT_Miraso activity.
  static std::optional<RewardRoute> GetChargeMirasoRoute();
  static std::optional<RewardRoute> GetGoldZoneAutoFightRoute(const pb::MsgGoldZoneAutoFightRes& _res);
  // None when the sweep gave neither a reward nor a rune.
  static std::optional<RewardRoute> GetGymAutoFightRoute(const pb::MsgGymAutoFightRes& _res);
  // The day signed for (143002), doubled from the row's VIP level on.
  static std::optional<RewardRoute> GetSignRoute(std::uint32_t _cfgId, std::uint32_t _curVipType);

  void OnFirstChargeRewardAction(std::uint32_t _firstChargeRwdCfgId);
  void OnChargeGiftBagAction(const pb::MsgChargeGiftBagInfoSync& _msg);
  void OnDiamondBuyGiftBagAction(const pb::MsgGiftBagDiamondBuyRes& _res);
  void OnGetMapRwdAction(const pb::MsgMapGetRwdRes& _res);
  // Not a reward screen: the NPC fight's own sweep result screen shows it.
  void OnNpcAutoFightResAction(const pb::MSgNpcAutoFightRes& _res);
  void OnRuneTowerAutoFightResAction(const pb::MsgRuneTowerAutoFightRes& _res);
  void OnRuneConvertResAction(const pb::MsgRuneConvertRes& _res);
  void OnWriteInviterResAction();
  void OnChargeDailyGiftInfoResAction(std::uint32_t _dailyGiftId);
  void OnGetChooseRewardAction(std::uint32_t _index, std::uint32_t _chooseRwdId);
  void OnChargeMirasoRewordAction();
  void onGoldZonenAutoFightResAction(const pb::MsgGoldZoneAutoFightRes& _res);
  void onGymAutoFightResAction(const pb::MsgGymAutoFightRes& _res);
  void OnSignResAction(std::uint32_t _cfgId);

  // Shows a route's result on the reward screen.
  static void Show(const std::optional<RewardRoute>& _route);

 private:
  bool subscribed = false;
};
