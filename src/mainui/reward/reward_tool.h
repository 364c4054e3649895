#pragma once
// Static helpers over reward lists: building them from the bag's item records and paired columns,
// testing a list for a kind, and the display name every reward label shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace pb {
class MsgItemNumberInfo;
class MsgActivityRewardItem;
}
namespace engine {
class GameObject;
class UIGrid;
}  // namespace engine
class RewardItemWidget;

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
  // The records of an activity reward entry's things, in order (ActivityTool.GetAtyRwdThingList);
  // empty for none.
  static std::vector<RewardItem> GetAtyRwdThingList(const pb::MsgActivityRewardItem* msgAtyRwdItem);
  // The records of one activity reward entry, looked up by activity type, reward type and id.
  static std::vector<RewardItem> GetAtyRewardList(uint32_t atyType, uint32_t atyRwdType, uint32_t atyRwdId);

  // Clears and hides every widget, then shows record i on widget i where both exist.
  static void SetRwdItemWidgetList(const std::vector<RewardItemWidget*>& rwdItemWidgetList,
                                   const std::vector<RewardItem>& rwdItemList);
  // Record i on widget i, cloning the template under the grid for the missing widgets; widgets
  // beyond the records are hidden. A reused widget is not cleared, so an invalid record leaves it
  // showing what it showed.
  static std::vector<std::unique_ptr<RewardItemWidget>>& CreateRewardItemWidgets(
      engine::GameObject* itemTemplate, engine::UIGrid* grid, std::vector<std::unique_ptr<RewardItemWidget>>& widgetList,
      const std::vector<RewardItem>& rwdItemList, bool reposition);
};
