/*
 * Builds four tabs and four reward panels, one pair per tier, and shows the panel of the selected
 * tab. A tab press runs the container's SwitchTab, which recolours and restacks the tabs and then
 * calls back into onSwitchTab to swap the panels. A charge update takes the same path through
 * showDefaultTab, or hides the screen once the manager reports all rewards taken. OnInitUICtrl has
 * to run first, because it creates the container and panels the rest works on; the charge
 * subscription lasts from OnPreOpen to OnPreClose.
 */
#include "store/ui/first_charge_reward_ui.h"

#include <string>

#include "config/tables/charge_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "store/manager/charge_mgr.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

using FcrType = eFirstChargeRewardUIType;
constexpr std::int32_t kFcrTypeCount = static_cast<std::int32_t>(FcrType::eFCRUIT_Cnt);
// The position in this array and the next is the enum value, since the loops below cast their
// index to the type. Moving an entry in just one of them would pair a tab with another tier's
// panel.
constexpr const char* kFcrTabNames[kFcrTypeCount] = {"FirstTabButton", "SecondTabButton", "ThirdTabButton", "FourTabButton"};
constexpr const char* kFcrRwdNames[kFcrTypeCount] = {"RwdContainer/FirstRwdContainer", "RwdContainer/SecondRwdContainer",
                                               "RwdContainer/ThirdRwdContainer", "RwdContainer/FourRwdContainer"};

// A tier still to be shown: its row exists and the server has not granted it.
bool IsOpenFirstChargeTier(FcrType type) {
  const FirstChargeRewardConfig* row = FirstChargeRewardUI::GetTierConfig(type);
  // The row is found by its Tab, but the grant is looked up by its ID, so the two columns may
  // differ. The null test has to come first, as the ID is read from the row.
  return row != nullptr && !ChargeMgr::Instance().IsGetFirstChargeRwd(row->ID);
}

}  // namespace

FirstChargeRewardTab::FirstChargeRewardTab(FcrType _type, engine::UIButton* _uiButton, std::function<void(FcrType)> _onButtonClickedAction)
    : chargeRwdUIType(_type), uiButton(_uiButton), onButtonClickedAction(std::move(_onButtonClickedAction)) {
  // Without a button both references stay unset: the setters then do nothing, IsVisible gives
  // false and the getters return defaults.
  if (_uiButton == nullptr) return;
  iconSprite = EngineExtends::GetChildControl<engine::UISprite>(_uiButton->gameObject(), "IconSprite");
  // The handler captures this, so a tab must not move in memory after construction; the container
  // holds its tabs by unique_ptr, which keeps them in place as the vector grows.
  UILogicToolMgr::Instance().SetButtonEvent(_uiButton, [this] {
    if (onButtonClickedAction) onButtonClickedAction(chargeRwdUIType);
  });
}

void FirstChargeRewardTab::SetVisible(bool _value) {
  if (engine::UIButton* b = uiButton.Get()) b->gameObject()->SetActive(_value);
}

bool FirstChargeRewardTab::IsVisible() const {
  const engine::UIButton* b = uiButton.Get();
  return b != nullptr && b->gameObject()->activeSelf();
}

void FirstChargeRewardTab::SetLocalPositionY(float _y) {
  if (engine::UIButton* b = uiButton.Get()) EngineExtends::SetLocalPositionY(b->transform(), _y);
}

float FirstChargeRewardTab::GetLocalPositionY() const {
  const engine::UIButton* b = uiButton.Get();
  return b != nullptr ? b->transform()->localPosition().y : 0.0f;
}

void FirstChargeRewardTab::SetColor(engine::Color _color) {
  if (engine::UISprite* s = iconSprite.Get()) s->color = _color;
}

engine::Color FirstChargeRewardTab::GetColor() const {
  const engine::UISprite* s = iconSprite.Get();
  return s != nullptr ? s->color : engine::Color();
}

FirstChargeRewardTabContainer::FirstChargeRewardTabContainer(engine::GameObject* _parentGO, std::function<void(FcrType)> _onChangeTabAction)
    : parentGO(_parentGO), onChangeTabAction(std::move(_onChangeTabAction)) {
  for (std::int32_t i = 0; i < kFcrTypeCount; ++i) {
    // A tab is added even when its button is not found, so that the index in tabList stays equal
    // to the type, which GetTab relies on.
    tabList.push_back(std::make_unique<FirstChargeRewardTab>(
        static_cast<FcrType>(i), EngineExtends::GetChildControl<engine::UIButton>(_parentGO, kFcrTabNames[i]), [this](FcrType type) { SwitchTab(type); }));
  }
}

FirstChargeRewardTab* FirstChargeRewardTabContainer::GetTab(FcrType _type) const {
  // The unsigned cast turns a negative type into a huge index, so the single comparison rejects
  // both ends: -1 and eFCRUIT_Cnt (4) both give null.
  const auto i = static_cast<std::size_t>(_type);
  return i < tabList.size() ? tabList[i].get() : nullptr;
}

void FirstChargeRewardTabContainer::SwitchTab(FcrType _type) {
  HOTFIX_VOID(FirstChargeRewardTabContainer, SwitchTab, _type);
  // The type is taken as it comes, with no check that its tier is open; showDefaultTab makes that
  // check before calling, and a press comes from a tab that the last pass left visible.
  rwdUIType = _type;
  std::int32_t visible = 0;
  for (const auto& tab : tabList) {
    tab->SetColor(tab->GetRwdUIType() == rwdUIType ? kSelectedColor : kOtherColor);
    if (!IsOpenFirstChargeTier(tab->GetRwdUIType())) {
      tab->SetVisible(false);
      continue;
    }
    tab->SetVisible(true);
    // Counts shown tabs, not types, so hidden tiers leave no gap. With the first two granted, the
    // third tab gets 25 - 160 * 0 = 25 and the fourth 25 - 160 * 1 = -135.
    tab->SetLocalPositionY(kTopY - kStepY * static_cast<float>(visible));
    ++visible;
  }
  // Called last, when the selection is stored and the tabs are laid out, so the receiver sees the
  // finished state.
  if (onChangeTabAction) onChangeTabAction(rwdUIType);
}

FirstChargeRewardWidget::FirstChargeRewardWidget(engine::GameObject* _parentGO, FcrType _type, std::function<void()> _onGetClicked)
    : parentGO(_parentGO), chargeRwdUIType(_type) {
  if (_parentGO == nullptr) return;
  for (int i = 1; i <= 4; ++i) {
    // Slot names count from 1. A slot that is not found is skipped, so the widgets after it move
    // up one place in the list.
    engine::GameObject* slot = EngineExtends::FindChildWithPath(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i));
    if (slot != nullptr) rwdWidgetList.push_back(std::make_unique<RewardItemWidget>(slot, false));
  }
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "GetButton", std::move(_onGetClicked));
}

// Defined here because the header only forward-declares RewardItemWidget, and destroying the
// unique_ptr list needs the full type.
FirstChargeRewardWidget::~FirstChargeRewardWidget() = default;

void FirstChargeRewardWidget::SetVisible(bool _value) {
  HOTFIX_VOID(FirstChargeRewardWidget, SetVisible, _value);
  engine::GameObject* go = parentGO.Get();
  if (go != nullptr) go->SetActive(_value);
  // Hiding stops here; the items are filled in again on each showing, so they follow the table row
  // as it is at that moment.
  if (!_value) return;
  const FirstChargeRewardConfig* row = FirstChargeRewardUI::GetTierConfig(chargeRwdUIType);
  if (row == nullptr) return;
  std::vector<RewardItemWidget*> widgets;
  for (const auto& w : rwdWidgetList) widgets.push_back(w.get());
  std::vector<RewardItem> items;
  // The shorter of the two lists sets the count, so an ID without a number is dropped instead of
  // reading past the end. The slots do not limit it: six pairs give six items for at most four
  // widgets.
  for (std::size_t i = 0; i < row->ItemId.size() && i < row->ItemNumber.size(); ++i) {
    items.emplace_back(eRewardItemType::eRTT_Item, row->ItemId[i], row->ItemNumber[i], 0u);
  }
  RewardTool::SetRwdItemWidgetList(widgets, items);
}

bool FirstChargeRewardWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

FirstChargeRewardUI::FirstChargeRewardUI() = default;

FirstChargeRewardUI::~FirstChargeRewardUI() {
  // Covers destruction while still subscribed, when OnPreClose has not run. HasInstance is asked
  // first so that Instance is not called on a manager that no longer exists.
  if (subscribed && ChargeMgr::HasInstance()) ChargeMgr::Instance().OnChargeInfoAction.Remove(this, &FirstChargeRewardUI::OnChargeInfoAction);
}

const FirstChargeRewardConfig* FirstChargeRewardUI::GetTierConfig(FcrType _type) {
  return FirstChargeRewardConfigMgr::Instance().GetConfigByTab(static_cast<std::uint32_t>(_type) + 1u);
}

FirstChargeRewardWidget* FirstChargeRewardUI::GetRewardWidget(FcrType _type) const {
  // The list is empty until OnInitUICtrl has run, so before that each type gives null.
  const auto i = static_cast<std::size_t>(_type);
  return i < firstChargeRwdWidgetList.size() ? firstChargeRwdWidgetList[i].get() : nullptr;
}

void FirstChargeRewardUI::OnInitUICtrl() {
  HOTFIX_VOID(FirstChargeRewardUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The callback reaches the panels, which are created only below; that works because building the
  // container does not itself switch tabs.
  tabContainer = std::make_unique<FirstChargeRewardTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                                 [this](FcrType type) { onSwitchTab(type); });
  for (std::int32_t i = 0; i < kFcrTypeCount; ++i) {
    firstChargeRwdWidgetList.push_back(std::make_unique<FirstChargeRewardWidget>(EngineExtends::FindChildWithPath(root, kFcrRwdNames[i]),
                                                                                 static_cast<FcrType>(i), [this] { onGetClicked(); }));
    // Prints i + 1 to match the Tab column of the table: the third type, value 2, is reported as
    // tab 3.
    if (GetTierConfig(static_cast<FcrType>(i)) == nullptr) ELOG_WARN("first charge: no reward row for tab {}; the tab stays hidden", i + 1);
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
}

void FirstChargeRewardUI::OnPreOpen() {
  HOTFIX_VOID(FirstChargeRewardUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Picks the tab before the screen opens. If no tier is open this changes nothing, and
  // OnAfterOpen deals with that case.
  showDefaultTab();
  // The flag keeps it to one subscription even if OnPreOpen runs again without a close in between.
  if (!subscribed) {
    ChargeMgr::Instance().OnChargeInfoAction.Add(this, &FirstChargeRewardUI::OnChargeInfoAction);
    subscribed = true;
  }
}

void FirstChargeRewardUI::OnAfterOpen() {
  HOTFIX_VOID(FirstChargeRewardUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  // Runs the update handler once by hand, so a screen opened with all rewards already taken hides
  // again without waiting for a charge update.
  OnChargeInfoAction();
}

void FirstChargeRewardUI::OnPreClose() {
  HOTFIX_VOID(FirstChargeRewardUI, OnPreClose);
  BaseUI::OnPreClose();
  if (!subscribed) return;
  // Cleared even when the manager is already gone, so the destructor does not try to remove the
  // handler a second time.
  subscribed = false;
  if (ChargeMgr::HasInstance()) ChargeMgr::Instance().OnChargeInfoAction.Remove(this, &FirstChargeRewardUI::OnChargeInfoAction);
}

void FirstChargeRewardUI::OnChargeInfoAction() {
  HOTFIX_VOID(FirstChargeRewardUI, OnChargeInfoAction);
  // Has to be tested before choosing a tab: with no open tier showDefaultTab does nothing, and the
  // last panel would stay on screen.
  if (ChargeMgr::Instance().IsGetAllFirstChargeRwd()) {
    SetVisible(false, false);
    return;
  }
  // Each update goes back to the first open tier, whatever tab the player had chosen: someone
  // viewing the fourth tier while the third is open is moved to the third.
  showDefaultTab();
}

void FirstChargeRewardUI::showDefaultTab() {
  HOTFIX_VOID(FirstChargeRewardUI, showDefaultTab);
  // The container exists only after OnInitUICtrl.
  if (!tabContainer) return;
  for (std::int32_t i = 0; i < kFcrTypeCount; ++i) {
    if (IsOpenFirstChargeTier(static_cast<FcrType>(i))) {
      tabContainer->SwitchTab(static_cast<FcrType>(i));
      return;
    }
  }
}

void FirstChargeRewardUI::onSwitchTab(FcrType _type) {
  for (const auto& widget : firstChargeRwdWidgetList) {
    // The other panels are hidden before the new one is shown, so two tiers are never left up
    // together.
    if (widget->GetRwdUIType() != _type) widget->SetVisible(false);
  }
  // Runs even if this panel is already visible, which refills its items.
  if (FirstChargeRewardWidget* shown = GetRewardWidget(_type)) shown->SetVisible(true);
}

// Shared by the buttons of all four panels. The tier is not passed on, because ShowCharge takes no
// argument.
void FirstChargeRewardUI::onGetClicked() {
  // Pushed below the charge screen before it opens, so that hiding this one does not pop it and
  // closing the charge screen brings it back.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
  VipBuyUITool::ShowCharge();
  SetVisible(false, false);
}
