#pragma once
// The parts of the reward preview screen (tabs, body, title bar) refresh from the same tab list
// and follow the same selected tab through this interface.
#include <cstdint>
#include <string>
#include <vector>

#include "proto/activity.pb.h"

// An activity by its number; the activity subsystem names the members.
enum class eActivityType : std::int32_t;

// One tab of the preview.
struct RewardPreviewUIData {
  std::string tabName;
  std::string titleName;
  std::string titleSpriteName;  // empty for none
  std::int32_t atyType = 0;     // an eActivityType value
  std::vector<pb::MsgActivityRewardItem> rewardItems;  // the tab's rows
};

class IRewardPreviewContainer {
 public:
  virtual ~IRewardPreviewContainer() = default;
  virtual void Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas,
                       std::int32_t _selectedIndex) = 0;
  virtual void OnSelectTab(const RewardPreviewUIData& _data) = 0;
};
