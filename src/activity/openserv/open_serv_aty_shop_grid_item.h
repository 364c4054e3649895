#pragma once
// One shop row of the seven-day window: the offer, its discount, the list price and the price
// paid, and buy or sold out. A diamond offer is bought here (after the local diamond check); a
// charge offer opens the pay screen for its charge row and is bought by the verified payment.
// A row without a state is left as it was. Main thread.
#include <memory>

#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class OpenServAtyRewardConfig;
class RewardItemWidget;

class OpenServAtyShopGridItem : public IGridItemValue {
 public:
  OpenServAtyShopGridItem();
  explicit OpenServAtyShopGridItem(engine::GameObject* _parentGO);
  ~OpenServAtyShopGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const OpenServAtyRewardConfig* cfg);
  void OnBuyClick();

  const OpenServAtyRewardConfig* GetConfig() const { return atyRwdCfg; }
  engine::UILabel* GetDiscountLabel() const { return discountRateLabel.Get(); }
  engine::UILabel* GetCostLabel1() const { return costLabel1.Get(); }
  engine::UILabel* GetCostLabel2() const { return costLabel2.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> discountRateLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> remainCountLabel;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UISprite> costCoinIcon1;
  engine::ObjectRef<engine::UILabel> costLabel1;
  engine::ObjectRef<engine::UISprite> costCoinIcon2;
  engine::ObjectRef<engine::UILabel> costLabel2;
  engine::ObjectRef<engine::UIButton> buyButton;
  engine::ObjectRef<engine::UIButton> selloutButton;
  const OpenServAtyRewardConfig* atyRwdCfg = nullptr;
};
