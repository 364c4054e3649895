#pragma once
// One row of the mailbox list: unread, gift, taken, selected and red marks, the type, title and
// time-left labels. Its object is named 99999999999 - send time, so the list's name order puts the
// newest mail first. Owned by the mail screen's grid; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "social/mail/manager/mail_msg_info.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class MailItemWidget : public IGridItemValue {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<MailMsgInfo>&)>;

  explicit MailItemWidget(ClickAction _onMailClickAction) : OnMailClickAction(std::move(_onMailClickAction)) {}

  // The row's object name for a send time.
  static std::string RowName(std::uint32_t _sendTime);

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const std::shared_ptr<MailMsgInfo>& _mailInfo);
  // Selecting a row of an unread mail asks the server to mark it read.
  void SetSelected(bool _value);
  const std::shared_ptr<MailMsgInfo>& GetMailMsgInfo() const { return mailInfo; }

 private:
  engine::ObjectRef<engine::UISprite> newMarkSprite;
  engine::ObjectRef<engine::UILabel> senderLabel;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UISprite> hadRwdSprite;
  engine::ObjectRef<engine::UILabel> leftDayLabel;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::UISprite> redPointSprite;
  engine::ObjectRef<engine::UISprite> hadGetThingSprite;
  std::shared_ptr<MailMsgInfo> mailInfo;
  ClickAction OnMailClickAction;
};
