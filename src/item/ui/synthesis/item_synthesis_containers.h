#pragma once
// The synthesis panels: the rule by which materials become one target (fossil pieces their
// fossil item, pet pieces a pet, a composable item what it composes to), the left panel with the
// counts, costs and the make-one, make-all and switch buttons, the right panel with the target's
// details, and the selectable target row the conversion screen lists. The server decides; the
// panels send through the item manager. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

class ItemConfig;
class ItemSynthesisConfig;
class RewardItemWidget;

enum class eSynthesisKind : std::int32_t { PetPieces = 1, FossilPieces = 2, Compose = 3 };

// What one target takes and makes, by the material's row; piece types come before compose.
struct SynthesisRecipe {
  // The most targets one "all" request makes (the local server uses the same cap).
  static constexpr std::uint32_t kMaxAll = 999;

  eSynthesisKind kind = eSynthesisKind::Compose;
  std::uint32_t needItem = 0;
  std::uint64_t singleCostGold = 0;
  RewardItem target{eRewardItemType::eRTT_Unknown, 0, 0, 0};

  static std::optional<SynthesisRecipe> For(const ItemConfig& _material);
  // Targets the all button makes from curItem materials.
  std::uint32_t TotalCount(std::uint32_t _curItem) const;
  // Sends the kind's request for the material.
  void Send(std::uint32_t _materialId, bool _isAll) const;
};

class ItemSynthesisLeftContainer {
 public:
  // _closeOwner hides the screen the panel sits in (before the gain-approach screen opens).
  ItemSynthesisLeftContainer(engine::GameObject* _parentGO, std::function<void()> _closeOwner);
  ~ItemSynthesisLeftContainer();
  ItemSynthesisLeftContainer(const ItemSynthesisLeftContainer&) = delete;
  ItemSynthesisLeftContainer& operator=(const ItemSynthesisLeftContainer&) = delete;

  void Refresh(const ItemConfig& _itemConfig);
  std::optional<RewardItem> GetTargetReward() const;

  void OnSingleClick();
  void OnAllClick();
  void OnSwitchClick();

  std::uint32_t GetNeedItem() const { return needItem; }
  std::uint32_t GetCurItem() const { return curItem; }
  std::uint32_t GetTotalCount() const { return totalCount; }
  std::uint64_t GetTotalCost() const { return nTotalCost; }
  const engine::UILabel* GetCurrentLabel() const { return currentNumber.Get(); }
  const engine::UILabel* GetSingleCostLabel() const { return singleCost.Get(); }
  const engine::UILabel* GetAllCostLabel() const { return allCost.Get(); }
  bool IsSwitchShown() const;

 private:
  void tooFew() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void()> closeOwner;
  std::shared_ptr<const ItemConfig> itemConfig;
  std::optional<SynthesisRecipe> recipe;
  std::uint32_t needItem = 0;
  std::uint64_t singleCostGold = 0;
  std::uint32_t curItem = 0;
  std::uint32_t totalCount = 0;
  std::uint64_t nTotalCost = 0;
  engine::ObjectRef<engine::UILabel> currentNumber;
  engine::ObjectRef<engine::UILabel> needNumber;
  engine::ObjectRef<engine::UILabel> singleCost;
  engine::ObjectRef<engine::GameObject> singleCoin;
  engine::ObjectRef<engine::UILabel> allCost;
  engine::ObjectRef<engine::GameObject> allCoin;
  engine::ObjectRef<engine::UIButton> switchButton;
  std::unique_ptr<RewardItemWidget> targetWidget;
  std::unique_ptr<RewardItemWidget> materialWidget;
};

class ItemSynthesisDetailContainer {
 public:
  explicit ItemSynthesisDetailContainer(engine::GameObject* _parentGO);
  ~ItemSynthesisDetailContainer();
  ItemSynthesisDetailContainer(const ItemSynthesisDetailContainer&) = delete;
  ItemSynthesisDetailContainer& operator=(const ItemSynthesisDetailContainer&) = delete;

  void RefreshCompound(const ItemConfig& _material);
  void Refresh(std::uint32_t _itemId);
  void SetVisible(bool _visible);
  std::optional<RewardItem> GetTargetReward() const;
  const engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  const engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::shared_ptr<const ItemConfig> material;
  std::unique_ptr<RewardItemWidget> itemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
};

class ItemSynthesisSelectItemWidget {
 public:
  explicit ItemSynthesisSelectItemWidget(engine::GameObject* _parentGO);
  ~ItemSynthesisSelectItemWidget();
  ItemSynthesisSelectItemWidget(const ItemSynthesisSelectItemWidget&) = delete;
  ItemSynthesisSelectItemWidget& operator=(const ItemSynthesisSelectItemWidget&) = delete;

  void Refresh(const RewardItem& _reward, std::int32_t _index, bool _selected, std::function<void(const RewardItem&)> _onSelect);
  void Refresh(const ItemSynthesisConfig& _row, std::int32_t _index, bool _selected, std::function<void(const RewardItem&)> _onSelect);
  void SetVisible(bool _visible);
  bool IsSelected() const;
  void OnPress();
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  std::int32_t index = 0;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> itemName;
  engine::ObjectRef<engine::UILabel> itemDesc;
  engine::ObjectRef<engine::GameObject> selectBody;
  std::optional<RewardItem> reward;
  std::function<void(const RewardItem&)> OnSelectAction;
};

class ItemSynthesisSelectContainer {
 public:
  explicit ItemSynthesisSelectContainer(engine::GameObject* _parentGO);
  void SetVisible(bool _visible);
  bool IsVisible() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> grid;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  std::vector<std::unique_ptr<ItemSynthesisSelectItemWidget>> widgets;
};

class ItemSynthesisRightContainer {
 public:
  explicit ItemSynthesisRightContainer(engine::GameObject* _parentGO);
  void Refresh(const ItemConfig& _itemConfig);
  ItemSynthesisDetailContainer* GetDetail() const { return detail.get(); }
  ItemSynthesisSelectContainer* GetSelect() const { return select.get(); }

 private:
  std::unique_ptr<ItemSynthesisSelectContainer> select;
  std::unique_ptr<ItemSynthesisDetailContainer> detail;
};
