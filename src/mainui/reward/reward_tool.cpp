/*
 * Builds reward lists from messages and config columns, finds the display name of a reward, and
 * fills reward icons from a list. Lists hold plain records, so the same list can go to the name
 * lookup, the type test or the widget functions. Missing data mostly ends in an empty string or an
 * empty list rather than an error. Activity rewards depend on two replaceable function hooks and
 * give an empty list while the hook they need is unset.
 */
#include "mainui/reward/reward_tool.h"

#include <algorithm>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "core/loop/game_tool.h"
#include "engine/ui/ui_grid.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/activity.pb.h"
#include "proto/item.pb.h"
#include "proto/readers/evolved_trail_reward.h"

namespace {

// Covers both a missing row and a row without a name with an empty string, so callers need no
// check of their own.
std::string PetName(uint32_t petId) {
  const PetConfig* cfg = PetConfigMgr::Instance().GetConfig(static_cast<int32_t>(petId));
  return cfg != nullptr && cfg->Name ? *cfg->Name : std::string();
}

}  // namespace

// Makes one item record per message entry, in the same order. Duplicates are not merged and a
// number of zero is not filtered out.
std::vector<RewardItem> RewardTool::GetRewardList(
    const google::protobuf::RepeatedPtrField<pb::MsgItemNumberInfo>& itemNumberInfos) {
  std::vector<RewardItem> list;
  list.reserve(static_cast<std::size_t>(itemNumberInfos.size()));
  for (const pb::MsgItemNumberInfo& info : itemNumberInfos) {
    list.emplace_back(eRewardItemType::eRTT_Item, info.itemid(), info.itemnumber(), 0u);
  }
  return list;
}

std::vector<RewardItem> RewardTool::GetRewardList(const std::vector<int32_t>& itemIdList, const std::vector<int32_t>& itemNumberList) {
  return RewardItem::CreateItemRewardList(itemIdList, itemNumberList);
}

std::vector<RewardItem> RewardTool::GetRewardList(const std::vector<uint32_t>& itemIdList,
                                                  const std::vector<uint32_t>& itemNumberList) {
  return RewardItem::CreateItemRewardList(itemIdList, itemNumberList);
}

// An id of 0 matches on type alone, so currencies, whose id is 0, can be asked for by type. An
// empty list gives false.
bool RewardTool::IsRewardListHaveRewardType(const std::vector<RewardItem>& rwdItemList, eRewardItemType rwdItemType, uint32_t id) {
  HOTFIX_STATIC_RET(RewardTool, IsRewardListHaveRewardType, rwdItemList, rwdItemType, id);
  return std::any_of(rwdItemList.begin(), rwdItemList.end(),
                     [&](const RewardItem& r) { return r.rwdType == rwdItemType && (id == 0 || r.id == id); });
}

// Types with a table of their own take the name from their row. The rest fall to the default,
// which reads a message by the type's number: type 1 asks for "RewardName_1". A new type that has
// no such message needs its own case.
std::string RewardTool::GetRewardName(const RewardItem& rewardItem) {
  HOTFIX_STATIC_RET(RewardTool, GetRewardName, rewardItem);
  using T = eRewardItemType;
  switch (rewardItem.rwdType) {
    case T::eRTT_Item:
      return ItemConfigMgr::GetItemName(rewardItem.id);
    case T::eRTT_Pet:
    case T::eRTT_Egg:
      return PetName(rewardItem.id);
    // Takes two lookups, from the carried item to its pet and then to that pet's name, so the name
    // shown is the pet's.
    case T::eRTT_PetItem: {
      const PetItemConfig* cfg = PetItemConfigMgr::Instance().GetConfig(rewardItem.id);
      return cfg != nullptr ? PetName(cfg->PetId) : std::string();
    }
    case T::eRTT_Bike: {
      const BikeConfig* cfg = BikeConfigMgr::Instance().GetConfig(rewardItem.id);
      return cfg != nullptr && cfg->Name ? *cfg->Name : std::string();
    }
    case T::eRTT_Rune:
    case T::eRTT_RuneId:
    case T::eRTT_GiftBag:
    case T::eRTT_Unknown:
      return std::string();
    default:
      return MsgCfgTool::GetMsgByMsgId("RewardName_" + std::to_string(static_cast<int32_t>(rewardItem.rwdType)));
  }
}

// Rewards go to slots by position. A null slot still uses up its place: with a null at 1, the
// second reward is not shown and the third stays in slot 2. Widgets are cleared and hidden first,
// so those beyond the end of the list keep no old content.
void RewardTool::SetRwdItemWidgetList(const std::vector<RewardItemWidget*>& rwdItemWidgetList,
                                      const std::vector<RewardItem>& rwdItemList) {
  for (RewardItemWidget* w : rwdItemWidgetList) {
    if (w == nullptr) continue;
    w->Clear();
    w->SetVisible(false);
  }
  for (std::size_t i = 0; i < rwdItemWidgetList.size() && i < rwdItemList.size(); ++i) {
    if (rwdItemWidgetList[i] != nullptr) rwdItemWidgetList[i]->ShowRewardItem(rwdItemList[i]);
  }
}

// Treats widgetList as a pool that grows but never shrinks. With five widgets, three rewards
// refill the first three and hide two; seven rewards add two clones. The caller's own vector is
// returned, and it owns the widgets.
std::vector<std::unique_ptr<RewardItemWidget>>& RewardTool::CreateRewardItemWidgets(
    engine::GameObject* itemTemplate, engine::UIGrid* grid, std::vector<std::unique_ptr<RewardItemWidget>>& widgetList,
    const std::vector<RewardItem>& rwdItemList, bool reposition) {
  for (std::size_t i = 0; i < rwdItemList.size(); ++i) {
    if (i >= widgetList.size()) {
      // Without a template or grid the pool can't grow, so rewards beyond its size are left out;
      // the earlier ones have already been filled.
      if (itemTemplate == nullptr || grid == nullptr) break;
      engine::GameObject* clone = GameTool::AddChild(grid->gameObject(), itemTemplate);
      clone->SetActive(true);
      widgetList.push_back(std::make_unique<RewardItemWidget>(clone, false));
    }
    widgetList[i]->ShowRewardItem(rwdItemList[i]);
  }
  for (std::size_t i = rwdItemList.size(); i < widgetList.size(); ++i) widgetList[i]->SetVisible(false);
  // Only sets the grid's flag, so the layout is not done inside this call.
  if (reposition && grid != nullptr) grid->repositionNow = true;
  return widgetList;
}

std::vector<RewardItem> RewardTool::GetAtyRwdThingList(const pb::MsgActivityRewardItem* msgAtyRwdItem) {
  if (msgAtyRwdItem == nullptr) return {};
  // The converter is held by reference and tested before the call, because calling an empty
  // function object would throw.
  const auto& convert = EvolvedTrailRewardRoute::Instance().activityThingRewards;
  return convert ? convert(msgAtyRwdItem->atythingrwditem()) : std::vector<RewardItem>{};
}

std::vector<RewardItem> RewardTool::GetAtyRewardList(uint32_t atyType, uint32_t atyRwdType, uint32_t atyRwdId) {
  const auto& lookup = RewardPorts::Instance().getAtyMsgRwdItem;
  // An unset lookup becomes a null row, which GetAtyRwdThingList turns into an empty list.
  return GetAtyRwdThingList(lookup ? lookup(atyType, atyRwdType, atyRwdId) : nullptr);
}
