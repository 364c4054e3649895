#pragma once
// A light preview of what a reward box holds: the reward grid only, closed by its dismiss area or
// close button. Entries are keyed by position, so every record shows (two amounts both of id 0
// included). An empty list opens nothing. Main thread only; reached through Instance().
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/framework/reward_item.h"
#include "mainui/reward/reward_ui.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class ShowRewardUI : public TBaseUI<ShowRewardUI> {
 public:
  using Action = std::function<void()>;

  void Show(const std::vector<RewardItem>& _rwdItemList, bool _immediatelyOpen, Action _onFinishedAction);
  std::int32_t GetOpenPrority() override { return 200; }
  void OnInitUICtrl() override;
  void OnPreClose() override;

  UIGridTemplate<std::uint32_t, RewardUIItemWidget>* GetGrid() const { return rwdWidgetGrid.get(); }

 private:
  engine::ObjectRef<engine::GameObject> rwdItemParentWdiget;
  std::unique_ptr<UIGridTemplate<std::uint32_t, RewardUIItemWidget>> rwdWidgetGrid;
  engine::ObjectRef<engine::GameObject> itemWidgetContainer;
  Action onFinishedAction;
};
