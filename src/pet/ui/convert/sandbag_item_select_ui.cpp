/*
 * Shows the held items that may serve as a source and hands the confirmed one to the opener. Show
 * filters and sorts the ids, Refresh draws one cell for each, and a tap only records the choice
 * and redraws. OnConfirm alone calls the opener's callback; the close buttons just hide the
 * pop-up.
 */
#include "pet/ui/convert/sandbag_item_select_ui.h"

#include <algorithm>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "pet/pet_ports.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void SandbagItemSelectUI::Show(const std::vector<std::uint32_t>& _candidates, std::function<bool(std::uint32_t)> _filter,
                               std::function<void(std::uint32_t)> _onItemClick) {
  CheckLoadResource();
  SetVisible(true, false);
  onItemClick = std::move(_onItemClick);
  selectItemId = 0;
  // Cells are keyed by their index in itemIds, so the old ones go before a new list, perhaps a
  // shorter one, is drawn.
  if (itemGrid) itemGrid->RemoveAll();
  itemIds.clear();
  const auto& holdings = PetPorts::Instance().holdings;
  for (const std::uint32_t id : _candidates) {
    const bool held = holdings != nullptr && holdings->GetItemNumber(id) > 0;
    // An empty filter lets everything through, and an id listed twice among the candidates is
    // offered once.
    if (held && (!_filter || _filter(id)) && std::find(itemIds.begin(), itemIds.end(), id) == itemIds.end()) {
      itemIds.push_back(id);
    }
  }
  std::sort(itemIds.begin(), itemIds.end());
  Refresh(true);
}

void SandbagItemSelectUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  auto* grid = GetChildControl<engine::UIGrid>("TopContainer/Scroll View/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(root, "TopContainer/ItemWidget");
  // Without the grid or the cell template itemGrid stays null, and Refresh then draws nothing.
  if (grid != nullptr && cell != nullptr) {
    itemGrid = std::make_unique<Grid>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("SandbagItemSelectUI: no TopContainer/Scroll View/Grid or cell template");
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "ConfirmButton", [this] { OnConfirm(); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "CloseButton", [this] { SetVisible(false, false); });
}

// Cells are created the first time an index is drawn and reused on later calls, so a tap only
// updates the existing ones.
void SandbagItemSelectUI::Refresh(bool _reposition) {
  if (!itemGrid) return;
  for (std::uint32_t k = 0; k < itemIds.size(); ++k) {
    SandbagItemWidget* cell = itemGrid->GetValue(k);
    if (cell == nullptr) cell = itemGrid->Add(k, std::make_unique<SandbagItemWidget>());
    if (cell == nullptr) continue;
    cell->SetOnItemClick([this](std::uint32_t id) { OnCellClick(id); });
    cell->Refresh(itemIds[k]);
    cell->SetSelect(itemIds[k] == selectItemId);
    // The grid sorts by name, so numbers are padded: "0010" follows "0002", while a bare "10"
    // would come before "2".
    cell->SetName(StringFormat("{0:0000}", k + 1));
  }
  itemGrid->RePositionNow();
  // Only opening the list springs it to its start position; a tap passes false and leaves the
  // scroll where it is.
  if (_reposition) itemGrid->SpringBegin(engine::Vector3(5.0f, -140.0f, 0.0f), 50.0f);
}

void SandbagItemSelectUI::OnCellClick(std::uint32_t _itemId) {
  selectItemId = _itemId;
  Refresh(false);
}

void SandbagItemSelectUI::OnConfirm() {
  if (selectItemId == 0) {
    MessageBoxUI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage("SandbagItemSelectUI_0"), nullptr,
                                           nullptr, false);
    return;
  }
  // The opener gets the id before the pop-up is hidden, so the sandbag screen already has its new
  // source when this closes.
  if (onItemClick) onItemClick(selectItemId);
  SetVisible(false, false);
}
