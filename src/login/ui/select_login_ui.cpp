/*
 * Lets the player pick a login way and reports it through callbacks that the opener sets. A way
 * button raises onClickLogin and hides the screen. The migration code takes a longer path: its
 * button opens a container, typing recolours the OK button, and OK passes the text to
 * onMigrationCodeInput and closes only the container.
 */
#include "login/ui/select_login_ui.h"

#include "core/loop/platform_utility.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/ui/login_screen_name.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

using dialog_tools::SetShown;

namespace {

// The tints only tell the player whether a code was typed; the grey button still takes clicks, and
// onCodeOk turns an empty code away.
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kNormal(1.0f, 1.0f, 1.0f, 1.0f);

void ShowObject(engine::GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}

}  // namespace

std::string SelectLoginUI::ResourceName() const {
  HOTFIX_RET(SelectLoginUI, get_ResourceName);
  return LoginScreenName("SelectLoginUI");
}

void SelectLoginUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectLoginUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  bgSprite = GetChildControl<engine::UISprite>("BgContainer/BgSprite");
  tools.SetButtonEvent(root, "GoogleLoginButton", [this] { onLogin(eSLT_Google); });
  tools.SetButtonEvent(root, "FbLoginButton", [this] { onLogin(eSLT_Facebook); });
  engine::UIButton* apple = tools.SetButtonEvent(root, "AppleLoginButton", [this] { onLogin(eSLT_Apple); });
  // The Apple button is wired on every platform but shown only on iOS.
  SetShown(apple, PlatformUtility::IsIOS());
  tools.SetButtonEvent(root, "GuestLoginButton", [this] { onLogin(eSLT_Guest); });
  engine::UIButton* migration = GetChildControl<engine::UIButton>("MigrationCodeButton");
  // The migration parts are optional in the resource. The login buttons are wired before this
  // point, so they work even when setup stops here or at the container.
  if (migration == nullptr) return;
  tools.SetButtonEvent(migration, [this] { ShowObject(migrationCodeContainer.Get(), true); });
  if (LoopPorts::IsVask()) SetShown(migration, false);
  engine::GameObject* container = EngineExtends::FindChildWithPath(root, "MigrationCodeInputContainer");
  migrationCodeContainer = container;
  if (container == nullptr) return;
  migrationCodeInput = EngineExtends::GetChildControl<engine::UIInput>(container, "CodeInput");
  migrationCodeOkButton = tools.SetButtonEvent(container, "OkButton", [this] { onCodeOk(); });
  tools.SetButtonEvent(container, "BackgroundSprite/BlackBgSprite", [this] {
    if (migrationCodeInput) migrationCodeInput->SetValue("");
    ShowObject(migrationCodeContainer.Get(), false);
  });
  if (migrationCodeInput) migrationCodeInput->onChange.Add([this] { onCodeChange(); });
  // No change event has been raised yet, so the first tint is set by hand.
  onCodeChange();
}

void SelectLoginUI::onLogin(eSelectLoginType _type) {
  // The opener hears of the choice before the screen hides; without a callback the screen just
  // hides.
  if (onClickLogin) onClickLogin(_type);
  SetVisible(false, false);
}

void SelectLoginUI::onCodeChange() {
  if (!migrationCodeOkButton) return;
  auto* sprite = migrationCodeOkButton->GetComponent<engine::UISprite>();
  if (sprite == nullptr) return;
  // A missing input field counts as empty.
  const bool empty = !migrationCodeInput || migrationCodeInput->value().empty();
  sprite->color = empty ? kGrey : kNormal;
}

void SelectLoginUI::onCodeOk() {
  if (!migrationCodeInput || migrationCodeInput->value().empty()) return;
  // Copies the text before calling out, so the callback's argument no longer depends on the input
  // field. The field itself is not cleared here, unlike on a click on the background.
  const std::string code = migrationCodeInput->value();
  ShowObject(migrationCodeContainer.Get(), false);
  if (onMigrationCodeInput) onMigrationCodeInput(code);
}
