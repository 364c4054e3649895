#pragma once
// The cells of the fashion screens' item grid: an owned piece on the wear screen, an offer in the
// store. A cell draws the piece's icon, name and description and is named by its id's sort key,
// so the grid (sorting names) lists cells by id. A click hands the cell's id to its screen.
// Bound and pooled by the grid list; main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/list_item_value.h"

class StylishConfig;

class StylishItemWidget : public IGridItemValue {
 public:
  explicit StylishItemWidget(std::function<void(std::uint32_t)> _onClick) : onClick(std::move(_onClick)) {}

  void Init(engine::GameObject* _parentGO) override;
  // Id 0, not selected, the texts emptied.
  void Clear() override;
  // Draws the row of the id; a missing row leaves the cell as it was.
  virtual void Refresh(std::uint32_t _id) = 0;
  void SetSelected(bool _selected);
  bool IsSelected() const;
  std::uint32_t GetId() const { return id; }

 protected:
  // The icon for the player's role, the texts and the object's sort name.
  void Draw(const StylishConfig& _piece, std::uint32_t _id);

  std::uint32_t id = 0;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> descLabel;

 private:
  std::function<void(std::uint32_t)> onClick;
};

// An owned piece (keyed by its fashion row id) with the worn mark.
class StylishWearItemWidget : public StylishItemWidget {
 public:
  using StylishItemWidget::StylishItemWidget;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _stylishCfgId) override;
  std::uint32_t GetStylishCfgId() const { return id; }
  bool IsWornShown() const;

 private:
  engine::ObjectRef<engine::GameObject> wearSprite;
};

// An offer of the store (keyed by its store row id): its price, or the owned mark once bought.
class StylishStoreItemWidget : public StylishItemWidget {
 public:
  using StylishItemWidget::StylishItemWidget;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _stylishStoreId) override;
  std::uint32_t GetStylishStoreCfgId() const { return id; }
  bool IsOwnedShown() const;
  bool IsCostShown() const;

 private:
  engine::ObjectRef<engine::UILabel> costLabel;
  engine::ObjectRef<engine::UISprite> currencySprite;
  engine::ObjectRef<engine::GameObject> hadBuyTransform;
  engine::ObjectRef<engine::GameObject> costTransform;
};
