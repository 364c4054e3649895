/*
 * Turns the server's raw activity rewards into RewardItem values and adds a few lookups over them.
 * GetAtyThingToRewardItem converts one thing; GetAtyRwdThingList applies it to a whole entry and
 * drops what has no conversion, and the filters by kind and the pet id lists build on that result.
 * Choice rewards take their own path through GetAtyRwdChooseRwdCfg, which reads the raw things. No
 * state is kept here, and a null entry or activity gives an empty result.
 */
#include "activity/manager/activity_tool.h"

#include <algorithm>
#include <array>

#include "activity/manager/activity_info_mgr.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"

namespace {
using T = eRewardItemType;

// The kind each thing code names, or none; runes and pets are built apart.
std::optional<T> AmountKind(std::uint32_t code) {
  switch (code) {
    case 1: return T::eRTT_Gold;
    case 2: return T::eRTT_Diamond;
    case 3: return T::eRTT_Power;
    case 12: return T::eRTT_LotteryEggPoint;
    case 13: return T::eRTT_Fatigue;
    case 14: return T::eRTT_FestivalPointRMB;
    case 16: return T::eRTT_ArenaPoint;
    case 17: return T::eRTT_PvpLeaguePoint;
    case 18: return T::eRTT_CrossPvpPoint;
    case 19: return T::eRTT_ConsortiaPoint;
    case 20: return T::eRTT_LendaryPoint;
    case 21: return T::eRTT_FestivalPointFree;
    default: return std::nullopt;
  }
}

// This code has no case in either conversion switch, so such a thing is missing from the converted
// rewards and is read by GetAtyRwdChooseRwdCfg instead.
constexpr std::uint32_t kChooseRewardThing = 11;
}  // namespace

std::optional<RewardItem> ActivityTool::GetAtyThingToRewardItem(const pb::MsgActivityThingRewardItem& thingRwdItem) {
  const std::uint32_t p1 = thingRwdItem.thingparam1();
  const std::uint32_t p2 = thingRwdItem.thingparam2();
  switch (thingRwdItem.atythingrwdtype()) {
    // Codes 4 and 10 give the same kind, and this is the one case that uses all four parameters.
    case 4:
    case 10: return RewardItem(T::eRTT_Rune, p1, p2, thingRwdItem.thingparam3(), thingRwdItem.thingparam4());
    case 5: {
      RewardItem pet(T::eRTT_Pet, p1, 1u, 0u);
      pet.param1 = p2;
      return pet;
    }
    case 6: return RewardItem(T::eRTT_Item, p1, p2, 0u);
    case 7: return RewardItem(T::eRTT_PetItem, p1, 0u, 0u);
    case 8: return RewardItem(T::eRTT_Bike, p1, 0u, 0u);
    case 9: return RewardItem(T::eRTT_GiftBag, p1, 0u, 0u);
    default: break;
  }
  // The remaining known codes carry a plain amount in the first parameter, which moves to the
  // third place with 0 before it: code 2 with 50 becomes (eRTT_Diamond, 0, 50, 0).
  if (const auto kind = AmountKind(thingRwdItem.atythingrwdtype())) return RewardItem(*kind, 0u, p1, 0u);
  return std::nullopt;
}

std::vector<RewardItem> ActivityTool::GetAtyRwdThingList(const pb::MsgActivityRewardItem* msgAtyRwdItem) {
  std::vector<RewardItem> out;
  if (msgAtyRwdItem == nullptr) return out;
  for (const pb::MsgActivityThingRewardItem& thing : msgAtyRwdItem->atythingrwditem()) {
    // Code 0 would convert to nothing anyway; this only saves the attempt.
    if (thing.atythingrwdtype() == 0) continue;
    if (auto item = GetAtyThingToRewardItem(thing)) out.push_back(*item);
  }
  return out;
}

// Keeps positions: element i belongs to thing i, and a thing without a conversion leaves an empty
// slot. Codes 1, 11, 6 give three slots with the middle one empty, where GetAtyRwdThingList
// returns two items.
std::vector<std::optional<RewardItem>> ActivityTool::GetRewardItemByThingList(
    const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>& things) {
  std::vector<std::optional<RewardItem>> out;
  out.reserve(static_cast<std::size_t>(things.size()));
  for (const pb::MsgActivityThingRewardItem& thing : things) out.push_back(GetAtyThingToRewardItem(thing));
  return out;
}

std::vector<RewardItem> ActivityTool::GetAtyRwdItemByRwdType(const pb::MsgActivityRewardItem* msgAtyRwdItem, eRewardItemType eRIT) {
  std::vector<RewardItem> out;
  for (const RewardItem& item : GetAtyRwdThingList(msgAtyRwdItem)) {
    if (item.rwdType == eRIT) out.push_back(item);
  }
  return out;
}

std::optional<RewardItem> ActivityTool::GetAtyFirstRwdItemByRwdType(const pb::MsgActivityRewardItem* msgAtyRwdItem,
                                                                    eRewardItemType eRIT) {
  for (const RewardItem& item : GetAtyRwdThingList(msgAtyRwdItem)) {
    if (item.rwdType == eRIT) return item;
  }
  return std::nullopt;
}

std::vector<RewardItem> ActivityTool::GetRwdItemList(const pb::MsgActivityInfo* atyInfo, std::uint32_t atyRwdType,
                                                     eRewardItemType rwditemType) {
  std::vector<RewardItem> out;
  if (atyInfo == nullptr) return out;
  for (const pb::MsgActivityRewardItem& entry : atyInfo->msgatyrwditem()) {
    if (entry.atyrwdtype() != atyRwdType) continue;
    for (const RewardItem& item : GetAtyRwdItemByRwdType(&entry, rwditemType)) out.push_back(item);
  }
  return out;
}

// Collects the pets of all reward groups, duplicates included, then orders them. With totals of
// 300 for ids 7 and 3, 500 for id 9 and no row for id 1, the result is 9, 3, 7, 1.
std::vector<std::uint32_t> ActivityTool::GetPetIdList(const pb::MsgActivityInfo* atyInfo) {
  std::vector<std::uint32_t> ids;
  if (atyInfo == nullptr) return ids;
  for (const pb::MsgActivityRewardItem& entry : atyInfo->msgatyrwditem()) {
    for (const RewardItem& item : GetAtyRwdThingList(&entry)) {
      if (item.rwdType == T::eRTT_Pet) ids.push_back(item.param1);
    }
  }
  // A strict weak order: rows by descending total, then ids without a row; ties by id.
  const PetConfigMgr& pets = PetConfigMgr::Instance();
  auto total = [&pets](std::uint32_t id) -> std::optional<std::int64_t> {
    // An id above INT32_MAX wouldn't fit the signed key, so it counts as having no row.
    const PetConfig* row = id <= static_cast<std::uint32_t>(INT32_MAX) ? pets.GetConfig(static_cast<std::int32_t>(id)) : nullptr;
    if (row == nullptr) return std::nullopt;
    return static_cast<std::int64_t>(row->GetSumValue(ePetType::ePT_Normal));
  };
  // Each total is looked up once before the sort, so the comparator works on fixed values without
  // going back to the table.
  std::vector<std::pair<std::optional<std::int64_t>, std::uint32_t>> keyed;
  keyed.reserve(ids.size());
  for (const std::uint32_t id : ids) keyed.emplace_back(total(id), id);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    // Ids with and without a row are parted first; only then may the totals be read, as an empty
    // optional has none.
    if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
    if (a.first && *a.first != *b.first) return *a.first > *b.first;
    return a.second < b.second;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) ids[i] = keyed[i].second;
  return ids;
}

// The ids keep the order of the things; the overload for a whole activity sorts them.
std::vector<std::uint32_t> ActivityTool::GetPetIdList(const pb::MsgActivityRewardItem* rewardItem) {
  std::vector<std::uint32_t> ids;
  for (const RewardItem& item : GetAtyRwdThingList(rewardItem)) {
    if (item.rwdType == T::eRTT_Pet) ids.push_back(item.id);
  }
  return ids;
}

std::vector<const ChooseRewardConfig*> ActivityTool::GetAtyRwdChooseRwdCfg(const pb::MsgActivityRewardItem* msgAtyRwdItem) {
  std::vector<const ChooseRewardConfig*> out;
  if (msgAtyRwdItem == nullptr) return out;
  const ChooseRewardConfigMgr& table = ChooseRewardConfigMgr::Instance();
  for (const pb::MsgActivityThingRewardItem& thing : msgAtyRwdItem->atythingrwditem()) {
    if (thing.atythingrwdtype() != kChooseRewardThing) continue;
    // One thing can name up to four choices. Zeros and ids without a table row are skipped, so the
    // result can be shorter, but the order stays.
    const std::array<std::uint32_t, 4> ids{thing.thingparam1(), thing.thingparam2(), thing.thingparam3(), thing.thingparam4()};
    for (const std::uint32_t id : ids) {
      if (id == 0) continue;
      if (const ChooseRewardConfig* row = table.GetConfig(id)) out.push_back(row);
    }
  }
  return out;
}

const pb::MsgActivityRewardItem* ActivityTool::GetRankRwdItemCfgPtr(const std::vector<const pb::MsgActivityRewardItem*>& msgAtyRwdItemList,
                                                                    std::uint32_t rankInde) {
  const float rank = static_cast<float>(rankInde);
  for (const pb::MsgActivityRewardItem* entry : msgAtyRwdItemList) {
    // Both bounds belong to the range: with entries 1 to 1 and 2 to 5, rank 5 finds the second and
    // rank 6 finds none. If ranges overlap, the earlier entry wins.
    if (entry != nullptr && entry->condition1() <= rank && rank <= entry->condition2()) return entry;
  }
  return nullptr;
}

std::string ActivityTool::GetRemainTime(std::int32_t activityType, std::string_view format) {
  // A negative type is turned away before the cast, which would make 4294967295 out of -1.
  if (activityType < 0) return {};
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(activityType));
  if (info == nullptr) return {};
  return StringFormat("{0}-{1}", TimeTool::FormatLocal(info->starttimestamp(), format), TimeTool::FormatLocal(info->endtimestamp(), format));
}
