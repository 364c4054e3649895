#pragma once
// The second message-box style: a text and one button or two, without title or button texts.
// Requests replace and return as in MessageBoxUI; a request of an unknown type is refused.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/dialog/box_request_stack.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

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

  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UIButton> okButton;
  engine::ObjectRef<engine::UIButton> yesButton;
  engine::ObjectRef<engine::UIButton> noButton;
  BoxRequestStack requests_;
  std::uint64_t presentedId_ = 0;
};
