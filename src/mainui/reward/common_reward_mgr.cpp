/*
 * Handles the server's common reward push from subscription to screen. Init registers
 * onCommonRewardSync with the network manager, and Release takes the same pair of message id and
 * method off again. The handler parses the push, has getRwdItemList flatten its separate fields
 * into one vector of records, and lets the show type pick the screen. Nothing is kept between
 * pushes except the subscription flag, so the order of the records comes wholly from the order of
 * the steps in getRwdItemList.
 */
#include "mainui/reward/common_reward_mgr.h"

#include <optional>

#include "config/tables/store_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_tool.h"
#include "mainui/reward/reward_ui.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/common_reward.pb.h"
#include "proto/msg_types.h"

namespace {

// By name: the two enumerations number 3 to 7 differently.
std::optional<eRewardItemType> RewardKindOfCurrency(uint32_t currency) {
  using C = eCurrencyType;
  using T = eRewardItemType;
  // The raw number from the push is cast without a range check, so 0, 15 or a later value lands in
  // the default branch and gives no record. Casting straight to the reward kind instead would
  // mislabel currencies 3 to 7.
  switch (static_cast<C>(currency)) {
    case C::eCT_Gold: return T::eRTT_Gold;
    case C::eCT_Diamond: return T::eRTT_Diamond;
    case C::eCT_PvpLeaguePoint: return T::eRTT_PvpLeaguePoint;
    case C::eCT_ArenaPoint: return T::eRTT_ArenaPoint;
    case C::eCT_LotteryEggPoint: return T::eRTT_LotteryEggPoint;
    case C::eCT_CrossPvpPoint: return T::eRTT_CrossPvpPoint;
    case C::eCT_FestivalPointRMB: return T::eRTT_FestivalPointRMB;
    case C::eCT_ConsortiaPoint: return T::eRTT_ConsortiaPoint;
    case C::eCT_LendaryPoint: return T::eRTT_LendaryPoint;
    case C::eCT_ConsortiaSciTechPoint: return T::eRTT_ConsortiaSciTechPoint;
    case C::eCT_FestivalPointFree: return T::eRTT_FestivalPointFree;
    case C::eCT_LotteryStorePoint: return T::eRTT_LotteryStorePoint;
    case C::eCT_WarToken: return T::eRTT_WarTokenPoint;
    case C::eCT_Stylish: return T::eRTT_StylishPoint;
    default: return std::nullopt;
  }
}

}  // namespace

void CommonRewardMgr::Init() {
  HOTFIX_VOID(CommonRewardMgr, Init);
  // A repeated Init must not register the handler twice, or one push would be shown twice.
  if (subscribed) return;
  NetMgr::Instance().RegMsgAction(MSG_COMMONREWARD_INFO_SYNC, this, &CommonRewardMgr::onCommonRewardSync);
  subscribed = true;
}

void CommonRewardMgr::Release() {
  HOTFIX_VOID(CommonRewardMgr, Release);
  if (!subscribed) return;
  NetMgr::Instance().UnRegMsgAction(MSG_COMMONREWARD_INFO_SYNC, this, &CommonRewardMgr::onCommonRewardSync);
  subscribed = false;
}

void CommonRewardMgr::onCommonRewardSync(NetMsgData data) {
  HOTFIX_VOID(CommonRewardMgr, onCommonRewardSync, data);
  const auto sync = ParseOrLog<pb::MsgCommonRewardInfoSync>(data, "common reward", "push");
  if (!sync) return;
  if (sync->showtype() == pb::eRSUIT_None) return;
  const std::vector<RewardItem> list = getRwdItemList(*sync);
  // A push that holds nothing but unknown currencies ends here, so neither screen opens empty.
  if (list.empty()) return;
  if (sync->showtype() == pb::eRSUIT_RewardFlyUI) {
    // When the screen has no instance the push is dropped; it is not queued for later.
    if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(list, true);
  } else if (sync->showtype() == pb::eRSUIT_RewardUI) {
    if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(list, true, nullptr);
  }
}

std::vector<RewardItem> CommonRewardMgr::getRwdItemList(const pb::MsgCommonRewardInfoSync& msgInfoSync) {
  HOTFIX_RET(CommonRewardMgr, getRwdItemList, msgInfoSync);
  using T = eRewardItemType;
  std::vector<RewardItem> list;
  // Zero means the push does not grant this kind, so the fixed fields add a record just for
  // nonzero amounts.
  const auto amount = [&list](T kind, uint32_t number) {
    if (number != 0) list.emplace_back(kind, 0u, number, 0u);
  };
  amount(T::eRTT_Exp, msgInfoSync.getexp());
  amount(T::eRTT_Power, msgInfoSync.getpower());
  amount(T::eRTT_Fatigue, msgInfoSync.getfatigue());
  amount(T::eRTT_WarTokenExp, msgInfoSync.getwartokenexp());
  // Records keep the push order, and a currency listed twice stays two records; nothing is summed.
  for (const auto& currency : msgInfoSync.currencyinfo()) {
    // The amount is not tested: the widgets refuse an empty record.
    if (const auto kind = RewardKindOfCurrency(currency.currency())) list.emplace_back(*kind, 0u, currency.cynumber(), 0u);
  }
  const std::vector<RewardItem> items = RewardTool::GetRewardList(msgInfoSync.numberinfo());
  list.insert(list.end(), items.begin(), items.end());
  for (const auto& rune : msgInfoSync.runedatainfo()) {
    // For runes the number slot carries the star, not a count: type 6, star 5, position 2, rarity
    // 3 becomes (6, 5, 2, 3).
    list.emplace_back(T::eRTT_Rune, rune.runetype(), rune.star(), rune.pos(), rune.rarity());
  }
  for (const auto& pet : msgInfoSync.petinfo()) {
    // emplace_back returns the record just added, so the shiny flag is set on that pet and no
    // other.
    list.emplace_back(T::eRTT_Pet, pet.petid(), 1u, 0u).param1 = pet.isshiny() ? 1 : 0;
  }
  for (const auto& egg : msgInfoSync.petegginfo()) {
    list.emplace_back(T::eRTT_Egg, egg.petid(), 1u, 0u).param1 = egg.isshiny() ? 1 : 0;
  }
  afterHandleRwdList(list, msgInfoSync);
  return list;
}

// Takes the finished list by reference just before it is returned, so a change made here would
// reach both screens.
void CommonRewardMgr::afterHandleRwdList(std::vector<RewardItem>& rwdItemList, const pb::MsgCommonRewardInfoSync& msgInfoSync) {
  HOTFIX_VOID(CommonRewardMgr, afterHandleRwdList, rwdItemList, msgInfoSync);
}
