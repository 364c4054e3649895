#pragma once
// The day-pay accumulation panel (type 24): a row per reward item of reward type 0 against the
// amount paid today, claimable once each, from DayPayAccumulateMgr. Rows carry sort names (70000
// claimable, 80000 below threshold, 90000 claimed, plus the row id) for the grid's own sorting;
// row objects and their reward widgets are kept and reused, surplus rows hidden. Listens to the
// manager only while open. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace engine
namespace pb {
class MsgActivityRewardItem;
}
class RewardItemWidget;

class ActivityDayPayItemWidget {
 public:
  explicit ActivityDayPayItemWidget(engine::GameObject* _parentGO);
  ~ActivityDayPayItemWidget();

  // Rebuilds the reward widgets from the row's reward grid, adding reward objects as needed.
  void Refresh(const pb::MsgActivityRewardItem& _item);
  void Refresh1(const pb::MsgActivityRewardItem& _item);
  void SetEnable(bool _value);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardItemList() const { return rewardItemList; }
  engine::UILabel* GetTargetLabel() const { return daypayTargetLabel.Get(); }
  engine::UIButton* GetGoButton() const { return goButton.Get(); }
  engine::UIButton* GetGetButton() const { return getButton.Get(); }
  engine::GameObject* GetRwdObj() const { return getRwdObj.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> daypayTargetLabel;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemList;
  engine::ObjectRef<engine::UIButton> goButton;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::GameObject> getRwdObj;
  const pb::MsgActivityRewardItem* tempRewardItem = nullptr;
};

class ActivityDayPayUIModule : public IActivityUIModule {
 public:
  explicit ActivityDayPayUIModule(engine::GameObject* _parentGO);
  ~ActivityDayPayUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  const std::vector<std::unique_ptr<ActivityDayPayItemWidget>>& GetItemList() const { return itemList; }
  engine::UILabel* GetCurPayNumLabel() const { return curPayNumLabel.Get(); }

 private:
  void OnInfoUpdate() { Refresh(); }
  void OnGetReward(std::uint32_t _rwdId);

  std::vector<std::unique_ptr<ActivityDayPayItemWidget>> itemList;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::UIGrid> grid;
  engine::ObjectRef<engine::UILabel> curPayNumLabel;
};
