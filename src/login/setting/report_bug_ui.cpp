/*
 * Checks the typed text, hands it to the report manager and closes without waiting for the server.
 * The screen listens for replies from opening to closing, but a sent report keeps it listening
 * after the close until a reply has come.
 */
#include "login/setting/report_bug_ui.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "core/util/utf8.h"
#include "engine/ui/ui_controls.h"
#include "login/setting/report_bug_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

void Hint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

}  // namespace

void ReportBugUI::OnInitUICtrl() {
  HOTFIX_VOID(ReportBugUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  reportBugInput = GetChildControl<engine::UIInput>("CodeInput");
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "YesButton", [this] { OnSendButtonClicked(); });
  for (std::string_view path : {"NoButton", "BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

void ReportBugUI::OnPreOpen() {
  HOTFIX_VOID(ReportBugUI, OnPreOpen);
  BaseUI::OnPreOpen();
  Listen(true);
}

void ReportBugUI::OnPreClose() {
  HOTFIX_VOID(ReportBugUI, OnPreClose);
  BaseUI::OnPreClose();
  // Every close empties the field, whether the text was sent or cancelled.
  if (engine::UIInput* input = reportBugInput.Get()) input->SetValue("");
  if (!awaitingAck) Listen(false);
}

void ReportBugUI::OnSendButtonClicked() {
  HOTFIX_VOID(ReportBugUI, OnSendButtonClicked);
  const std::string text = reportBugInput ? reportBugInput->value() : std::string();
  if (text.empty()) {
    Hint("ReportBugUI_Empty");
    return;
  }
  // Both limits are inclusive and count bytes: three euro signs are 9 bytes and pass, two are 6
  // and fail.
  const std::size_t bytes = Utf8::ByteCount(text);
  if (bytes < kMinBytes) {
    Hint("ReportBugUI_TooShort");
    return;
  }
  if (bytes > kMaxBytes) {
    Hint("ReportBugUI_TooLong");
    return;
  }
  ReportBugMgr::Instance().ReportBufReq(text);
  // Must be set before the screen is hidden, or OnPreClose would stop listening and the reply
  // would go unseen.
  awaitingAck = true;
  Listen(true);
  SetVisible(false, false);
}

void ReportBugUI::OnReportBugResAction(const pb::MsgReportBugRes&) {
  awaitingAck = false;
  Hint("ReportBugUI_Success");
  // A closed screen has no further OnPreClose to stop listening, so it ends here.
  if (!IsVisible()) Listen(false);
}

void ReportBugUI::Listen(bool on) {
  // Opening and sending both ask to listen; without this check the handler would be added twice.
  if (on == listening) return;
  listening = on;
  Event<const pb::MsgReportBugRes&>& evt = ReportBugMgr::Instance().OnReportBugResAction;
  if (on) {
    evt.Add(this, &ReportBugUI::OnReportBugResAction);
  } else {
    evt.Remove(this, &ReportBugUI::OnReportBugResAction);
  }
}
