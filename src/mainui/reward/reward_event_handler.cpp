#include "mainui/reward/reward_event_handler.h"

#include <limits>

#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "config/tables/world_map_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "mainui/reward/choose_reward_mgr.h"
#include "mainui/reward/reward_ui.h"
#include "proto/map.pb.h"

void RewardEventHandler::Init() {
  HOTFIX_VOID(RewardEventHandler, Init);
  if (subscribed) return;
  subscribed = true;
  ChooseRewardMgr::Instance().OnGetChooseRewardAction.Add(this, &RewardEventHandler::OnGetChooseRewardAction);
  for (const auto& hook : RewardEventRoutes::Instance().hooks) {
    if (hook.subscribe) hook.subscribe(*this);
  }
}

void RewardEventHandler::Release() {
  HOTFIX_VOID(RewardEventHandler, Release);
  if (!subscribed) return;
  subscribed = false;
  ChooseRewardMgr::Instance().OnGetChooseRewardAction.Remove(this, &RewardEventHandler::OnGetChooseRewardAction);
  for (const auto& hook : RewardEventRoutes::Instance().hooks) {
    if (hook.unsubscribe) hook.unsubscribe(*this);
  }
}

std::optional<RewardRoute> RewardEventHandler::GetChooseRewardRoute(std::uint32_t /*_index*/, std::uint32_t _chooseRwdId) {
  const ChooseRewardConfig* row = ChooseRewardConfigMgr::Instance().GetConfig(_chooseRwdId);
  if (row == nullptr) return std::nullopt;
  using T = eRewardItemType;
  RewardRoute route;
  route.immediatelyOpen = true;
  switch (row->getRewardType()) {
    case T::eRTT_PetItem: route.items.emplace_back(T::eRTT_PetItem, row->PetItem, 1u, 0u); break;
    case T::eRTT_Pet: route.items.emplace_back(T::eRTT_Pet, row->PetId, 1u, 0u); break;
    default: route.items.emplace_back(T::eRTT_Item, row->ItemId, row->ItemNumber, 0u); break;
  }
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetMapRwdRoute(const pb::MsgMapGetRwdRes& _res) {
  const WorldMapConfig* row = WorldMapConfigMgr::Instance().GetConfig(_res.mapid());
  if (row == nullptr) return std::nullopt;
  using T = eRewardItemType;
  RewardRoute route;
  if (row->GetGold != 0) route.items.emplace_back(T::eRTT_Gold, 0u, row->GetGold, 0u);
  if (row->GetDiamond != 0) route.items.emplace_back(T::eRTT_Diamond, 0u, row->GetDiamond, 0u);
  if (row->GetItem.size() != row->ItemNumber.size()) {
    ELOG_WARN("reward: map {} lists {} items but {} numbers; the shorter list is read", row->ID, row->GetItem.size(),
              row->ItemNumber.size());
  }
  for (std::size_t i = 0; i < row->GetItem.size() && i < row->ItemNumber.size(); ++i) {
    route.items.emplace_back(T::eRTT_Item, static_cast<std::uint32_t>(row->GetItem[i]), static_cast<std::uint32_t>(row->ItemNumber[i]), 0u);
  }
  return route;
}

namespace {

// One item per position of two paired columns, read up to the shorter with one log line.
void AddPairedItems(std::vector<RewardItem>& _items, const std::vector<uint32_t>& _ids, const std::vector<uint32_t>& _numbers,
                    const char* _what, std::uint32_t _rowId) {
  if (_ids.size() != _numbers.size()) {
    ELOG_WARN("reward: {} {} lists {} items but {} numbers; the shorter list is read", _what, _rowId, _ids.size(), _numbers.size());
  }
  for (std::size_t i = 0; i < _ids.size() && i < _numbers.size(); ++i) {
    _items.emplace_back(eRewardItemType::eRTT_Item, _ids[i], _numbers[i], 0u);
  }
}

}  // namespace

std::optional<RewardRoute> RewardEventHandler::GetFirstChargeRewardRoute(std::uint32_t _firstChargeRwdCfgId) {
  const FirstChargeRewardConfig* row = FirstChargeRewardConfigMgr::Instance().GetConfig(_firstChargeRwdCfgId);
  if (row == nullptr) return std::nullopt;
  RewardRoute route;
  if (row->PetItem != 0) route.items.emplace_back(eRewardItemType::eRTT_PetItem, row->PetItem, 1u, 0u);
  AddPairedItems(route.items, row->ItemId, row->ItemNumber, "first charge", row->ID);
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetWriteInviterRoute() {
  const EnterInviteRewardConfig* row = EnterInviteRewardConfigMgr::Instance().GetConfig();
  if (row == nullptr) return std::nullopt;
  RewardRoute route;
  route.immediatelyOpen = true;
  AddPairedItems(route.items, row->ItemId, row->ItemNumber, "inviter reward", row->ID);
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetSignRoute(std::uint32_t _cfgId, std::uint32_t _curVipType) {
  const DailySignConfig* row = DailySignConfigMgr::Instance().GetConfig(_cfgId);
  if (row == nullptr) return std::nullopt;
  RewardRoute route;
  // Fresh records: the row's own bundle is never changed.
  route.items = row->rwdCfgMgr.GetRewardItemList();
  if (row->VipDouble != 0 && _curVipType >= row->VipDouble) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    for (RewardItem& item : route.items) item.number = item.number > kMax / 2 ? kMax : item.number * 2;
  }
  return route;
}

void RewardEventHandler::OnGetChooseRewardAction(std::uint32_t _index, std::uint32_t _chooseRwdId) {
  Show(GetChooseRewardRoute(_index, _chooseRwdId));
}

void RewardEventHandler::OnGetMapRwdAction(const pb::MsgMapGetRwdRes& _res) { Show(GetMapRwdRoute(_res)); }

void RewardEventHandler::Show(const std::optional<RewardRoute>& _route) {
  if (!_route) return;
  RewardUI* ui = RewardUI::Instance();
  if (ui == nullptr) return;
  if (_route->runes.empty()) {
    ui->ShowRewardUI(_route->items, _route->immediatelyOpen, nullptr);
  } else {
    ui->ShowRewardUI(_route->items, _route->runes, _route->immediatelyOpen, nullptr);
  }
}
