/*
 * Fills the challenge screen from the entry table and keeps it current while it is open. Opening
 * the screen subscribes to function changes and activity changes, and both events lead into the
 * same full redraw, which creates missing tiles, refreshes one per row and lays them all out. A
 * tile stores no lock state: its draw and its click each ask FunctionTokenMgr anew. Close, release
 * and destruction share one guarded unsubscribe, so they may follow each other in any order.
 */
#include "modes/entry/challenge_enter_ui.h"

#include <string>

#include "config/tables/achievement_config.h"
#include "config/tables/gym_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "modes/entry/challenge_enter_hosts.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

// A function without an unlock row, or a row without a reminder, gives an empty string, so callers
// need no null check.
std::string Reminder(std::int32_t funcTokenType) {
  const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(funcTokenType));
  return row != nullptr ? row->UnlockReminder.value_or(std::string()) : std::string();
}

bool IsOpen(std::int32_t funcTokenType) {
  return FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(funcTokenType));
}

}  // namespace

// The icon and the button sit on the tile's root itself, the rest on children found by path. With
// a null object every reference stays empty, and Refresh, SetPosition and SetVisible do nothing.
ChallengeEnterWidget::ChallengeEnterWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  iconSprite = _parentGO->GetComponent<engine::UISprite>();
  mainButton = _parentGO->GetComponent<engine::UIButton>();
  lockObject = EngineExtends::FindChildWithPath(_parentGO, "BlackSprite");
  lockReason = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BlackSprite/NewLabel");
  doubleDropSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "DoubleSprite");
  if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(false);
}

void ChallengeEnterWidget::Refresh(const ChallengeEntryConfig& _cfg) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  engine::UISprite* doubleDrop = doubleDropSprite.Get();
  // The mark goes off first because a tile is reused for whatever row now falls on its index. Only
  // the NPC-battle branch below turns it on again, so a tile that drew function 33 before and
  // draws 51 now must lose it here.
  if (doubleDrop != nullptr) doubleDrop->gameObject()->SetActive(false);
  if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(false);
  go->SetName(std::to_string(_cfg.FunctionType));
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(iconSprite.Get(), _cfg.AtlasName.value_or(""), _cfg.SpriteName.value_or(""));
  const bool open = IsOpen(_cfg.FunctionType);
  if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(!open);
  if (engine::UISprite* icon = iconSprite.Get()) {
    // A locked icon gets 107/255, about 0.42, in red, green and blue; alpha stays 1, so it darkens
    // without turning transparent.
    const float c = open ? 1.0f : kLockedGrey;
    icon->color = engine::Color(c, c, c, 1.0f);
  }
  // Set for open tiles too. The label is a child of the lock object, so it is hidden along with
  // it.
  if (engine::UILabel* label = lockReason.Get()) label->SetText(Reminder(_cfg.FunctionType));
  const std::int32_t func = _cfg.FunctionType;
  // The click holds the function number by value, so it does not depend on the config row, but it
  // holds this tile's address. The screen keeps its tiles behind unique_ptr, so a growing vector
  // does not move them.
  UILogicToolMgr::Instance().SetButtonEvent(mainButton.Get(), [this, func] { OpenUIByFunctionTokenType(func); });
  if (func == static_cast<std::int32_t>(eFunctionTokenType::eFTT_FightNpc) && doubleDrop != nullptr) {
    doubleDrop->gameObject()->SetActive(ChallengeEnterHosts::Instance().IsDoubleNpcDrop());
  }
  // Brings back a tile that an earlier, shorter table had hidden as surplus.
  go->SetActive(true);
}

void ChallengeEnterWidget::SetPosition(float _x, float _y, float _z) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(engine::Vector3(_x, _y, _z));
}

void ChallengeEnterWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool ChallengeEnterWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void ChallengeEnterWidget::OpenUIByFunctionTokenType(std::int32_t _funcTokenType) {
  // A locked function never reaches the screens: its reminder is all the player gets.
  if (!IsOpen(_funcTokenType)) {
    UIDialogHooks::Instance().ShowHint(Reminder(_funcTokenType));
    return;
  }
  // The port is optional: while it is unset, a click on an open tile does nothing.
  if (auto& open = ApproachPorts::Instance().openUIByFunctionTokenType) open(_funcTokenType);
}

ChallengeEnterUI::ChallengeEnterUI() = default;
ChallengeEnterUI::~ChallengeEnterUI() { unsubscribe(); }

void ChallengeEnterUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  itemTemplate = EngineExtends::FindChildWithPath(root, "NewScrollView/NewButton");
  itemParent = EngineExtends::FindChildWithPath(root, "NewScrollView");
  // Tiles of an earlier template point at objects that went with it.
  funcContainer.clear();
  // The template lies in the same scroll view as its copies and would otherwise show as an extra
  // tile.
  if (engine::GameObject* t = itemTemplate.Get()) t->SetActive(false);
}

void ChallengeEnterUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // A second opening without a close must not subscribe again, or each event would redraw the
  // screen twice.
  if (!subscribed) {
    subscribed = true;
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &ChallengeEnterUI::OnSystemFunctionUpdateAction);
    ChallengeEnterHosts::Instance().OnActivityInfoAction.Add(this, &ChallengeEnterUI::onActivityInfoAction);
  }
  // Changes made while the screen was closed were not heard, so it is drawn afresh at each
  // opening.
  OnSystemFunctionUpdateAction();
  UIContextMgr::Instance().Push(this, nullptr);
}

void ChallengeEnterUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void ChallengeEnterUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  unsubscribe();
}

void ChallengeEnterUI::Release() {
  // The subscriptions go before the base release, so no event reaches a screen being taken down.
  unsubscribe();
  BaseUI::Release();
}

void ChallengeEnterUI::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // At shutdown either manager may be gone before the screen, so each is asked for before it is
  // used.
  if (FunctionTokenMgr::HasInstance()) {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this, &ChallengeEnterUI::OnSystemFunctionUpdateAction);
  }
  if (ChallengeEnterHosts::HasInstance()) {
    ChallengeEnterHosts::Instance().OnActivityInfoAction.Remove(this, &ChallengeEnterUI::onActivityInfoAction);
  }
}

void ChallengeEnterUI::OnSystemFunctionUpdateAction() {
  engine::GameObject* templ = itemTemplate.Get();
  // Counts the rows drawn, not the rows passed: a null row is skipped and leaves no gap in the
  // zig-zag.
  std::size_t i = 0;
  for (const auto& [id, row] : ChallengeEntryConfigMgr::Instance().config) {
    if (row == nullptr) continue;
    if (i >= funcContainer.size()) {
      // Without a template no tile can be made, but the tiles already there have been refreshed
      // and are still placed below.
      if (templ == nullptr) break;
      engine::GameObject* copy = engine::Instantiate(*templ, itemParent.Get());
      funcContainer.push_back(std::make_unique<ChallengeEnterWidget>(copy));
    }
    funcContainer[i]->Refresh(*row);
    ++i;
  }
  for (std::size_t j = i; j < funcContainer.size(); ++j) funcContainer[j]->SetVisible(false);
  for (std::size_t j = 0; j < funcContainer.size(); ++j) {
    // Tile 0 stands at (-678, 70), tile 1 at (-348, -280), tile 2 at (-18, 70). Hidden tiles are
    // placed as well, which does no harm.
    funcContainer[j]->SetPosition(kFirstX + kStepX * static_cast<float>(j), j % 2 == 0 ? kUpperY : kLowerY, 0.0f);
  }
}
