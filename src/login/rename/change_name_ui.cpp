/*
 * Runs the rename dialog: it checks the card and the name locally, sends the request and closes
 * without waiting for the answer. The reply arrives separately through ChangeNameEvents and
 * becomes a hint. That subscription lasts from Init to Release rather than from opening to
 * closing, so a reply still gets its hint when the dialog is already hidden.
 */
#include "login/rename/change_name_ui.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_controls.h"
#include "login/rename/change_name_events.h"
#include "login/role/select_role_define.h"
#include "login/role/select_role_tool.h"
#include "net/manager/net_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
void Hint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }
}  // namespace

void ChangeNameUI::Init() {
  HOTFIX_VOID(ChangeNameUI, Init);
  BaseUI::Init();
  // Keeps a repeated Init from subscribing twice, which would show every reply hint double.
  if (subscribed) return;
  subscribed = true;
  ChangeNameEvents::Instance().OnChangeNameResAction.Add(this, &ChangeNameUI::onChangeNameResAction);
}

void ChangeNameUI::Release() {
  HOTFIX_VOID(ChangeNameUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  ChangeNameEvents::Instance().OnChangeNameResAction.Remove(this, &ChangeNameUI::onChangeNameResAction);
}

void ChangeNameUI::OnInitUICtrl() {
  HOTFIX_VOID(ChangeNameUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  nameInput = GetChildControl<engine::UIInput>("NameInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "NoButton", [this] { SetVisible(false, false); });
  // Only fills the input; the random name passes through the same checks as a typed one when yes
  // is tapped.
  tools.SetButtonEvent(root, "NameInput/DiceButton", [this] {
    if (engine::UIInput* input = nameInput.Get()) input->SetValue(SelectRoleTool::GetRandomName());
  });
  // The reply callback is empty because onChangeNameResAction already turns the reply into a hint.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "YesButton", [this] { onYes(); }, MSG_PLAYER_CHANGE_NAME_RES,
                                               [](NetMsgData) {});
}

void ChangeNameUI::OnPreOpen() {
  HOTFIX_VOID(ChangeNameUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Clears what was typed at the previous opening.
  if (engine::UIInput* input = nameInput.Get()) input->SetValue(std::string());
}

void ChangeNameUI::onYes() {
  HOTFIX_VOID(ChangeNameUI, onYes);
  // The card comes first: without it no name is worth checking.
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (!UIDialogHooks::Instance().IsItemContain(kRenameCardItemId)) {
    tools.RefuseRequest("ChangeNameUI_NoCard");
    return;
  }
  const engine::UIInput* input = nameInput.Get();
  // A missing input reads as an empty name and is refused as such.
  const std::string name = input != nullptr ? input->value() : std::string();
  // Each refusal returns before anything is sent or hidden, so the player keeps the dialog and the
  // typed text and can correct it.
  switch (CheckRoleName(name)) {
    case eRoleNameCheck::Empty: tools.RefuseRequest("LoginUI_NameEmpty"); return;
    case eRoleNameCheck::TooLong: tools.RefuseRequest("LoginUI_NameToLong"); return;
    case eRoleNameCheck::Forbidden: tools.RefuseRequest("ContainsForbiddenText"); return;
    case eRoleNameCheck::Ok: break;
  }
  pb::MsgPlayerChangeNameReq req;
  req.set_rolename(name);
  NetMgr::Instance().SendMsg(MSG_PLAYER_CHANGE_NAME_REQ, req);
  // Closes at once, before the server has decided. If the name turns out to be taken, the player
  // learns it from the hint and has to open the dialog again.
  SetVisible(false, false);
}

void ChangeNameUI::onChangeNameResAction(const pb::MsgPlayerChangeNameRes& msgRes) {
  HOTFIX_VOID(ChangeNameUI, onChangeNameResAction, &msgRes);
  // Codes other than -1, 0 and 1 show nothing; a reply with 2, for instance, passes silently.
  switch (msgRes.errorcode()) {
    case -1: Hint("UnknowException"); return;
    case 1: Hint("LoginUI_NameExist"); return;
    case 0: Hint("ChangeNameUI_Success"); return;
    default: return;
  }
}
