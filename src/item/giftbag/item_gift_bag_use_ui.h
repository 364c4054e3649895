#pragma once
// The contents of a gift-bag item (its row's items and counts) and the open button, which uses
// the item through the bag (108001). A choose-one bag ticks the one content tapped and needs one
// ticked to open; random and all-content bags tick nothing and open with param1 0. Twenty content
// widgets come with the layout; a bigger bag clones more. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"

class RewardItemWidget;

class ItemGiftBagWidget {
 public:
  ItemGiftBagWidget(engine::GameObject* _go, std::function<void(ItemGiftBagWidget*)> _onClick);
  ~ItemGiftBagWidget();
  ItemGiftBagWidget(const ItemGiftBagWidget&) = delete;
  ItemGiftBagWidget& operator=(const ItemGiftBagWidget&) = delete;

  void Refresh(std::uint32_t _index, std::uint32_t _itemId, std::uint32_t _count);
  // Hiding also clears the widget.
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetCheck(bool _check);
  bool IsCheck() const;
  std::uint32_t GetItemId() const { return itemId; }
  void Clear();
  engine::GameObject* GetGameObject() const { return go.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> go;
  engine::ObjectRef<engine::GameObject> checkSprite;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  std::function<void(ItemGiftBagWidget*)> onClick;
  std::uint32_t itemId = 0;
};

class ItemGiftBagUseUI : public TBaseUI<ItemGiftBagUseUI> {
 public:
  static constexpr std::uint32_t kLayoutWidgets = 20;

  void ShowGiftBagItem(std::uint32_t _itemId);
  std::uint32_t GetCheckItemId() const;
  // The open button: the use request, or the hint of a choose-one bag without a choice.
  void OnOk();

  void OnInitUICtrl() override;

  const std::vector<std::unique_ptr<ItemGiftBagWidget>>& GetWidgets() const { return itemWidgetList; }
  std::uint32_t GetItemId() const { return itemId; }

 private:
  void OnWidgetClick(ItemGiftBagWidget* _widget);

  std::vector<std::unique_ptr<ItemGiftBagWidget>> itemWidgetList;
  engine::ObjectRef<engine::GameObject> uiGrid;
  engine::ObjectRef<engine::GameObject> templateGO;
  std::uint32_t itemId = 0;
};
