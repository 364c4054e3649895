#pragma once
// The charge screen's card tab: the month card and the permanent card, refreshed from the
// month-card manager while the tab is open. Main thread only.
#include <memory>

#include "store/ui/store_month_card_item_widget.h"
#include "ui/widgets/i_store_info_ui_module.h"

class StoreCardInfoUIModule : public IStoreInfoUIModule {
 public:
  explicit StoreCardInfoUIModule(engine::GameObject* _parentGO);
  ~StoreCardInfoUIModule() override;

  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  StoreMonthCardItemWidget* GetMonthCardWidget() const { return monthMonthCardWidget.get(); }
  StoreMonthCardItemWidget* GetForeverCardWidget() const { return foreverMonthCardWidget.get(); }

 private:
  std::unique_ptr<StoreMonthCardItemWidget> monthMonthCardWidget;
  std::unique_ptr<StoreMonthCardItemWidget> foreverMonthCardWidget;
  bool subscribed = false;
};
