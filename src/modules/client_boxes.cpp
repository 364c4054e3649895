/*
 * Opens the message box or the confirm box on its screen instance and hands the callbacks over by
 * move. Without a screen the text is logged and no callback runs, so a caller must not count on an
 * answer.
 */
#include "modules/client_boxes.h"

#include "engine/log/log.h"
#include "ui/dialog/confirm_box_ui.h"
#include "ui/dialog/message_box_ui.h"

void ShowClientMessageBoxOk(const std::string& text, std::function<void()> onOk) {
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) {
    ELOG_ERROR("no message box screen for: {}", text);
    return;
  }
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, text, std::move(onOk), nullptr, true);
}

void ShowClientConfirmBox(bool yesNo, const std::string& title, const std::string& text, const std::string& okText,
                          const std::string& noText, std::function<void()> onOk, std::function<void()> onNo) {
  ConfirmBoxUI* box = ConfirmBoxUI::Instance();
  if (box == nullptr) {
    ELOG_ERROR("no confirm box screen for: {}", text);
    return;
  }
  // With yesNo false the box is of the one-button type, yet noText and onNo are still passed
  // along.
  box->ShowMsgBoxUI(yesNo ? eMessageBoxType::eMBT_YesNo : eMessageBoxType::eMBT_Ok, title, text, okText, noText,
                    std::move(onOk), std::move(onNo));
}
