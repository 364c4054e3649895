#pragma once
// The bag's detail panel: the selected item's look, name, count, description and price, and the
// buttons its kind allows (use, hold, sell, convert; obtainment is always there). The buttons act
// only on an item entry whose row exists. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "item/ui/bag/bag_ui_item.h"

class ItemConfig;

class BagItemInfoWidget {
 public:
  // _hideBag closes the bag (a use that walks first, a ride).
  BagItemInfoWidget(engine::GameObject* _parentGO, std::function<void()> _hideBag);

  void ShowItem(const BagUIItemInfo& _info);
  void Empty();
  void SetVisable(bool _visible);
  bool IsVisible() const;
  void UpdateRedpoint();
  const BagUIItemInfo* GetBagUIItemInfo() const { return bagUIItemInfo.get(); }

  // Which of the four ruled buttons an item row shows (the same rules ShowItem applies).
  struct Buttons {
    bool use = false;
    bool carry = false;
    bool sale = false;
    bool convert = false;
    bool operator==(const Buttons&) const = default;
  };
  static Buttons ButtonsFor(const ItemConfig& _row);
  Buttons ShownButtons() const;

  void OnUseClick();
  void OnCarryClick();
  void OnSaleClick();
  void OnConvertClick();
  void OnObtainmentClick();

 private:
  const ItemConfig* row() const;

  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void()> hideBag;
  std::unique_ptr<BagUIItemInfo> bagUIItemInfo;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UISprite> piecesSprite;
  engine::ObjectRef<engine::UISprite> littleSignSprite;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::GameObject> saleContainer;
  engine::ObjectRef<engine::UILabel> priceLabel;
  engine::ObjectRef<engine::UIButton> useButton;
  engine::ObjectRef<engine::UIButton> carryButton;
  engine::ObjectRef<engine::UIButton> saleButton;
  engine::ObjectRef<engine::UIButton> convertButton;
  engine::ObjectRef<engine::UIButton> obtainmentButton;
  engine::ObjectRef<engine::GameObject> useRedpoint;
};
