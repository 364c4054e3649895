#pragma once
// The growth fund panel (type 25): the buy button (refused when bought already or without the
// permanent card; else the purchase of the fund's charge row through OfficialPayUI) and a row per
// reward item of reward type 0, its level threshold and first diamond reward, highlighted once
// bought and reached, marked once claimed; a row click claims or says why not. State and claims
// from GrowthFundMgr, the level from PlayerMgr. Listens to the manager only while open. Main thread.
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

class ActivityGrowingFundUIWidget {
 public:
  ActivityGrowingFundUIWidget(engine::GameObject* _parentGO, const pb::MsgActivityRewardItem& _item);
  ~ActivityGrowingFundUIWidget();

  void Refresh();
  void SetRewardItemInfo(const pb::MsgActivityRewardItem& _item);
  void SetEnable(bool _value);
  void OnClicked();

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  RewardItemWidget* GetRewardItem() const { return rewardItem.get(); }
  engine::GameObject* GetSelectedBg() const { return selectedBg.Get(); }
  engine::UILabel* GetDescLabel() const { return descLabel.Get(); }
  engine::GameObject* GetGetObj() const { return getObj.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItem;
  engine::ObjectRef<engine::GameObject> selectedBg;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::GameObject> getObj;
  const pb::MsgActivityRewardItem* activityRwdItemInfo = nullptr;
  std::uint32_t rwdId = 0;
};

class ActivityGrowingFundUIModule : public IActivityUIModule {
 public:
  explicit ActivityGrowingFundUIModule(engine::GameObject* _parentGO);
  ~ActivityGrowingFundUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  engine::UIButton* GetBuyButton() const { return buyButton.Get(); }
  const std::vector<std::unique_ptr<ActivityGrowingFundUIWidget>>& GetItemList() const { return itemList; }

 private:
  void OnBuyClicked();
  void OnInfoUpdate() { Refresh(); }
  void OnGetReward(std::uint32_t _rwdId);

  engine::ObjectRef<engine::UIButton> buyButton;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::UIGrid> grid;
  std::vector<std::unique_ptr<ActivityGrowingFundUIWidget>> itemList;
};
