#pragma once
// Static helpers over reward lists: building them from the bag's item records and paired columns,
// testing a list for a kind, and the display name every reward label shows.
#include <cstdint>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace pb {
class MsgItemNumberInfo;
}

class RewardTool {
 public:
  // One item record per entry, unfiltered: the widgets refuse the empty ones.
  static std::vector<RewardItem> GetRewardList(const google::protobuf::RepeatedPtrField<pb::MsgItemNumberInfo>& itemNumberInfos);
  static std::vector<RewardItem> GetRewardList(const std::vector<int32_t>& itemIdList, const std::vector<int32_t>& itemNumberList);
  static std::vector<RewardItem> GetRewardList(const std::vector<uint32_t>& itemIdList, const std::vector<uint32_t>& itemNumberList);
  // Id 0 matches any record of the kind.
  static bool IsRewardListHaveRewardType(const std::vector<RewardItem>& rwdItemList, eRewardItemType rwdItemType, uint32_t id);
  // Message texts for amounts ("RewardName_<kind>"), table names for items, pets, pet items and
  // bikes; the empty text for other kinds.
  static std::string GetRewardName(const RewardItem& rewardItem);
};
