#pragma once
// One diamond package of the charge screen: its name, the diamonds, the first-purchase bonus while
// the row was never bought, and its price. Named by its row id, so the list keeps table order by
// id. A click hands the row to the list. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class ChargeConfig;

class StoreChargeItemWidget : public IGridItemValue {
 public:
  using ClickAction = std::function<void(const ChargeConfig&)>;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::shared_ptr<const ChargeConfig> _chargeConfig, ClickAction _onClickedAction);
  void OnClicked();
  const ChargeConfig* GetChargeConfig() const { return chargeConfig.get(); }

 private:
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> firstChargeAddLabel;
  engine::ObjectRef<engine::UILabel> getDiamondLabel;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::UILabel> ancientGoldLabel;
  engine::ObjectRef<engine::UILabel> ancientSivlerLabel;
  std::shared_ptr<const ChargeConfig> chargeConfig;
  ClickAction onClickedAction;
};
