/*
 * Ties a row of quick buttons to what the player still lacks: the red mark and the effect of a
 * click both depend on it. OnInitUICtrl builds one QuickBtnInfo per row of kButtons and routes the
 * clicks to onBtnClicked. Opening subscribes to the month-card manager and refreshes the marks;
 * closing unsubscribes. A click asks the managers again, so it goes by the state at that moment
 * and not by the mark on show.
 */
#include "store/ui/quick_month_card_ui.h"

#include <array>
#include <string>
#include <utility>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/pet_screen_ports.h"
#include "store/card/month_card_mgr.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "world/player/player_info_ports.h"
#include "world/player/player_mgr.h"

namespace {

using B = eQuickMonthBtnType;
// Card types as IsHaveMonthCard takes them: 1 here, 2 below.
constexpr std::uint32_t kMonthCard = 1;
constexpr std::uint32_t kGoodMonthCard = 2;
// The activity window's month-card page.
constexpr std::int32_t kMonthCardActivityType = 201;

constexpr std::array<std::pair<B, const char*>, 5> kButtons{{
    {B::eQMBT_MonthCard, "Container/EntButton"},
    {B::eQMBT_GoodMonthCard, "Container/HonorableButton"},
    {B::eQMBT_ForeverCard, "Container/PerpetualButton"},
    {B::eQMBT_Fund, "Container/FundEntButton"},
    {B::eQMBT_TongXingZheng, "Container/GoButton"},
}};

// The activity window, once the activity layer fills the pet screens' seam for it.
void ShowActivityTab(std::int32_t type) {
  const PetScreenPorts& ports = PetScreenPorts::Instance();
  // With no hook set, the click ends in a log line and opens nothing.
  if (!ports.showActivityTab) {
    ELOG_INFO("quick card: no activity window in this build for page {}", type);
    return;
  }
  ports.showActivityTab(type);
}

}  // namespace

void QuickMonthCardUI::OnInitUICtrl() {
  HOTFIX_VOID(QuickMonthCardUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  if (BaseUIInfo* info = GetBaseUIInfo()) info->isRepelSeceneUI = false;
  // The buttons are rebuilt on each run, so a pointer from GetBtn holds only until the next
  // OnInitUICtrl.
  qucikBtnDict.clear();
  for (const auto& [type, path] : kButtons) {
    auto btn = std::make_unique<QuickBtnInfo>();
    btn->eQMBT = type;
    btn->button = GetChildControl<engine::UIButton>(path);
    // The marks hang under the button's own path, such as Container/EntButton/RedSprite.
    btn->redSprite = GetChildControl<engine::UISprite>(std::string(path) + "/RedSprite");
    btn->noSprite = GetChildControl<engine::UISprite>(std::string(path) + "/NoSprite");
    btn->Init();
    btn->onBtnClickedAction.Add(this, &QuickMonthCardUI::onBtnClicked);
    qucikBtnDict[type] = std::move(btn);
  }
}

void QuickMonthCardUI::ShowUI(bool _visible) {
  HOTFIX_VOID(QuickMonthCardUI, ShowUI, _visible);
  // Below level 15 a request to show counts as a request to hide: at level 14 ShowUI(true) gives
  // show = false and closes an open screen. Nothing in this class listens for level changes, so
  // after a level-up it takes another ShowUI(true).
  const bool show = _visible && PlayerMgr::Instance().GetLevel() >= kMinShowLevel;
  if (show == IsVisible()) return;
  SetVisible(show, false);
}

void QuickMonthCardUI::OnPreOpen() {
  HOTFIX_VOID(QuickMonthCardUI, OnPreOpen);
  BaseUI::OnPreOpen();
  MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &QuickMonthCardUI::OnMonthCardInfoAction);
  Refresh();
}

void QuickMonthCardUI::OnPreClose() {
  HOTFIX_VOID(QuickMonthCardUI, OnPreClose);
  BaseUI::OnPreClose();
  // Undoes the Add in OnPreOpen, so that reopening does not leave two subscriptions.
  MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &QuickMonthCardUI::OnMonthCardInfoAction);
}

void QuickMonthCardUI::Refresh() {
  OnMonthCardInfoAction();
  onGrowInfoUpdate();
}

const QuickBtnInfo* QuickMonthCardUI::GetBtn(eQuickMonthBtnType _type) const {
  const auto it = qucikBtnDict.find(_type);
  return it != qucikBtnDict.end() ? it->second.get() : nullptr;
}

void QuickMonthCardUI::OnMonthCardInfoAction() {
  const MonthCardMgr& cards = MonthCardMgr::Instance();
  const std::array<std::pair<B, bool>, 3> marks{{
      {B::eQMBT_MonthCard, !cards.IsHaveMonthCard(kMonthCard)},
      {B::eQMBT_GoodMonthCard, !cards.IsHaveMonthCard(kGoodMonthCard)},
      {B::eQMBT_ForeverCard, !cards.IsHaveForeverCard()},
  }};
  for (const auto& [type, red] : marks) {
    if (auto it = qucikBtnDict.find(type); it != qucikBtnDict.end()) it->second->SetRedPoint(red);
  }
}

void QuickMonthCardUI::onGrowInfoUpdate() {
  // Runs as part of Refresh and not on the card action, since the fund's state comes from the
  // player info ports.
  if (auto it = qucikBtnDict.find(B::eQMBT_Fund); it != qucikBtnDict.end()) {
    it->second->SetRedPoint(!PlayerInfoPorts::Instance().IsGrowthFundBuyed());
  }
}

void QuickMonthCardUI::onBtnClicked(eQuickMonthBtnType _type) {
  const MonthCardMgr& cards = MonthCardMgr::Instance();
  switch (_type) {
    case B::eQMBT_MonthCard:
      if (!cards.IsHaveMonthCard(kMonthCard)) ShowActivityTab(kMonthCardActivityType);
      break;
    case B::eQMBT_GoodMonthCard:
      if (!cards.IsHaveMonthCard(kGoodMonthCard)) ShowActivityTab(kMonthCardActivityType);
      break;
    case B::eQMBT_ForeverCard:
      if (!cards.IsHaveForeverCard()) ShowActivityTab(kMonthCardActivityType);
      break;
    case B::eQMBT_Fund:
      if (!PlayerInfoPorts::Instance().IsGrowthFundBuyed()) ShowActivityTab(IActivityUIModule::kGrowthFundActivityType);
      break;
    // This button has neither a red mark rule nor a click action.
    case B::eQMBT_TongXingZheng: break;
  }
}
