/*
 * Fills a grid with one widget per diamond row of the charge table and passes clicks on to the pay
 * window. Refresh brings the grid in line with the table each time the tab opens, reusing the
 * widgets whose rows are still there.
 */
#include "store/ui/store_charge_info_ui_module.h"

#include <vector>

#include "config/tables/charge_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "store/ui/official_pay_ui.h"

StoreChargeInfoUIModule::StoreChargeInfoUIModule(engine::GameObject* _parentGO) : IStoreInfoUIModule(_parentGO) {
  engine::UIGrid* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* item = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/ChargeItem");
  // Without both the grid and the item template chargeItemGrid stays null, and Refresh then stops
  // after the base call.
  if (grid != nullptr && item != nullptr) chargeItemGrid = std::make_unique<ChargeGrid>(grid, item, engine::UISorting::Alphabetic);
}

StoreChargeInfoUIModule::~StoreChargeInfoUIModule() = default;

void StoreChargeInfoUIModule::OnPreOpen() {
  HOTFIX_VOID(StoreChargeInfoUIModule, OnPreOpen);
  IStoreInfoUIModule::OnPreOpen();
  Refresh();
}

void StoreChargeInfoUIModule::Refresh() {
  HOTFIX_VOID(StoreChargeInfoUIModule, Refresh);
  IStoreInfoUIModule::Refresh();
  if (!chargeItemGrid) return;
  std::vector<std::uint32_t> ids;
  const ChargeConfigMgr& table = ChargeConfigMgr::Instance();
  for (const auto& [id, row] : table.config) {
    if (row->ChargeType == eChargeItemType::eCIT_Diamond) ids.push_back(id);
  }
  // Stale widgets go first. If the grid holds 1, 2 and 3 and the table now gives 1, 3 and 4, then
  // 2 is removed, 1 and 3 are reused and 4 is added.
  chargeItemGrid->DeleteNoInList(ids);
  for (const std::uint32_t id : ids) {
    StoreChargeItemWidget* widget = chargeItemGrid->GetValue(id);
    if (widget == nullptr) widget = chargeItemGrid->Add(id, std::make_unique<StoreChargeItemWidget>());
    if (widget != nullptr) widget->Refresh(table.GetSharedConfig(id), [this](const ChargeConfig& row) { onChargeItemClicked(row); });
  }
  chargeItemGrid->SpringBegin(engine::Vector3(-14.0f, 0.0f, 0.0f), kSpringStrength);
  // Comes after the loop, because each widget's Refresh sets the name that the alphabetic sorting
  // uses.
  if (engine::UIGrid* grid = chargeItemGrid->GetUIGrid()) grid->Reposition();
}

void StoreChargeInfoUIModule::OnPreClose() {
  HOTFIX_VOID(StoreChargeInfoUIModule, OnPreClose);
  IStoreInfoUIModule::OnPreClose();
}

void StoreChargeInfoUIModule::onChargeItemClicked(const ChargeConfig& _chargeConfig) {
  if (OfficialPayUI* pay = OfficialPayUI::Instance()) pay->ShowByChargeCfgId(_chargeConfig.ID);
}
