#pragma once
// Turns the server's activity reward records into the client's reward items, picks an entry by
// rank, lists the pets among an activity's rewards, resolves choose-one rewards against their table
// and writes an activity's time window. Stateless; main thread (it reads the tables and the
// activity list).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/reward_item.h"
#include "proto/activity.pb.h"

class ChooseRewardConfig;

class ActivityTool {
 public:
  // Thing codes 1 to 21 make a reward item; 0, 11, 15 and codes above 21 make none.
  static std::optional<RewardItem> GetAtyThingToRewardItem(const pb::MsgActivityThingRewardItem& thingRwdItem);
  // The entry's reward items in order, without the things that make none; empty for no entry.
  static std::vector<RewardItem> GetAtyRwdThingList(const pb::MsgActivityRewardItem* msgAtyRwdItem);
  // One element per thing, none where a thing makes no reward item.
  static std::vector<std::optional<RewardItem>> GetRewardItemByThingList(
      const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>& things);
  static std::vector<RewardItem> GetAtyRwdItemByRwdType(const pb::MsgActivityRewardItem* msgAtyRwdItem, eRewardItemType eRIT);
  static std::optional<RewardItem> GetAtyFirstRwdItemByRwdType(const pb::MsgActivityRewardItem* msgAtyRwdItem, eRewardItemType eRIT);
  static std::vector<RewardItem> GetRwdItemList(const pb::MsgActivityInfo* atyInfo, std::uint32_t atyRwdType, eRewardItemType rwditemType);
  // The pets of all the activity's entries (each pet reward's param1), the species with a table
  // row first by descending base total, then those without one, ties by ascending id.
  static std::vector<std::uint32_t> GetPetIdList(const pb::MsgActivityInfo* atyInfo);
  // The id of every pet reward of the entry, in order.
  static std::vector<std::uint32_t> GetPetIdList(const pb::MsgActivityRewardItem* rewardItem);
  static std::vector<const ChooseRewardConfig*> GetAtyRwdChooseRwdCfg(const pb::MsgActivityRewardItem* msgAtyRwdItem);
  // The first entry whose rank range (condition1 to condition2, inclusive) holds the rank.
  static const pb::MsgActivityRewardItem* GetRankRwdItemCfgPtr(const std::vector<const pb::MsgActivityRewardItem*>& msgAtyRwdItemList,
                                                               std::uint32_t rankInde);
  // "start-end" in the device's local time, each in the pattern; empty for an unlisted activity.
  static std::string GetRemainTime(std::int32_t activityType, std::string_view format);
};
