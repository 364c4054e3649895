#pragma once
// The second message-box style: a text and one button or two, without title or button texts.
// Requests replace and return as in MessageBoxUI; a request of an unknown type is refused.
#include <functional>
#include <string>

#include "ui/base_ui.h"
#include "ui/dialog/box_buttons.h"
#include "ui/dialog/box_request_stack.h"

class MessageBox2UI : public TBaseUI<MessageBox2UI> {
 public:
  using Action = std::function<void()>;

  void ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& content, Action okAction, Action noAction,
                    bool immediatelyOpen);

  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear();

 private:
  void Present(const BoxRequest& r);
  void Answer(std::uint64_t id, bool ok);

  BoxButtons buttons;
  BoxRequestStack requests_;
};
