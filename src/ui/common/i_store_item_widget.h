#pragma once
// The base of the store grids' goods cells: the reward shown, its name, the price with its
// currency icon, the buy-limit line, and a sort key written as the cell's name so that a grid
// ordered by name puts higher ranks first, equal ranks by ascending id, and cleared cells last.
#include <cstdint>
#include <functional>
#include <memory>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

class ItemConfig;
class RewardItemWidget;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class IStoreItemWidget : public IGridItemValue {
 public:
  static constexpr std::uint32_t kClearedItemValue = 900000000u;

  IStoreItemWidget();
  ~IStoreItemWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;

  void SetButtonClicked(std::function<void()> _onButtonClickedAction) { onButtonClickedAction = std::move(_onButtonClickedAction); }
  std::uint32_t GetItemValue() const { return itemValue; }
  // 2100000000 - rank x 10000000 + id, in unsigned 32-bit arithmetic.
  static std::uint32_t SortKey(std::uint32_t rank, std::uint32_t id);

  RewardItemWidget* GetRewardItemWidget() const { return rwdItemWidget.get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UISprite* GetCurrencyTypeSprite() const { return currencyTypeSprite.Get(); }
  engine::UILabel* GetCostLabel() const { return costLabel.Get(); }
  engine::UILabel* GetCanBuyLeftTitleLabel() const { return canBuyLeftTitleLabel.Get(); }
  engine::UILabel* GetCanBuyLeftLabel() const { return canBuyLeftLabel.Get(); }

 protected:
  // A null reward or item changes nothing.
  void refresh(const std::optional<RewardItem>& _reward, std::uint32_t _price);
  void refresh(const ItemConfig* _item, std::uint32_t _price);
  void setItemValue(std::uint32_t _value);

  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> currencyTypeSprite;
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::UILabel> canBuyLeftTitleLabel;
  engine::ObjectRef<engine::UILabel> canBuyLeftLabel;
  std::uint32_t itemValue = kClearedItemValue;
  std::function<void()> onButtonClickedAction;
};
