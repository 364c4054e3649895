/*
 * Passes the panel's opening and the month card manager's updates on to three store widgets, each
 * bound to a fixed charge id. Refresh itself is the event handler, so an update redraws all the
 * cards, whichever one changed.
 */
#include "activity/ui/activity_month_card_ui_module.h"

#include "store/card/month_card_mgr.h"
#include "store/ui/store_month_card_item_widget.h"
#include "ui/widgets/widget_tools.h"

ActivityMonthCardUIModule::ActivityMonthCardUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATYT_MonthCard) {
  if (_parentGO == nullptr) return;
  monthMonthCardWidget = std::make_unique<StoreMonthCardItemWidget>(widget_tools::Child(_parentGO, "MonthCardWidget"));
  goodMonthMonthCardWidget = std::make_unique<StoreMonthCardItemWidget>(widget_tools::Child(_parentGO, "MonthHonorableCardWidget"));
  foreverMonthCardWidget = std::make_unique<StoreMonthCardItemWidget>(widget_tools::Child(_parentGO, "ForeverCardWidget"));
}

ActivityMonthCardUIModule::~ActivityMonthCardUIModule() {
  // Needed when the panel is destroyed while still open, as the event would otherwise keep a
  // handler on a dead object.
  if (MonthCardMgr::HasInstance()) MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &ActivityMonthCardUIModule::Refresh);
}

void ActivityMonthCardUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &ActivityMonthCardUIModule::Refresh);
  Refresh();
}

void ActivityMonthCardUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &ActivityMonthCardUIModule::Refresh);
}

void ActivityMonthCardUIModule::Refresh() {
  IActivityUIModule::Refresh();
  // The widgets are null when the panel was built without a container, since the constructor
  // returns before making them.
  if (monthMonthCardWidget) monthMonthCardWidget->Refresh(StoreMonthCardItemWidget::kMonthCardChargeId);
  if (goodMonthMonthCardWidget) goodMonthMonthCardWidget->Refresh(StoreMonthCardItemWidget::kGoodMonthCardChargeId);
  if (foreverMonthCardWidget) foreverMonthCardWidget->Refresh(StoreMonthCardItemWidget::kForeverCardChargeId);
}
