#pragma once
// The charge screen's diamond tab: every diamond row of the charge table, keyed and named by row
// id; a click starts the row's purchase at the official pay window. Main thread only.
#include <cstdint>
#include <memory>

#include "store/ui/store_charge_item_widget.h"
#include "ui/widgets/i_store_info_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

class ChargeConfig;

class StoreChargeInfoUIModule : public IStoreInfoUIModule {
 public:
  using ChargeGrid = UIGridTemplate<std::uint32_t, StoreChargeItemWidget>;
  static constexpr float kSpringStrength = 50.0f;

  explicit StoreChargeInfoUIModule(engine::GameObject* _parentGO);
  ~StoreChargeInfoUIModule() override;

  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  ChargeGrid* GetGrid() const { return chargeItemGrid.get(); }

 private:
  void onChargeItemClicked(const ChargeConfig& _chargeConfig);

  std::unique_ptr<ChargeGrid> chargeItemGrid;
};
