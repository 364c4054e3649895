/*
 * Keeps two card widgets in step with the month-card manager while the tab is open. OnPreOpen
 * subscribes Refresh and runs it once, so the widgets are filled before any push; OnPreClose and
 * the destructor both unsubscribe, and the subscribed flag keeps that to one Remove per Add.
 */
#include "store/ui/store_card_info_ui_module.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "store/card/month_card_mgr.h"

StoreCardInfoUIModule::StoreCardInfoUIModule(engine::GameObject* _parentGO) : IStoreInfoUIModule(_parentGO) {
  monthMonthCardWidget = std::make_unique<StoreMonthCardItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "MonthCardWidget"));
  foreverMonthCardWidget = std::make_unique<StoreMonthCardItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "ForeverCardWidget"));
}

StoreCardInfoUIModule::~StoreCardInfoUIModule() {
  // Covers a module destroyed while still open. HasInstance keeps this from reaching for a manager
  // that is already gone.
  if (subscribed && MonthCardMgr::HasInstance()) MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &StoreCardInfoUIModule::Refresh);
}

void StoreCardInfoUIModule::OnPreOpen() {
  HOTFIX_VOID(StoreCardInfoUIModule, OnPreOpen);
  IStoreInfoUIModule::OnPreOpen();
  // A second open without a close must not add the handler twice.
  if (!subscribed) {
    MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &StoreCardInfoUIModule::Refresh);
    subscribed = true;
  }
  Refresh();
}

void StoreCardInfoUIModule::Refresh() {
  HOTFIX_VOID(StoreCardInfoUIModule, Refresh);
  IStoreInfoUIModule::Refresh();
  monthMonthCardWidget->Refresh(StoreMonthCardItemWidget::kMonthCardChargeId);
  foreverMonthCardWidget->Refresh(StoreMonthCardItemWidget::kForeverCardChargeId);
}

void StoreCardInfoUIModule::OnPreClose() {
  HOTFIX_VOID(StoreCardInfoUIModule, OnPreClose);
  IStoreInfoUIModule::OnPreClose();
  if (!subscribed) return;
  subscribed = false;
  if (MonthCardMgr::HasInstance()) MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &StoreCardInfoUIModule::Refresh);
}
