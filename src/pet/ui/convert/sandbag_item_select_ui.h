#pragma once
// The pop-up from which the sandbag screen's source item is picked: the held items that pass the
// opener's filter, in id order; a confirm hands the picked id to the opener. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pet/ui/convert/sandbag_item_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class SandbagItemSelectUI : public TBaseUI<SandbagItemSelectUI> {
 public:
  using Grid = UIGridTemplate<std::uint32_t, SandbagItemWidget>;

  // Offers the ids the filter passes among the held ones (_candidates), ascending.
  void Show(const std::vector<std::uint32_t>& _candidates, std::function<bool(std::uint32_t)> _filter,
            std::function<void(std::uint32_t)> _onItemClick);

  void OnInitUICtrl() override;
  void OnConfirm();
  void OnCellClick(std::uint32_t _itemId);

  const std::vector<std::uint32_t>& GetItemIds() const { return itemIds; }
  std::uint32_t GetSelectItemId() const { return selectItemId; }
  Grid* GetGrid() const { return itemGrid.get(); }

 private:
  void Refresh(bool _reposition);

  std::vector<std::uint32_t> itemIds;
  std::unique_ptr<Grid> itemGrid;
  std::function<void(std::uint32_t)> onItemClick;
  std::uint32_t selectItemId = 0;
};
