/*
 * Shows one mail as a list row and reports clicks on it to the callback its owner supplied. Init
 * binds the controls once, Refresh may then be called again and again with new data, and
 * SetSelected switches the highlight and may send a read request. The row shares the mail with the
 * manager and changes none of its flags.
 */
#include "social/mail/ui/mail_item_widget.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "social/mail/manager/mail_mgr.h"
#include "social/mail/ui/mail_text.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

std::string MailItemWidget::RowName(std::uint32_t _sendTime) {
  // Names sort as text, so the number must fall as time rises and keep its length. A send time of
  // 1800000000 gives 98199999999 and one second later 98199999998, which sorts first; even the
  // largest 32-bit time leaves 11 digits.
  return std::to_string(static_cast<std::int64_t>(99999999999LL) - static_cast<std::int64_t>(_sendTime));
}

void MailItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  newMarkSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NewMarkSprite");
  senderLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TypeLabel");
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  hadRwdSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "GiftSprite");
  leftDayLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftLabel");
  selectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectedSprite");
  redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
  hadGetThingSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HadGetThingSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "MailButton", [this] {
    // The mail is read at the moment of the click, so a row that was refreshed since passes its
    // current one.
    if (mailInfo != nullptr && OnMailClickAction) OnMailClickAction(mailInfo);
  });
}

void MailItemWidget::Clear() {
  widget_tools::SetActive(newMarkSprite, false);
  widget_tools::SetActive(hadRwdSprite, false);
  widget_tools::SetActive(hadGetThingSprite, false);
  widget_tools::SetText(senderLabel, "");
  widget_tools::SetText(titleLabel, "");
  widget_tools::SetText(leftDayLabel, "");
  mailInfo = nullptr;
}

void MailItemWidget::Refresh(const std::shared_ptr<MailMsgInfo>& _mailInfo) {
  Clear();
  mailInfo = _mailInfo;
  if (mailInfo == nullptr) return;
  const pb::MailInfo& info = mailInfo->mailInfo;
  // This title is placed inside a formatted message, so it needs the markup variant; the plain
  // label below takes the other.
  widget_tools::SetText(senderLabel, MsgCfgTool::GetMsgCfgFormat("MailUI_TypeName", mail_text::TitleForMarkup(info.title())));
  widget_tools::SetText(titleLabel, mail_text::TitleForLabel(info.title()));
  widget_tools::SetActive(newMarkSprite, !info.isreaded());
  if (mailInfo->IsHaveThing()) {
    widget_tools::SetActive(hadRwdSprite, true);
    widget_tools::SetActive(hadGetThingSprite, info.isgetthing());
    // A taken mail no longer counts as new, even if it was never opened, so this overrides the
    // mark set above.
    if (info.isgetthing()) widget_tools::SetActive(newMarkSprite, false);
  }
  widget_tools::SetText(leftDayLabel, mailInfo->GetLeftTimeString());
  // The new name moves the row only when the grid is next laid out.
  SetName(RowName(info.sendtime()));
  widget_tools::SetActive(redPointSprite, mailInfo->IsRedPoint());
}

void MailItemWidget::SetSelected(bool _value) {
  // Only selecting an unread mail sends a request. The flag itself is left for the server's reply
  // to change.
  if (_value && mailInfo != nullptr && !mailInfo->mailInfo.isreaded()) {
    MailMgr::Instance().ReadMailReq({mailInfo->mailInfo.mailid()});
  }
  widget_tools::SetActive(selectedSprite, _value);
}
