#pragma once
// What can be won: a row of tabs, the selected tab's rewards as a table of reward icons, and a
// title bar with the tab's title and a button to the odds (shown only for a non-zero activity
// type). The three parts refresh from the same tab list and follow the same selection through
// IRewardPreviewContainer; the first tab is selected on every opening. Buttons and rows are made
// on demand and reused, never destroyed. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "hotfix/adaptor/feature_interfaces/i_reward_preview_container.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/common_button_widget.h"

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
class UITable;
}  // namespace engine
class RewardItemWidget;

class RewardPreviewTabContainer : public IRewardPreviewContainer {
 public:
  using TabButton = CommonButtonWidget<std::size_t>;
  explicit RewardPreviewTabContainer(engine::GameObject* _parentGO);
  ~RewardPreviewTabContainer() override;
  void Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _selectIndex) override;
  void OnSelectTab(const RewardPreviewUIData& _data) override;
  void OnTabButtonClick(std::size_t _index);
  const std::vector<std::unique_ptr<TabButton>>& GetButtons() const { return commonButtonList; }

 private:
  void select(std::size_t _index);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> tabTemplate;
  engine::ObjectRef<engine::UIGrid> tabGrid;
  std::vector<std::unique_ptr<TabButton>> commonButtonList;
  const std::vector<RewardPreviewUIData>* previewDatas = nullptr;
};

class RewardPreviewBodyContainer : public IRewardPreviewContainer {
 public:
  explicit RewardPreviewBodyContainer(engine::GameObject* _parentGO);
  ~RewardPreviewBodyContainer() override;
  void Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _selectIndex) override;
  void OnSelectTab(const RewardPreviewUIData& _data) override;
  RewardItemWidget* CreateItem();
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetWidgets() const { return rewardItemWidgetList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> rowTemplate;
  engine::ObjectRef<engine::UITable> itemTable;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemWidgetList;
  std::int32_t atyType = 0;
};

class RewardPreviewTopContainer : public IRewardPreviewContainer {
 public:
  explicit RewardPreviewTopContainer(engine::GameObject* _parentGO);
  void Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _selectIndex) override;
  void OnSelectTab(const RewardPreviewUIData& _data) override;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> typeSprite;
  engine::ObjectRef<engine::UILabel> typeLabel;
  engine::ObjectRef<engine::GameObject> ratioCheck;
  const std::vector<RewardPreviewUIData>* previewDatas = nullptr;
  std::int32_t atyType = 0;
};

class RewardPreviewUI : public TBaseUI<RewardPreviewUI> {
 public:
  static constexpr std::int32_t kRuneLotteryEgg = 33;

  RewardPreviewUI();
  ~RewardPreviewUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void Show(std::int32_t _atyType, const std::vector<RewardPreviewUIData>& _previewDatas);
  void SelectTab(std::size_t _index);
  std::int32_t GetActivityType() const { return atyType; }
  RewardPreviewTabContainer* GetTabContainer() const { return previewTabContainer; }
  RewardPreviewBodyContainer* GetBodyContainer() const { return previewBodyContainer; }

 private:
  void Refresh();

  std::vector<RewardPreviewUIData> rewardPrewiewDataList;
  std::int32_t atyType = 34;
  RewardPreviewTabContainer* previewTabContainer = nullptr;
  RewardPreviewBodyContainer* previewBodyContainer = nullptr;
  RewardPreviewTopContainer* previewTopContainer = nullptr;
  std::vector<std::unique_ptr<IRewardPreviewContainer>> containerList;
};
