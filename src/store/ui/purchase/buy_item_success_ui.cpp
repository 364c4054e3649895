/*
 * Turns purchase events into a filled container and an open screen. Init subscribes to both
 * managers, and Release or the destructor unsubscribes, so the handlers also run while the screen
 * is closed. An event may arrive before the first opening, which is why each handler loads the
 * resource before it touches the containers.
 */
#include "store/ui/purchase/buy_item_success_ui.h"

#include "config/tables/store_config.h"
#include "core/util/hotfix_hook.h"
#include "item/stylish/stylish_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/actor/bike_mgr.h"

BuyItemSuccessUI::~BuyItemSuccessUI() { subscribe(false); }

void BuyItemSuccessUI::Init() {
  HOTFIX_VOID(BuyItemSuccessUI, Init);
  BaseUI::Init();
  subscribe(true);
}

void BuyItemSuccessUI::Release() {
  HOTFIX_VOID(BuyItemSuccessUI, Release);
  subscribe(false);
  BaseUI::Release();
}

void BuyItemSuccessUI::subscribe(bool _on) {
  if (_on == subscribed) return;
  subscribed = _on;
  if (_on) {
    BikeMgr::Instance().OnBuyBikeAction.Add(this, &BuyItemSuccessUI::OnBuyBikeAction);
    StylishBagMgr::Instance().OnBuyStylishAction.Add(this, &BuyItemSuccessUI::OnBuyStylishAction);
    return;
  }
  // Either manager may already be gone when the screen is released, so each is tested separately.
  if (BikeMgr::HasInstance()) BikeMgr::Instance().OnBuyBikeAction.Remove(this, &BuyItemSuccessUI::OnBuyBikeAction);
  if (StylishBagMgr::HasInstance()) StylishBagMgr::Instance().OnBuyStylishAction.Remove(this, &BuyItemSuccessUI::OnBuyStylishAction);
}

void BuyItemSuccessUI::OnInitUICtrl() {
  HOTFIX_VOID(BuyItemSuccessUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  buySuccStylishContainer = std::make_unique<BuyItemSuccStylishContainer>(widget_tools::Child(root, "StylishContainer"), [this] { close(); });
  buySuccRideContainer = std::make_unique<BuyItemSuccRideContainer>(widget_tools::Child(root, "BikeContainer"), [this] { close(); });
  UILogicToolMgr::Instance().SetButtonEvent(root, "BlurButton", [this] { close(); });
  // Both start hidden, so a container appears only once its Show has found a row.
  buySuccStylishContainer->SetVisible(false);
  buySuccRideContainer->SetVisible(false);
}

void BuyItemSuccessUI::OnPreClose() {
  HOTFIX_VOID(BuyItemSuccessUI, OnPreClose);
  BaseUI::OnPreClose();
  if (buySuccStylishContainer) buySuccStylishContainer->SetVisible(false);
  if (buySuccRideContainer) buySuccRideContainer->SetVisible(false);
}

void BuyItemSuccessUI::OnBuyBikeAction(std::uint32_t _bikeCfgId) {
  HOTFIX_VOID(BuyItemSuccessUI, OnBuyBikeAction, _bikeCfgId);
  // The containers are made in OnInitUICtrl; if the screen's resource were not loaded first, they
  // would still be null and the model would be skipped.
  CheckLoadResource();
  if (buySuccRideContainer) buySuccRideContainer->Show(_bikeCfgId);
  SetVisible(true, false);
}

void BuyItemSuccessUI::OnBuyStylishAction(std::uint32_t _errorCode, std::uint32_t _storeId) {
  HOTFIX_VOID(BuyItemSuccessUI, OnBuyStylishAction, _errorCode, _storeId);
  if (_errorCode != 0) return;
  // The event names the store row, not the piece: row 1201 with StylishId 201 shows piece 201.
  const StylishStoreConfig* row = StylishStoreConfigMgr::Instance().GetConfig(_storeId);
  if (row == nullptr) return;
  CheckLoadResource();
  if (buySuccStylishContainer) buySuccStylishContainer->Show(row->StylishId);
  SetVisible(true, false);
}
