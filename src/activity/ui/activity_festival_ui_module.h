#pragma once
// A festival reward page (every group above 0 of the festival window): a row per reward item of
// its group, priced in paid festival points, claimable up to its limit after a yes in a confirm
// box; the server spends and grants. A row is sold out once its claimed count reaches the limit
// (also above a lowered limit). Row names are signed sort keys, sorted descending by the grid;
// rows are kept and reused, surplus ones hidden. Listens to FestivalPayMgr only while open.
// Main thread.
#include <array>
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
class MsgFestivalPayGetRwdRes;
}  // namespace pb
class RewardItemWidget;

class ActivityFestivalItemWidget {
 public:
  static constexpr std::size_t kRewardCount = 4;

  explicit ActivityFestivalItemWidget(engine::GameObject* _parentGO);
  ~ActivityFestivalItemWidget();

  void Refresh(const pb::MsgActivityRewardItem& _item);
  void SetEnable(bool _value);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  RewardItemWidget* GetRewardWidget(std::size_t _i) const { return _i < rewardItemList.size() ? rewardItemList[_i].get() : nullptr; }
  RewardItemWidget* GetPayItem() const { return payItem.get(); }
  engine::UIButton* GetGoButton() const { return goButton.Get(); }
  engine::UIButton* GetGetButton() const { return getButton.Get(); }
  engine::GameObject* GetRwdObj() const { return getRwdObj.Get(); }
  engine::UILabel* GetTimesLabel() const { return getTimesLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemList;
  std::unique_ptr<RewardItemWidget> payItem;
  engine::ObjectRef<engine::UIButton> goButton;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::GameObject> getRwdObj;
  engine::ObjectRef<engine::UILabel> getTimesLabel;
};

class ActivityFestivalUIModule : public IActivityUIModule {
 public:
  ActivityFestivalUIModule(engine::GameObject* _parentGO, eActivityType _activityType, std::int32_t _index);
  ~ActivityFestivalUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  std::int32_t GetIndex() const { return index; }
  const std::vector<std::unique_ptr<ActivityFestivalItemWidget>>& GetItemList() const { return itemList; }
  engine::UIGrid* GetGrid() const { return grid.Get(); }

 private:
  void OnInfoUpdateAction() { Refresh(); }
  void OnGetRwdResAction(const pb::MsgFestivalPayGetRwdRes& _res);
  void unsubscribe();

  std::int32_t index;
  std::vector<std::unique_ptr<ActivityFestivalItemWidget>> itemList;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::UIGrid> grid;
};
