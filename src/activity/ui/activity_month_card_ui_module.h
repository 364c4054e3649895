#pragma once
// The month card tab (201): the store's three card widgets (month card 100, honourable month card
// 102, permanent card 101), which do all the card work; the panel refreshes them on opening and on
// every month card push while open. Never a red point. Main thread.
#include <memory>

#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
}
class StoreMonthCardItemWidget;

class ActivityMonthCardUIModule : public IActivityUIModule {
 public:
  explicit ActivityMonthCardUIModule(engine::GameObject* _parentGO);
  ~ActivityMonthCardUIModule() override;

  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  StoreMonthCardItemWidget* GetMonthCardWidget() const { return monthMonthCardWidget.get(); }
  StoreMonthCardItemWidget* GetGoodMonthCardWidget() const { return goodMonthMonthCardWidget.get(); }
  StoreMonthCardItemWidget* GetForeverCardWidget() const { return foreverMonthCardWidget.get(); }

 private:
  std::unique_ptr<StoreMonthCardItemWidget> monthMonthCardWidget;
  std::unique_ptr<StoreMonthCardItemWidget> goodMonthMonthCardWidget;
  std::unique_ptr<StoreMonthCardItemWidget> foreverMonthCardWidget;
};
