/*
 * Builds the currency bar from a table of widget types and template paths, and decides which
 * widgets show, where the strip sits and what a click opens. Init subscribes to the currency,
 * stamina, player, league and fatigue events, whose handlers each refresh a single widget; the
 * widgets come from OnInitUICtrl, and an event before that finds none and does nothing.
 * ShowUIByOtherUI and the two placement methods all write the same anchor and strip, so the last
 * call decides the position. Clicks pass CanClick first and then go to the functions in
 * CurrencyBarHosts or to the charge screen.
 */
#include "store/ui/currency_ui.h"

#include <array>

#include "boot/ui/background_ui.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_anchor.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/main_ui_ports.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/currency_bar_hosts.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"

namespace {

using T = eCurrencyUIContianerType;

// The widgets in creation order, with their paths under the bar's root.
constexpr std::array<std::pair<T, const char*>, 15> kWidgets{{
    {T::eUICT_Fatigue, "Container/Container/FatigueContainer"},
    {T::eUICT_Power, "Container/Container/PowerContainer"},
    {T::eUICT_Gold, "Container/Container/GoldContainer"},
    {T::eUICT_Diamond, "Container/Container/DiamondContainer"},
    {T::eUICT_CrossLeaguePoint, "Container/Container/CrossLeagueContainer"},
    {T::eUICT_ConsortiaCoin, "Container/Container/ConsortiaContainer"},
    {T::eUICT_ConsortiaTechPoint, "Container/Container/ConsortiaTechPointContainer"},
    {T::eUICT_ArenaStorePoint, "Container/Container/Arena/ArenaPointContainer"},
    {T::eUICT_PvpStorePoint, "Container/Container/Pvp/PvpStorePointContainer"},
    {T::eUICT_PvpTicket, "Container/Container/Pvp/PvpTicketContainer"},
    {T::eUICT_FestivalPointRMB, "Container/Container/FestivalRMBContainer"},
    {T::eUICT_FestivalPointFree, "Container/Container/FestivalFreeContainer"},
    {T::eUICT_LotteryStorePoint, "Container/Container/LotteryStorePointContainer"},
    {T::eUICT_WarToken, "Container/Container/WarTokenContainer"},
    {T::eUICT_Stylish, "Container/Container/StylishContainer"},
}};

// The two widgets a bar type adds to gold and diamonds; none for another value.
std::array<T, 2> ExtraWidgets(eCurrencyUIType type) {
  // There is no default case: a number cast to the enum from outside its range, such as 10 or -1,
  // falls through to the None pair. None has no widget, so the bar then shows gold and diamonds
  // alone.
  switch (type) {
    case eCurrencyUIType::eCUIT_Normal: return {T::eUICT_Fatigue, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_Arena: return {T::eUICT_ArenaStorePoint, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_PvpLeague: return {T::eUICT_PvpStorePoint, T::eUICT_PvpTicket};
    case eCurrencyUIType::eCUIT_Festival: return {T::eUICT_FestivalPointFree, T::eUICT_FestivalPointRMB};
    case eCurrencyUIType::eCUIT_Consortia: return {T::eUICT_ConsortiaCoin, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_CrossLeague: return {T::eUICT_CrossLeaguePoint, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_ConsortiaTechPoint: return {T::eUICT_ConsortiaTechPoint, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_LotteryStorePoint: return {T::eUICT_LotteryStorePoint, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_WarToken: return {T::eUICT_WarToken, T::eUICT_Power};
    case eCurrencyUIType::eCUIT_Stylish: return {T::eUICT_Stylish, T::eUICT_Power};
  }
  return {T::eUICT_None, T::eUICT_None};
}

// Translates a changed currency into the widget to refresh. Currencies without a widget give None,
// which RefreshWidget ignores. Power, tickets and fatigue are missing because their own events
// refresh them. A new currency on the bar needs an entry here, in kWidgets and in the widget's
// NumberOf.
T WidgetOf(eCurrencyType type) {
  using C = eCurrencyType;
  switch (type) {
    case C::eCT_Gold: return T::eUICT_Gold;
    case C::eCT_Diamond: return T::eUICT_Diamond;
    case C::eCT_PvpLeaguePoint: return T::eUICT_PvpStorePoint;
    case C::eCT_ArenaPoint: return T::eUICT_ArenaStorePoint;
    case C::eCT_CrossPvpPoint: return T::eUICT_CrossLeaguePoint;
    case C::eCT_FestivalPointRMB: return T::eUICT_FestivalPointRMB;
    case C::eCT_ConsortiaPoint: return T::eUICT_ConsortiaCoin;
    case C::eCT_ConsortiaSciTechPoint: return T::eUICT_ConsortiaTechPoint;
    case C::eCT_FestivalPointFree: return T::eUICT_FestivalPointFree;
    case C::eCT_LotteryStorePoint: return T::eUICT_LotteryStorePoint;
    case C::eCT_WarToken: return T::eUICT_WarToken;
    case C::eCT_Stylish: return T::eUICT_Stylish;
    default: return T::eUICT_None;
  }
}

bool VaskRunning() { return UIFrameworkHooks::Instance().VaskLaunchRunning(); }

}  // namespace

void CurrencyUI::Init() {
  HOTFIX_VOID(CurrencyUI, Init);
  BaseUI::Init();
  // A second Init without a Release between would otherwise add each handler twice.
  if (subscribed) return;
  subscribed = true;
  CurrencyMgr::Instance().OnCurrencyChangeAction.Add(this, &CurrencyUI::onCurrencyChangeAction);
  CurrencyBarHosts& hosts = CurrencyBarHosts::Instance();
  hosts.OnPowerInfoSyncAction.Add(this, &CurrencyUI::onPowerInfoSyncAction);
  // Player changes refresh the power number through the same handler as the stamina event, so
  // Release has to remove it from both events.
  PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &CurrencyUI::onPowerInfoSyncAction);
  hosts.OnPvpBaseInfoAction.Add(this, &CurrencyUI::onBaseInfoAction);
  hosts.OnFatigueInfoAction.Add(this, &CurrencyUI::onFatigueInfoAction);
}

void CurrencyUI::Release() {
  HOTFIX_VOID(CurrencyUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  // The bar may be released after these managers are gone, and then there is nothing left to
  // unsubscribe from.
  if (CurrencyMgr::HasInstance()) CurrencyMgr::Instance().OnCurrencyChangeAction.Remove(this, &CurrencyUI::onCurrencyChangeAction);
  CurrencyBarHosts& hosts = CurrencyBarHosts::Instance();
  hosts.OnPowerInfoSyncAction.Remove(this, &CurrencyUI::onPowerInfoSyncAction);
  if (PlayerMgr::HasInstance()) PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &CurrencyUI::onPowerInfoSyncAction);
  hosts.OnPvpBaseInfoAction.Remove(this, &CurrencyUI::onBaseInfoAction);
  hosts.OnFatigueInfoAction.Remove(this, &CurrencyUI::onFatigueInfoAction);
}

void CurrencyUI::OnInitUICtrl() {
  HOTFIX_VOID(CurrencyUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  // Two nested objects share the name: the outer Container carries the anchor, the inner one is
  // the strip that the placements shift within it.
  anchor = GetChildControl<engine::UIAnchor>("Container");
  container = EngineExtends::FindChildWithPath(GetParentGO(), "Container/Container");
  // Widgets from an earlier load refer to that load's objects, so they are dropped before the new
  // ones are built.
  currencyInfoWidgetDict.clear();
  for (const auto& [type, path] : kWidgets) {
    // The widget hands itself to the callback, so one pair of handlers serves all types and tells
    // them apart by GetContainerType.
    auto widget = std::make_unique<CurrencyInfoWidget>(
        EngineExtends::FindChildWithPath(GetParentGO(), path), type,
        [this](CurrencyInfoWidget& w) { onContainerButtonClicked(w); }, [this](CurrencyInfoWidget& w) { onAddButtonClicked(w); });
    widget->SetVisible(false);
    currencyInfoWidgetDict[type] = std::move(widget);
  }
  // Indexing relies on kWidgets listing these three types; for a missing one operator[] would
  // insert a null pointer, which is then dereferenced.
  for (const T shown : {T::eUICT_Gold, T::eUICT_Diamond, T::eUICT_Power}) currencyInfoWidgetDict[shown]->SetVisible(true);
}

void CurrencyUI::OnPreOpen() {
  HOTFIX_VOID(CurrencyUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Hidden widgets are refreshed too, since ShowUIByOtherUI can switch them on in an open bar and
  // does not refresh them itself.
  for (auto& [type, widget] : currencyInfoWidgetDict) widget->Refresh();
}

void CurrencyUI::OnAfterOpen() {
  HOTFIX_VOID(CurrencyUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  // This also runs when a full screen opens the bar over a visible main scene. Such a screen has
  // to call SetRightPosition after the opening, or the strip stays beside the mail button.
  if (MainSceneUIMgr::Instance().IsMainSceneUIVisible()) SetMiddlePosition();
}

CurrencyInfoWidget* CurrencyUI::GetWidget(eCurrencyUIContianerType _type) const {
  const auto it = currencyInfoWidgetDict.find(_type);
  return it != currencyInfoWidgetDict.end() ? it->second.get() : nullptr;
}

void CurrencyUI::ShowUIByOtherUI(bool _value, eCurrencyUIType _type) {
  HOTFIX_VOID(CurrencyUI, ShowUIByOtherUI, _value, _type);
  // Callers may ask for the bar before it was ever opened; the widgets, anchor and strip used
  // below exist only once the template is loaded.
  CheckLoadResource();
  // All go off first, so that changing from one bar type to another leaves none of the former
  // type's widgets showing.
  for (auto& [type, widget] : currencyInfoWidgetDict) widget->SetVisible(false);
  for (const T shown : {T::eUICT_Gold, T::eUICT_Diamond}) {
    if (CurrencyInfoWidget* w = GetWidget(shown)) w->SetVisible(true);
  }
  for (const T extra : ExtraWidgets(_type)) {
    if (CurrencyInfoWidget* w = GetWidget(extra)) w->SetVisible(true);
  }
  if (engine::UIAnchor* a = anchor.Get()) {
    // The anchor is switched on in each call and off again only for an opening on a squarer
    // screen. So a close, or an opening at the normal ratio, undoes an earlier release. It has to
    // be off there because an active anchor would move the bar away from the fixed position.
    a->SetEnabled(true);
    if (_value && BackgroundUI::Instance().IsMoreSquare()) {
      a->SetEnabled(false);
      a->transform()->SetLocalPosition({0, 520, 0});
      if (engine::GameObject* c = container.Get()) c->transform()->SetLocalPosition({1200, 0, 0});
    }
  }
  // Set before SetVisible, so that code run by the opening or closing already reads the new value
  // from IsOpenByOtherUI.
  isOpenByOtherUI = _value;
  SetVisible(_value, false);
}

void CurrencyUI::SetMiddlePosition() {
  HOTFIX_VOID(CurrencyUI, SetMiddlePosition);
  if (VaskRunning() || !container) return;
  // The mail button is looked up once and then kept. While the icon screen is not loaded the
  // reference stays empty, the anchor gets no target, and the next call tries again.
  if (!mainIcon) {
    if (BaseUI* icons = UIMgr::Instance().GetUI("MainIconUI"); icons != nullptr && icons->GetParentGO() != nullptr) {
      if (engine::GameObject* mail = EngineExtends::FindChildWithPath(icons->GetParentGO(), "TopContainer/MailButton")) {
        mainIcon = mail->transform();
      }
    }
  }
  if (engine::UIAnchor* a = anchor.Get()) {
    a->SetEnabled(true);
    a->target = mainIcon;
    a->side = engine::UIAnchor::Side::TopLeft;
    a->pixelOffset = {380, 10};
  }
  container->transform()->SetLocalPosition({20, 0, 0});
}

void CurrencyUI::SetRightPosition() {
  HOTFIX_VOID(CurrencyUI, SetRightPosition);
  if (!container) return;
  // Both placements write the same anchor, so each sets target, side and offset in full. Leaving
  // one out would carry over the other's value, such as the 380 and 10 pixels meant for the mail
  // button.
  if (engine::UIAnchor* a = anchor.Get()) {
    a->SetEnabled(true);
    a->target = nullptr;
    a->side = engine::UIAnchor::Side::Top;
    a->pixelOffset = {0, 0};
  }
  container->transform()->SetLocalPosition({VaskRunning() ? 1200.0f : 1330.0f, 0, 0});
}

void CurrencyUI::RefreshWidget(eCurrencyUIContianerType _type) {
  if (CurrencyInfoWidget* w = GetWidget(_type)) w->Refresh();
}

void CurrencyUI::onCurrencyChangeAction(eCurrencyType _type) { RefreshWidget(WidgetOf(_type)); }
void CurrencyUI::onPowerInfoSyncAction() { RefreshWidget(T::eUICT_Power); }
void CurrencyUI::onBaseInfoAction() { RefreshWidget(T::eUICT_PvpTicket); }
void CurrencyUI::onFatigueInfoAction() { RefreshWidget(T::eUICT_Fatigue); }

bool CurrencyUI::CanClick() const {
  // The second edition's launcher lets clicks through without a pet. Otherwise the click is
  // refused even when there is no tips screen to say why.
  if (VaskRunning() || MainUIPorts::Instance().HasTeamPet()) return true;
  if (SystemTipsUI* tips = SystemTipsUI::Instance()) tips->ShowByFormatMsgId("StartGameNoGetFirstPet");
  return false;
}

void CurrencyUI::onContainerButtonClicked(CurrencyInfoWidget& _widget) {
  if (!CanClick()) return;
  const CurrencyBarHosts& hosts = CurrencyBarHosts::Instance();
  // Types without a case, such as the store points, ignore the click. The host functions are
  // tested first because they may be unset, and calling an empty std::function throws.
  switch (_widget.GetContainerType()) {
    case T::eUICT_Fatigue:
      if (hosts.showFatigueInfo) hosts.showFatigueInfo({0, 0, 0});
      break;
    case T::eUICT_Power:
      if (hosts.showPowerInfo) hosts.showPowerInfo({0, 0, 0});
      break;
    case T::eUICT_Gold:
      if (hosts.showBuyGold) hosts.showBuyGold();
      break;
    case T::eUICT_Diamond: VipBuyUITool::ShowCharge(); break;
    case T::eUICT_PvpTicket:
      if (hosts.showPvpTicketInfo && _widget.GetParentGO() != nullptr && container) {
        // The pop-up goes 75 to the right of the widget and 155 lower, with the strip's own offset
        // added. With the widget at x -440, y 0 and the strip at 1330, that gives 965 and -155.
        // The result therefore depends on the placement in force at the click.
        const engine::Vector3 w = _widget.GetParentGO()->transform()->localPosition();
        const engine::Vector3 bar = container->transform()->localPosition();
        hosts.showPvpTicketInfo({w.x + 75 + bar.x, w.y - 155 + bar.y, 0});
      }
      break;
    default: break;
  }
}

void CurrencyUI::onAddButtonClicked(CurrencyInfoWidget& _widget) {
  if (!CanClick()) return;
  const CurrencyBarHosts& hosts = CurrencyBarHosts::Instance();
  // Differs from a click on the widget itself: power opens the purchase instead of the
  // information, and fatigue and tickets do nothing. Gold and diamonds lead to the same screens
  // either way.
  switch (_widget.GetContainerType()) {
    case T::eUICT_Power:
      if (hosts.showBuyPower) hosts.showBuyPower();
      break;
    case T::eUICT_Gold:
      if (hosts.showBuyGold) hosts.showBuyGold();
      break;
    case T::eUICT_Diamond: VipBuyUITool::ShowCharge(); break;
    default: break;
  }
}
