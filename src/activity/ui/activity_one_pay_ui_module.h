#pragma once
// The single-charge panel (type 28, in the activity window) and the festival exchange page (type
// 29, page 0 of the festival window): a row per reward item of reward type 0 with the diamonds its
// price buys, the claims left of its limit and a get or go button. Type 28 rows show their things
// and claim through OnePayMgr; type 29 rows show the paid festival points they give and claim
// through FestivalPayMgr. A row is finished once its claimed count reaches the limit (also above
// a lowered limit). Row names are numeric sort keys, sorted descending by the grid. Row and reward
// widgets are kept and reused, surplus ones hidden. Listens to the managers only while open.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace engine
namespace pb {
class MsgActivityRewardItem;
class MsgFestivalPayGetRwdRes;
}  // namespace pb
class RewardItem;
class RewardItemWidget;

class ActivityOnePayItemWidget {
 public:
  ActivityOnePayItemWidget(engine::GameObject* _parentGO, eActivityType _activityType);
  ~ActivityOnePayItemWidget();

  void Refresh(const pb::MsgActivityRewardItem& _item);
  void RefreshOnePay(const pb::MsgActivityRewardItem& _item);
  void RefreshFestival(const pb::MsgActivityRewardItem& _item);
  void SetEnable(bool _value);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UILabel* GetTargetLabel() const { return onepayTargetLabel.Get(); }
  engine::UIButton* GetGoButton() const { return goButton.Get(); }
  engine::UIButton* GetGetButton() const { return getButton.Get(); }
  engine::GameObject* GetRwdObj() const { return getRwdObj.Get(); }
  engine::UILabel* GetTimesLabel() const { return getTimesLabel.Get(); }
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardItemList() const { return rewardItemList; }

 private:
  void ShowRewards(const std::vector<RewardItem>& _rewards);
  // Buttons, mark, times label and sort name from the claim state and the limit.
  void ShowState(std::uint32_t _canGet, std::uint32_t _hadGet, std::uint32_t _limit, const pb::MsgActivityRewardItem& _item);

  engine::ObjectRef<engine::GameObject> parentGO;
  eActivityType activityType;
  engine::ObjectRef<engine::UILabel> onepayTargetLabel;
  engine::ObjectRef<engine::UIButton> goButton;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::GameObject> getRwdObj;
  engine::ObjectRef<engine::UILabel> getTimesLabel;
  engine::ObjectRef<engine::GameObject> rewardTemplate;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemList;
};

class ActivityOnePayUIModule : public IActivityUIModule {
 public:
  ActivityOnePayUIModule(engine::GameObject* _parentGO, eActivityType _activityType);
  ~ActivityOnePayUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  const std::vector<std::unique_ptr<ActivityOnePayItemWidget>>& GetItemList() const { return itemList; }
  engine::UIGrid* GetGrid() const { return grid.Get(); }
  // Descending by the names read as 32-bit numbers.
  static bool SortByNumericName(const engine::Transform* _a, const engine::Transform* _b);

 private:
  void OnInfoUpdate() { Refresh(); }
  void OnGetReward(std::uint32_t _rwdId, std::uint32_t _getNumber);
  void OnGetRwdResAction(const pb::MsgFestivalPayGetRwdRes& _res);
  void unsubscribe();
  bool IsHaveRedPoint_Onepay() const;
  bool IsHaveRedPoint_Festival() const;

  std::vector<std::unique_ptr<ActivityOnePayItemWidget>> itemList;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::UIGrid> grid;
};
