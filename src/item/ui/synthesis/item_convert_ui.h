#pragma once
// The conversion screen: a number of one item exchanged for another item or for diamonds by a
// conversion row. The left part shows what is given and received, the count and the gold cost;
// the right part lists the row's targets to choose from. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class ItemConfig;
class ItemConvertConfig;
class ItemSynthesisSelectItemWidget;
class RewardItemWidget;

class ItemConvertLeftContainer {
 public:
  explicit ItemConvertLeftContainer(engine::GameObject* _parentGO);
  ~ItemConvertLeftContainer();
  ItemConvertLeftContainer(const ItemConvertLeftContainer&) = delete;
  ItemConvertLeftContainer& operator=(const ItemConvertLeftContainer&) = delete;

  void Refresh(const ItemConvertConfig& _row, const RewardItem& _selected);
  void Refresh();
  // Takes a count above 0 and not above the maximum, then refreshes; anything else does nothing.
  void Request(std::int64_t _number);
  void OnConvert();

  std::uint32_t GetCurrent() const { return currentConvertNumber; }
  std::uint32_t GetMax() const { return maxCanConvertNumber; }
  const std::optional<RewardItem>& GetSelected() const { return selectedReward; }
  const engine::UILabel* GetNumLabel() const { return numLabel.Get(); }
  const engine::UILabel* GetCostLabel() const { return costLabel.Get(); }
  const RewardItemWidget* GetGivenWidget() const { return givenWidget.get(); }
  const RewardItemWidget* GetReceivedWidget() const { return receivedWidget.get(); }

 private:
  std::shared_ptr<const ItemConvertConfig> convertConfig;
  std::optional<RewardItem> selectedReward;
  std::uint32_t currentConvertNumber = 1;
  std::uint32_t maxCanConvertNumber = 1;
  std::unique_ptr<RewardItemWidget> givenWidget;
  std::unique_ptr<RewardItemWidget> receivedWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::GameObject> coinSprite;
};

class ItemConvertRightContainer {
 public:
  explicit ItemConvertRightContainer(engine::GameObject* _parentGO);
  ~ItemConvertRightContainer();
  ItemConvertRightContainer(const ItemConvertRightContainer&) = delete;
  ItemConvertRightContainer& operator=(const ItemConvertRightContainer&) = delete;

  void Refresh(const std::vector<RewardItem>& _targets, const RewardItem& _selected, std::function<void(const RewardItem&)> _onSelect);
  const std::vector<std::unique_ptr<ItemSynthesisSelectItemWidget>>& GetRows() const { return rows; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> grid;
  engine::ObjectRef<engine::GameObject> rowTemplate;
  std::vector<std::unique_ptr<ItemSynthesisSelectItemWidget>> rows;
};

class ItemConvertUI : public TBaseUI<ItemConvertUI> {
 public:
  ItemConvertUI();
  ~ItemConvertUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  // The first conversion row of the item; nothing when it has none.
  void Show(const ItemConfig& _itemConfig);
  void Show(const ItemConvertConfig& _row);
  void Refresh(const ItemConvertConfig& _row);
  // False (the "ItemConvertUI_1" error logged, nothing refreshed) for an index outside the list.
  bool Refresh(std::int32_t _index);
  void OnSelect(const RewardItem& _target);

  ItemConvertLeftContainer* GetLeft() const { return leftContainer.get(); }
  ItemConvertRightContainer* GetRight() const { return rightContainer.get(); }
  const std::vector<RewardItem>& GetTargets() const { return rewardItems; }

 private:
  void onConvert(std::uint32_t _cfgId, std::uint32_t _number);

  std::unique_ptr<ItemConvertLeftContainer> leftContainer;
  std::unique_ptr<ItemConvertRightContainer> rightContainer;
  std::shared_ptr<const ItemConvertConfig> curItemConvertConfig;
  std::vector<RewardItem> rewardItems;
};
