/*
 * Requests a point store's goods, draws the answer into a grid and handles refreshes and
 * purchases. Show activates the panel, sends the request and subscribes; the answer reaches
 * OnStoreItemResAction, which keeps the message and the store's row that OnRefreshClicked relies
 * on. Clear hides the panel and ends the subscriptions but leaves the cells and the last answer in
 * place. A refresh goes from the button through the limit check and the confirmation box to
 * PaidRefresh, which sends it.
 */
#include "store/ui/mall/store_ui_common_category_shared_store_panel.h"

#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_ui.h"
#include "net/manager/net_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/mall/store_ui.h"
#include "store/vip/vip_mgr.h"
#include "store/vip/vip_msg_box_ui_tool.h"
#include "ui/common/common_store_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
constexpr float kSharedStoreSpringStrength = 50.0f;
}  // namespace

StoreUICommonCategorySharedStorePanel::StoreUICommonCategorySharedStorePanel(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without an object the control references stay empty and itemGrid stays null, which is why the
  // methods below test them before use.
  if (_parentGO == nullptr) return;
  refreshTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RefreshSprite/RefreshTimeLabel");
  refreshButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "RefreshSprite/PaySprite/RefreshButton");
  currencyTypeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RefreshSprite/PaySprite");
  currencyValueLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RefreshSprite/PaySprite/Value");
  refreshNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RefreshSprite/PaySprite/NumberTitleLabel/NumberLabel");
  itemGrid = std::make_unique<ItemGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/ItemGrid"),
                                        EngineExtends::FindChildWithPath(_parentGO, "ScrollView/ItemButton"), engine::UISorting::Alphabetic);
  // The view's resting place, read once at construction; each newly drawn list springs back to it.
  if (engine::GameObject* view = EngineExtends::FindChildWithPath(_parentGO, "ScrollView")) itemGridSpringBegin = view->transform()->localPosition();
  if (engine::UIButton* button = refreshButton.Get()) {
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(button, [this] { OnRefreshClicked(); }, MSG_COMMONSTORE_REFRESH_RES, nullptr);
  }
}

// The managers hold this panel's address, so a subscription left behind would call into a deleted
// object.
StoreUICommonCategorySharedStorePanel::~StoreUICommonCategorySharedStorePanel() { Subscribe(false); }

void StoreUICommonCategorySharedStorePanel::Subscribe(bool _on) {
  // Repeated calls do nothing. Show may run again without a Clear between, and the window clears
  // this one panel once for each point store when it builds its controls.
  if (_on == subscribed) return;
  subscribed = _on;
  if (_on) {
    CommonStoreMgr::Instance().OnStoreItemResAction.Add(this, &StoreUICommonCategorySharedStorePanel::OnStoreItemResAction);
    CommonStoreMgr::Instance().OnBuyItemResAction.Add(this, &StoreUICommonCategorySharedStorePanel::OnBuyItemResAction);
    ValueMgr::Instance().OnValueChangeAction.Add(this, &StoreUICommonCategorySharedStorePanel::OnValueChangeAction);
    CurrencyMgr::Instance().OnCurrencyChangeAction.Add(this, &StoreUICommonCategorySharedStorePanel::OnCurrencyChangeAction);
    return;
  }
  // Each manager is tested before removal, since at shutdown it may be gone before the panel is.
  if (CommonStoreMgr::HasInstance()) {
    CommonStoreMgr::Instance().OnStoreItemResAction.Remove(this, &StoreUICommonCategorySharedStorePanel::OnStoreItemResAction);
    CommonStoreMgr::Instance().OnBuyItemResAction.Remove(this, &StoreUICommonCategorySharedStorePanel::OnBuyItemResAction);
  }
  if (ValueMgr::HasInstance()) ValueMgr::Instance().OnValueChangeAction.Remove(this, &StoreUICommonCategorySharedStorePanel::OnValueChangeAction);
  if (CurrencyMgr::HasInstance()) {
    CurrencyMgr::Instance().OnCurrencyChangeAction.Remove(this, &StoreUICommonCategorySharedStorePanel::OnCurrencyChangeAction);
  }
}

void StoreUICommonCategorySharedStorePanel::Show(eCommonStoreDef _storeUIType) {
  storeUIType = _storeUIType;
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(true);
  pb::MsgCommonStoreStoreItemReq req;
  req.set_storetype(static_cast<std::uint32_t>(storeUIType));
  NetMgr::Instance().SendMsg(MSG_COMMONSTORE_STOREITEM_REQ, req);
  Subscribe(true);
  // The hook may be unset, and calling an empty std::function would throw.
  if (const auto& show = MainUIBackHosts::Instance().showCurrencyByOtherUI) show(true, GetCurrencyUIType(storeUIType));
}

void StoreUICommonCategorySharedStorePanel::Clear() {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(false);
  Subscribe(false);
}

eCurrencyUIType StoreUICommonCategorySharedStorePanel::GetCurrencyUIType(eCommonStoreDef _storeUIType) {
  switch (_storeUIType) {
    case eCommonStoreDef::eCSD_Arena: return eCurrencyUIType::eCUIT_Arena;
    case eCommonStoreDef::eCSD_PvpLeague: return eCurrencyUIType::eCUIT_PvpLeague;
    case eCommonStoreDef::eCSD_CrossLeague: return eCurrencyUIType::eCUIT_CrossLeague;
    case eCommonStoreDef::eCSD_Consortia: return eCurrencyUIType::eCUIT_Consortia;
    case eCommonStoreDef::eCSD_LotteryStore: return eCurrencyUIType::eCUIT_LotteryStorePoint;
    default: return eCurrencyUIType::eCUIT_Normal;
  }
}

std::uint32_t StoreUICommonCategorySharedStorePanel::GetUsedRefresh(std::uint32_t _storeType) {
  // For store type 3 this reads value number 13.
  return ValueMgr::Instance().GetValueNumber(_storeType + kRefreshValueBase);
}

std::uint32_t StoreUICommonCategorySharedStorePanel::GetAllowedRefresh() {
  const VipConfig* row = VipMgr::Instance().GetCurVipCfg();
  // No VIP row means no refreshes at all, so a click then leads to the VIP offer or the hint.
  return row != nullptr ? row->FreeRefreshStore : 0u;
}

void StoreUICommonCategorySharedStorePanel::OnStoreItemResAction(const pb::MsgCommonStoreStoreItemRes& _res) {
  // Copied whole, because the confirmation box needs the next refresh time after this call has
  // ended and _res is only borrowed.
  msgStoreItemRes = _res;
  const CommonStoreConfig* cfg = CommonStoreConfigMgr::Instance().GetConfig(_res.storecfgid());
  if (cfg == nullptr) {
    ELOG_INFO("store: point store answer names store row {}, which is not in the table; goods kept", _res.storecfgid());
    return;
  }
  // A borrowed pointer to the table row. It is set only once the row is found, so an answer with
  // an unknown row leaves the earlier store's row in use.
  commonStoreCfg = cfg;
  if (CommonStoreMgr::Instance().GetStoreHandler(static_cast<eCommonStoreDef>(cfg->StoreType)) == nullptr) return;
  if (engine::UIButton* button = refreshButton.Get()) button->gameObject()->SetActive(cfg->IsCanRefresh != 0);
  if (engine::UILabel* l = refreshTimeLabel.Get()) {
    // A time of 0 means there is no automatic refresh to announce, so the label is hidden rather
    // than given a formatted 0.
    const bool timed = _res.nextautorefreshtime() != 0;
    l->gameObject()->SetActive(timed);
    if (timed) l->SetText(MsgCfgTool::GetMsgCfgFormat("CommonStoreNextAutoRefresh", TimeTool::SecondsToTime_YMDHM(_res.nextautorefreshtime())));
  }
  CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), eCurrencyType::eCT_Diamond);
  if (engine::UILabel* l = currencyValueLabel.Get()) l->SetText(std::to_string(cfg->RefreshCostDiamond));
  const std::uint32_t allowed = GetAllowedRefresh();
  if (engine::UILabel* l = refreshNumberLabel.Get()) {
    // With 1 of 3 refreshes used this reads "2/3"; with 5 used after the allowance fell to 3 it
    // reads "0/3".
    l->SetText(StringFormat("{0}/{1}", RefreshLeft(GetUsedRefresh(cfg->StoreType), allowed), allowed));
  }
  if (!itemGrid) return;
  std::vector<std::int32_t> positions;
  // Cells are keyed by position in the answer, not by goods id, so existing cells are filled again
  // with whatever good now stands there. If 6 goods follow 8, the keys to keep are 0 to 5. An
  // empty answer leaves no key to keep.
  for (std::int32_t i = 0; i < _res.storeitem_size(); ++i) positions.push_back(i);
  itemGrid->DeleteNoInList(positions);
  for (std::int32_t i = 0; i < _res.storeitem_size(); ++i) {
    StoreUICommonCategorySharedStoreItemWidget* widget = itemGrid->GetValue(i);
    if (widget == nullptr) widget = itemGrid->Add(i, std::make_unique<StoreUICommonCategorySharedStoreItemWidget>());
    if (widget != nullptr) widget->Refresh(_res.storeitem(i));
  }
  // Must follow the loop: the grid sorts alphabetically, and a cell has its sort name only after
  // Refresh has given it its good.
  itemGrid->RePositionNow();
  itemGrid->SpringBegin(itemGridSpringBegin, kSharedStoreSpringStrength);
}

void StoreUICommonCategorySharedStorePanel::OnRefreshClicked() {
  if (commonStoreCfg == nullptr || commonStoreCfg->IsCanRefresh == 0 || !msgStoreItemRes) return;
  const std::uint32_t used = GetUsedRefresh(commonStoreCfg->StoreType);
  const std::uint32_t allowed = GetAllowedRefresh();
  // FreeRefreshStore limits how many refreshes are allowed; each one still costs
  // RefreshCostDiamond. With 3 allowed, a click after 2 opens the confirmation box, and a click
  // after 3 goes on to the VIP offer. Nothing is sent until the player confirms.
  if (used < allowed) {
    MessageBoxUI* box = MessageBoxUI::Instance();
    if (box == nullptr) return;
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                      MsgCfgTool::GetMsgCfgFormat("CommonStoreIsRefreshStore", commonStoreCfg->RefreshCostDiamond,
                                                  TimeTool::SecondsToTime_YMDHM(msgStoreItemRes->nextautorefreshtime())),
                      [this] { PaidRefresh(); }, nullptr, true);
    return;
  }
  const VipConfig* maxRow = VipMsgBoxUITool::GetMaxVipCfg();
  // The offer compares the current allowance with that of the highest VIP row. Its callback
  // captures nothing and looks the store window up again when it runs, as the window may be gone
  // or hidden by then.
  const bool offered = maxRow != nullptr && VipMsgBoxUITool::ShowVipMsgBox(allowed, maxRow->FreeRefreshStore, [] {
                         if (StoreUI* store = StoreUI::Instance(); store != nullptr && store->IsVisible()) store->SetVisible(false, false);
                       });
  // Covers both a missing highest row and an offer that was not made, so the click gets some
  // reply.
  if (!offered) UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("CommonStoreBuyRefreshNoNumber"));
}

void StoreUICommonCategorySharedStorePanel::PaidRefresh() {
  if (commonStoreCfg == nullptr) return;
  // Checked here rather than before the box, because the balance can change while the box is open.
  // A balance equal to the cost is enough.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < commonStoreCfg->RefreshCostDiamond) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    return;
  }
  pb::MsgCommonStoreRefreshReq req;
  req.set_storetype(commonStoreCfg->StoreType);
  NetMgr::Instance().SendMsg(MSG_COMMONSTORE_REFRESH_REQ, req);
}

void StoreUICommonCategorySharedStorePanel::OnBuyItemResAction(const pb::MsgCommonStoreBuyStoreItemRes& _res) {
  const CommonStoreItemConfig* cfg = CommonStoreItemConfigMgr::Instance().GetConfig(_res.id());
  // A refused purchase is answered with 0 bought: nothing to show.
  if (cfg == nullptr || _res.buynumber() == 0) return;
  std::vector<RewardItem> rewards;
  // A row may name an item, a pet or both, and an id of 0 means that kind is not part of the good.
  // Buying 3 of a row with only a PetId gives one pet reward with count 3.
  if (cfg->ItemId != 0) rewards.emplace_back(eRewardItemType::eRTT_Item, cfg->ItemId, _res.buynumber(), 0u);
  if (cfg->PetId != 0) rewards.emplace_back(eRewardItemType::eRTT_Pet, cfg->PetId, _res.buynumber(), 0u);
  if (RewardUI* screen = RewardUI::Instance()) screen->ShowRewardUI(rewards, true, nullptr);
}
