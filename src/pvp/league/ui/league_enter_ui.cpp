/*
 * Runs a hub screen whose buttons lead to the PvP modes. The buttons are built once, when the
 * controls are set up, and each opening refreshes them against the function tokens, so a mode that
 * opened while the hub was hidden is usable the next time. A press raises the hide flag, runs the
 * button's action and then reads the flag, which is how an action that opened nothing can keep the
 * hub on screen.
 */
#include "pvp/league/ui/league_enter_ui.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/model/il_object_model.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"

// With no object the control references stay empty and Refresh, which tests each of them, has
// nothing to draw. The unlock row is looked up once here and kept for later refreshes.
LeagueButtonWidget::LeagueButtonWidget(LeagueEnterUI* _hub, engine::GameObject* _parentGO, eFunctionTokenType _ftType,
                                       std::function<void()> _onClick, std::function<bool()> _validator,
                                       std::string _customLockString)
    : hub(_hub),
      parentGO(_parentGO),
      ftType(_ftType),
      onClick(std::move(_onClick)),
      validator(std::move(_validator)),
      customLockString(std::move(_customLockString)) {
  if (_parentGO == nullptr) return;
  leagueButton = _parentGO->GetComponent<engine::UIButton>();
  leagueSprite = _parentGO->GetComponent<engine::UISprite>();
  lockObject = EngineExtends::FindChildWithPath(_parentGO, "LockObject");
  lockLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LockObject/Label");
  unlockConfig = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(ftType));
}

void LeagueButtonWidget::Refresh() {
  const bool usable = FunctionTokenMgr::Instance().IsOpenSysFunc(ftType) && (!validator || validator());
  if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(!usable);
  if (engine::UILabel* label = lockLabel.Get()) {
    // A custom text wins over the table's reminder; with neither, the label is emptied so that no
    // old text remains.
    if (!customLockString.empty()) {
      label->SetText(customLockString);
    } else {
      label->SetText(unlockConfig != nullptr ? unlockConfig->UnlockReminder.value_or(std::string()) : std::string());
    }
  }
  engine::UIButton* button = leagueButton.Get();
  if (button != nullptr) button->SetIsEnabled(usable);
  // After the button's state, whose own disabled colour would cover the lock's grey.
  if (engine::UISprite* sprite = leagueSprite.Get()) {
    const float c = usable ? 1.0f : LeagueEnterUI::kLockedGrey;
    sprite->color = engine::Color(c, c, c, 1.0f);
  }
  if (button == nullptr) return;
  // Replaced, never added to: a refresh on every opening must not stack handlers.
  UILogicToolMgr::Instance().SetButtonEvent(button, [hub = hub, action = onClick] {
    // Raised before the action, because a press of the honour button may have left it false, and
    // the hub would then stay open behind the next screen.
    hub->ResetVisibleState();
    if (action) action();
    if (hub->IsUnVisibleState()) hub->SetVisible(false, false);
  });
}

LeagueEnterUI::LeagueEnterUI() = default;
LeagueEnterUI::~LeagueEnterUI() = default;

void LeagueEnterUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  // These buttons get no validator and no custom text, so the token alone decides whether they are
  // usable and the table supplies the reminder.
  const auto add = [&](const char* path, eFunctionTokenType ft, std::function<void()> action) {
    buttonWidgets.push_back(std::make_unique<LeagueButtonWidget>(this, EngineExtends::FindChildWithPath(root, path), ft, std::move(action),
                                                                 nullptr, std::string()));
  };
  add("ArenaLeagueButton", eFunctionTokenType::eFTT_ArenaLeague, [] { PvpLeagueUI::OpenScreenByName("ArenaNewUI"); });
  add("PvpLeagueButton", eFunctionTokenType::eFTT_PvpLeague, [] {
    if (PvpLeagueUI* ui = PvpLeagueUI::Instance()) ui->ShowUI();
  });
  add("CrossServerButton", eFunctionTokenType::eFTT_CrossServPvp, [] { PvpLeagueUI::OpenScreenByName("CrossServPvpUI"); });
  add("HonorPvpButton", eFunctionTokenType::eFTT_HonorPvp, [this] { ShowHonorPvp(); });
}

// Sets the hide flag from what the script answers. A lookup that throws, a missing screen and a
// failed call all count as not shown.
void LeagueEnterUI::ShowHonorPvp() {
  ILObjectModel* honor = nullptr;
  try {
    honor = ILObjectModel::GetSingleInstance("HonorPvpUI", true);
  } catch (const std::exception& e) {
    ELOG_WARN("LeagueEnterUI: the honour league screen is unreadable: {}", e.what());
  }
  bool shown = false;
  if (honor == nullptr || !honor->Invoke<bool>("Show", shown)) {
    // Nothing opened, so the hub stays.
    ELOG_WARN("LeagueEnterUI: the honour league screen HonorPvpUI.Show is not in the loaded scripts");
    shown = false;
  }
  isUnVisibleState = shown;
}

void LeagueEnterUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  for (const auto& button : buttonWidgets) button->Refresh();
  // Gives the context manager the means to bring this hub back; the callback goes through
  // SetVisible, so the buttons are refreshed on that path too.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void LeagueEnterUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void LeagueEnterUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
}
