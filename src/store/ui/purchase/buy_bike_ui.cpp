/*
 * Lists the bikes on sale, keeps the selected id in bikeCfgId and turns a press of the buy button
 * into a request once the question is confirmed. A tapped item and the default choice in
 * updateHandle both go through Refresh, so the model view and the marks follow the same id.
 * Opening subscribes to the bike manager's info update, which runs updateHandle again without
 * moving the list. Closing, Release and the destructor each drop that subscription.
 */
#include "store/ui/purchase/buy_bike_ui.h"

#include "activity/manager/activity_info_mgr.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_grid.h"
#include "net/manager/net_mgr.h"
#include "proto/bike.pb.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/actor/bike_mgr.h"

namespace {

void ShowBikeHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(key)); }

}  // namespace

BuyBikeUI::~BuyBikeUI() { subscribe(false); }

void BuyBikeUI::OnInitUICtrl() {
  HOTFIX_VOID(BuyBikeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(widget_tools::Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  bikeInfoContainer = std::make_unique<BikeInfoContainer>(widget_tools::Child(root, "ShowBikeContainer"));
  bikeGridDict = std::make_unique<BikeGrid>(GetChildControl<engine::UIGrid>("BikeContainer/BikeItemScrollView/Grid"),
                                            EngineExtends::FindChildWithPath(root, "BikeContainer/BikeItemScrollView/ItemWidget", false),
                                            engine::UISorting::Alphabetic);
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(root, "BuyButton", [this] { onBuyButtonClicked(); },
                                                                    MSG_BUY_BIKE_RES, nullptr);
}

void BuyBikeUI::OnPreOpen() {
  HOTFIX_VOID(BuyBikeUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // The callback shows this screen again when the context stack returns to it.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
  if (backWidget) backWidget->PreOpen();
  subscribe(true);
  if (bikeInfoContainer) bikeInfoContainer->Clear();
  // 0 stands for "nothing selected". It has to be set before updateHandle, which then picks the
  // default bike, so a reopened screen forgets the earlier choice.
  bikeCfgId = 0;
  updateHandle(true);
}

void BuyBikeUI::OnAfterOpen() {
  HOTFIX_VOID(BuyBikeUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void BuyBikeUI::OnPreClose() {
  HOTFIX_VOID(BuyBikeUI, OnPreClose);
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (bikeInfoContainer) bikeInfoContainer->Clear();
  subscribe(false);
}

void BuyBikeUI::Release() {
  HOTFIX_VOID(BuyBikeUI, Release);
  subscribe(false);
  BaseUI::Release();
}

// The flag lets callers repeat themselves: OnPreClose, Release and the destructor may all run, and
// only the first removes the handler.
void BuyBikeUI::subscribe(bool _on) {
  if (_on == subscribed) return;
  if (!BikeMgr::HasInstance()) {
    // Without a manager there is no action to change; the flag stays false so that a later opening
    // tries again.
    subscribed = false;
    return;
  }
  if (_on) {
    BikeMgr::Instance().OnInfoUpdateAction.Add(this, &BuyBikeUI::onBikeInfoUpdate);
  } else {
    BikeMgr::Instance().OnInfoUpdateAction.Remove(this, &BuyBikeUI::onBikeInfoUpdate);
  }
  subscribed = _on;
}

void BuyBikeUI::updateHandle(bool _isReposition) {
  HOTFIX_VOID(BuyBikeUI, updateHandle, _isReposition);
  if (!bikeGridDict) return;
  const ActivityInfoMgr& activities = ActivityInfoMgr::Instance();
  for (const auto& [id, row] : BikeConfigMgr::Instance().config) {
    if (!row->IsSell) continue;
    // Type 0 means the bike needs no activity. Otherwise type and number must both match: a row
    // with type 30 and number 2 is skipped while only number 3 of type 30 is open.
    if (row->AtyTypeOpen != 0 && !activities.IsOpenAtyNumber(static_cast<std::int32_t>(row->AtyTypeOpen), row->AtyNumberOpen)) continue;
    BikeGridItem* item = bikeGridDict->GetValue(id);
    if (item == nullptr) item = bikeGridDict->Add(id, std::make_unique<BikeGridItem>([this](std::uint32_t bike) { Refresh(bike); }));
    if (item != nullptr) item->Refresh(id);
  }
  // An info update passes false, so the list stays where the player scrolled it.
  if (_isReposition) {
    bikeGridDict->ScrollToPos({-264.0f, -155.0f, 0.0f}, {0.0f, 152.0f});
    bikeGridDict->RePositionNow();
  }
  if (bikeCfgId == 0) {
    // Id 1 is taken without a look at the table. If it has no row, no item is marked and the buy
    // button stops at its own lookup.
    Refresh(1);
  } else {
    // The model stays; an item added now gets its mark.
    markSelected();
  }
}

void BuyBikeUI::Refresh(std::uint32_t _bikeCfgId) {
  HOTFIX_VOID(BuyBikeUI, Refresh, _bikeCfgId);
  bikeCfgId = _bikeCfgId;
  if (bikeInfoContainer) bikeInfoContainer->Refresh(_bikeCfgId);
  markSelected();
}

void BuyBikeUI::markSelected() {
  if (!bikeGridDict) return;
  for (BikeGridItem* item : bikeGridDict->GetValues()) item->SetSelected(item->GetBikeCfgId() == bikeCfgId);
}

void BuyBikeUI::onBuyButtonClicked() {
  HOTFIX_VOID(BuyBikeUI, onBuyButtonClicked);
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(bikeCfgId);
  if (row == nullptr) return;
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  // Copied, so the answer buys the bike named in the question even if the selection changes
  // meanwhile.
  const std::uint32_t bike = bikeCfgId;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("BuyBikeUI_ConfirmBuy", row->Name.value_or("")),
                    [this, bike] { onBuyConfirmed(bike); }, nullptr, true);
}

void BuyBikeUI::onBuyConfirmed(std::uint32_t _bikeCfgId) {
  HOTFIX_VOID(BuyBikeUI, onBuyConfirmed, _bikeCfgId);
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_bikeCfgId);
  if (row == nullptr) return;
  // Diamonds come before ownership: an owned bike costing 300 gives the diamond hint at 100
  // diamonds and the owned hint at 300. Holding exactly the price is enough.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < row->CostDiamond) {
    ShowBikeHint("LackDiamond");
  } else if (BikeMgr::Instance().IsHaveBike(_bikeCfgId)) {
    ShowBikeHint("BuyBikeUI_HadBuy");
  } else {
    pb::MsgBuyBikeReq req;
    req.set_buycfgid(_bikeCfgId);
    NetMgr::Instance().SendMsg(MSG_BUY_BIKE_REQ, req);
  }
}
