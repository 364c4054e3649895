/*
 * Runs the quest book window: a tab choice comes from the tab bar to ShowTab, which shows one of
 * three pages and hides the others. Two tab fields are kept: tabType is the current tab and goes
 * back to main on closing, while lastTabType remembers the page to reopen. Card, unlock and
 * achievement events are followed from Init to Release, not just while the book is open, and they
 * update the tabs' red points and the main screen's quest icon.
 */
#include "quest/ui/quest_info_ui.h"

#include "config/tables/achievement_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "quest/achievement/achievement_mgr.h"
#include "store/card/month_card_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

namespace {

bool IsFuncOpen(eFunctionTokenType _type) { return FunctionTokenMgr::Instance().IsOpenSysFunc(_type); }

}  // namespace

// Covers a book destroyed without Release; after a Release the cleared flag makes this do nothing.
QuestInfoUI::~QuestInfoUI() { unsubscribe(); }

void QuestInfoUI::OnInitUICtrl() {
  HOTFIX_VOID(QuestInfoUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  // Building the tab bar does not call ShowTab, so the pages it switches can be made after it.
  questInfoTabContainer = std::make_unique<QuestInfoTabContainer>(
      Child(root, "TabContainer"), [this](eQuestInfoUITabType _tab, std::int32_t _achievement) { ShowTab(_tab, _achievement); });
  background1 = Child(root, "QuestContainer/BgContainer/MainBgSprite");
  background2 = Child(root, "QuestContainer/BgContainer/MainBgSprite2");
  mainModule = std::make_unique<MainQuestInfoUIModule>(Child(root, "QuestContainer/MainContainer"));
  dailyModule = std::make_unique<DailyQuestInfoUIModule>(Child(root, "QuestContainer/DailyContainer"));
  achieveModule = std::make_unique<AchieveQuestInfoUIModule>(Child(root, "QuestContainer/AchievementContainer"));
}

void QuestInfoUI::Init() {
  HOTFIX_VOID(QuestInfoUI, Init);
  BaseUI::Init();
  // A repeated Init would otherwise add the same handlers again, while unsubscribe removes them
  // once.
  if (subscribed) return;
  MonthCardMgr& cards = MonthCardMgr::Instance();
  cards.OnMonthCardInfoAction.Add(this, &QuestInfoUI::updateRedSprite);
  cards.OnGetMonthDiamondAction.Add(this, &QuestInfoUI::updateRedSprite);
  cards.OnGetForeverDiamondAction.Add(this, &QuestInfoUI::updateRedSprite);
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &QuestInfoUI::OnSystemFunctionUpdateAction);
  AchievementMgr::Instance().OnAchieveUpdateAction.Add(this, &QuestInfoUI::updateRedSprite);
  subscribed = true;
}

void QuestInfoUI::Release() {
  HOTFIX_VOID(QuestInfoUI, Release);
  unsubscribe();
  BaseUI::Release();
}

void QuestInfoUI::unsubscribe() {
  if (!subscribed) return;
  // Each manager is checked on its own, since at shutdown some may be gone before the book is.
  if (MonthCardMgr::HasInstance()) {
    MonthCardMgr& cards = MonthCardMgr::Instance();
    cards.OnMonthCardInfoAction.Remove(this, &QuestInfoUI::updateRedSprite);
    cards.OnGetMonthDiamondAction.Remove(this, &QuestInfoUI::updateRedSprite);
    cards.OnGetForeverDiamondAction.Remove(this, &QuestInfoUI::updateRedSprite);
  }
  if (FunctionTokenMgr::HasInstance()) {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this, &QuestInfoUI::OnSystemFunctionUpdateAction);
  }
  if (AchievementMgr::HasInstance()) AchievementMgr::Instance().OnAchieveUpdateAction.Remove(this, &QuestInfoUI::updateRedSprite);
  subscribed = false;
}

void QuestInfoUI::ShowUIByTabType(eQuestInfoUITabType _tab) {
  // The tab bar must exist before a tab is chosen, so the resources are loaded first.
  CheckLoadResource();
  tabType = _tab;
  ShowBackgrounds();
  // The page is chosen before the book is made visible, so OnPreOpen finds a page already shown
  // and does not choose the last one over it.
  if (questInfoTabContainer) questInfoTabContainer->ShowTabInfo(_tab, QuestInfoTabWidget::kAchieveCatchPet);
  SetVisible(true, false);
}

// The achievement sub-tab is ignored for the main and daily tabs, and a tab of type none changes
// nothing.
void QuestInfoUI::ShowTab(eQuestInfoUITabType _tab, std::int32_t _achievementType) {
  if (_tab == eQuestInfoUITabType::eQIUITT_Main || _tab == eQuestInfoUITabType::eQIUITT_Daily) ShowUIInfoModule(_tab);
  if (_tab == eQuestInfoUITabType::eQIUITT_Achievement) ShowAchieveUIInfo(static_cast<eAchievementType>(_achievementType));
}

void QuestInfoUI::ShowAchieveUIInfo(eAchievementType _type) {
  // Changing the sub-tab while the page is up only refreshes it, without hiding and showing it
  // again. The visibility test is needed because ShowUIByTabType sets tabType before the page is
  // shown; the type alone would skip the switch.
  if (tabType != eQuestInfoUITabType::eQIUITT_Achievement || !achieveModule || !achieveModule->IsVisible()) {
    ShowUIInfoModule(eQuestInfoUITabType::eQIUITT_Achievement);
  }
  ShowBackgrounds();
  if (achieveModule) achieveModule->Refresh(_type);
}

void QuestInfoUI::ShowUIInfoModule(eQuestInfoUITabType _tab) {
  // The only place that records the page to reopen, so it follows real page switches and closing
  // leaves it alone.
  lastTabType = _tab;
  tabType = _tab;
  ShowBackgrounds();
  // Main is the fallback for any tab other than daily or achievement.
  IQuestInfoUIModule* wanted = mainModule.get();
  if (_tab == eQuestInfoUITabType::eQIUITT_Daily) wanted = dailyModule.get();
  if (_tab == eQuestInfoUITabType::eQIUITT_Achievement) wanted = achieveModule.get();
  IQuestInfoUIModule* pages[] = {mainModule.get(), dailyModule.get(), achieveModule.get()};
  // All pages are hidden before the wanted one is shown, so two are never left visible together,
  // and choosing the current tab again hides and shows its page.
  for (IQuestInfoUIModule* page : pages) {
    if (page != nullptr) page->SetVisible(false);
  }
  if (wanted != nullptr) wanted->SetVisible(true);
}

// Reads tabType, so callers set that first. Daily has its own background; the main and achievement
// tabs share the other.
void QuestInfoUI::ShowBackgrounds() {
  const bool daily = tabType == eQuestInfoUITabType::eQIUITT_Daily;
  SetActive(background1.Get(), !daily);
  SetActive(background2.Get(), daily);
}

bool QuestInfoUI::IsHaveRedPoint() {
  return (mainModule && mainModule->IsHaveRedPoint()) || (dailyModule && dailyModule->IsHaveRedPoint()) ||
         (achieveModule && achieveModule->IsHaveRedPoint());
}

void QuestInfoUI::updateTabRedSprites() {
  if (!questInfoTabContainer) return;
  if (QuestInfoTabWidget* daily = questInfoTabContainer->GetQuestTabWidget(eQuestInfoUITabType::eQIUITT_Daily)) {
    // A tab turns red only if its function is open and its page reports something; a page that was
    // not made counts as nothing to report.
    daily->SetRedSprite(IsFuncOpen(eFunctionTokenType::eFTT_DailyQuest) && dailyModule && dailyModule->IsHaveRedPoint());
  }
  if (QuestInfoTabWidget* achieve = questInfoTabContainer->GetQuestTabWidget(eQuestInfoUITabType::eQIUITT_Achievement)) {
    achieve->SetRedSprite(IsFuncOpen(eFunctionTokenType::eFTT_Achieve) && achieveModule && achieveModule->IsHaveRedPoint());
  }
  UIMgr& mgr = UIMgr::Instance();
  // The icon belongs to another window, which may be absent; the tabs are already up to date by
  // then.
  if (!mgr.IsContainUI("MainIconUI")) return;
  auto* icons = dynamic_cast<MainIconUI*>(mgr.GetUI("MainIconUI"));
  if (icons == nullptr) return;
  if (MainBottomIconItem* item = icons->GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Quest)) item->SetRedPoint(IsHaveRedPoint());
}

// The full update: the main tab here, then the other two tabs and the icon. The card and
// achievement events come straight to this method.
void QuestInfoUI::updateRedSprite() {
  if (questInfoTabContainer) {
    if (QuestInfoTabWidget* main = questInfoTabContainer->GetQuestTabWidget(eQuestInfoUITabType::eQIUITT_Main)) {
      main->SetRedSprite(mainModule && mainModule->IsHaveRedPoint());
    }
  }
  updateTabRedSprites();
}

void QuestInfoUI::RefreshPetInfoRedPoint() {
  HOTFIX_VOID(QuestInfoUI, RefreshPetInfoRedPoint);
  updateTabRedSprites();
}

// An unlock can both reveal a tab and change its red point, so visibility is set first and the red
// points follow. The main tab does not depend on an unlock and is not hidden here.
void QuestInfoUI::OnSystemFunctionUpdateAction() {
  if (questInfoTabContainer) {
    if (QuestInfoTabWidget* daily = questInfoTabContainer->GetQuestTabWidget(eQuestInfoUITabType::eQIUITT_Daily)) {
      daily->SetVisible(IsFuncOpen(eFunctionTokenType::eFTT_DailyQuest));
    }
    if (QuestInfoTabWidget* achieve = questInfoTabContainer->GetQuestTabWidget(eQuestInfoUITabType::eQIUITT_Achievement)) {
      achieve->SetVisible(IsFuncOpen(eFunctionTokenType::eFTT_Achieve));
    }
  }
  updateRedSprite();
}

void QuestInfoUI::OnPreOpen() {
  HOTFIX_VOID(QuestInfoUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // The callback reads lastTabType when it runs, not now, so it returns to the page chosen last,
  // even if the player changed tabs after opening.
  UIContextMgr::Instance().Push(this, [this] { ShowUIByTabType(lastTabType); });
  // Opened plainly (not through a tab): the page shown last.
  const bool pageShown = (mainModule && mainModule->IsVisible()) || (dailyModule && dailyModule->IsVisible()) ||
                         (achieveModule && achieveModule->IsVisible());
  if (!pageShown && questInfoTabContainer) {
    // Closing set tabType back to main, so it is restored before the background is picked.
    tabType = lastTabType;
    ShowBackgrounds();
    questInfoTabContainer->ShowTabInfo(lastTabType, QuestInfoTabWidget::kAchieveCatchPet);
  }
  // Events report only later changes, so each opening sets the tabs' visibility and red points
  // from the current state.
  OnSystemFunctionUpdateAction();
  if (questInfoTabContainer) questInfoTabContainer->SprintTop();
}

void QuestInfoUI::OnAfterOpen() {
  HOTFIX_VOID(QuestInfoUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void QuestInfoUI::OnPreClose() {
  HOTFIX_VOID(QuestInfoUI, OnPreClose);
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // Closed on the daily page, the book has tabType main and lastTabType daily. With all pages
  // hidden below, the next plain opening finds none shown and goes back to daily.
  tabType = eQuestInfoUITabType::eQIUITT_Main;
  if (mainModule) mainModule->SetVisible(false);
  if (dailyModule) dailyModule->SetVisible(false);
  if (achieveModule) achieveModule->SetVisible(false);
}
