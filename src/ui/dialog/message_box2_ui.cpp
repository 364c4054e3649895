/*
 * Shows a text with an ok button, or with a yes and a no button. ShowMsgBoxUI turns a call into a
 * BoxRequest for box_flow::Push, Present fills the widgets from a request, and a click goes
 * through Answer to box_flow::Answer. Both flows get Present as a callback, so the widgets are
 * filled in one place only.
 */
#include "ui/dialog/message_box2_ui.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"
#include "ui/dialog/box_flow.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

using dialog_tools::SetText;

void MessageBox2UI::Release() {
  HOTFIX_VOID(MessageBox2UI, Release);
  BaseUI::Release();
  requests_.Clear();
  buttons.presentedId = 0;
}

void MessageBox2UI::OnInitUICtrl() {
  HOTFIX_VOID(MessageBox2UI, OnInitUICtrl);
  buttons.Find(parentGO.Get());
  Clear();
}

void MessageBox2UI::OnPreOpen() {
  HOTFIX_VOID(MessageBox2UI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (const BoxRequest* top = buttons.ToPresentAgain(requests_)) Present(*top);
}

// Only the widgets are emptied here. requests_ keeps its entries, so OnPreOpen can present one
// again.
void MessageBox2UI::OnPreClose() {
  HOTFIX_VOID(MessageBox2UI, OnPreClose);
  BaseUI::OnPreClose();
  Clear();
}

void MessageBox2UI::Clear() {
  HOTFIX_VOID(MessageBox2UI, Clear);
  buttons.Clear();
}

void MessageBox2UI::ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& content, Action okAction, Action noAction,
                                 bool immediatelyOpen) {
  HOTFIX_VOID(MessageBox2UI, ShowMsgBoxUI, eMBT, content, okAction, noAction, immediatelyOpen);
  if (!IsKnownMessageBoxType(eMBT)) {
    ELOG_WARN("MessageBox2UI: box type {} is neither one-button nor two-button; not shown", static_cast<int>(eMBT));
    return;
  }
  // Title and both button texts stay empty, because this style has no labels for them.
  box_flow::Push(*this, requests_, BoxRequest{0, eMBT, {}, content, {}, {}, std::move(okAction), std::move(noAction)}, immediatelyOpen,
                 [this](const BoxRequest& r) { Present(r); });
}

void MessageBox2UI::Present(const BoxRequest& r) {
  Clear();
  SetText(buttons.contentLabel.Get(), r.content);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The handlers hold the id by value: they run on a later click, when the reference r may no
  // longer be valid.
  const std::uint64_t id = r.id;
  buttons.Show(r.type);
  if (r.type == eMessageBoxType::eMBT_YesNo) {
    tools.SetButtonEvent(buttons.yesButton.Get(), [this, id] { Answer(id, true); });
    tools.SetButtonEvent(buttons.noButton.Get(), [this, id] { Answer(id, false); });
  } else {
    tools.SetButtonEvent(buttons.okButton.Get(), [this, id] { Answer(id, true); });
  }
  buttons.presentedId = id;
}

void MessageBox2UI::Answer(std::uint64_t id, bool ok) {
  box_flow::Answer(*this, requests_, buttons, id, ok, [this](const BoxRequest& r) { Present(r); });
}
