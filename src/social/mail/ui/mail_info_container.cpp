/*
 * Fills the detail panel from one mail and turns its two buttons into requests to the server. The
 * constructor looks up the controls once; after that each refresh clears the panel and rebuilds it
 * from the mail it is given, which the panel shares and keeps for the button handlers. Clicking
 * changes no mail locally: the handlers only send the mail's id, and the result shows when the
 * owner refreshes the panel after the reply.
 */
#include "social/mail/ui/mail_info_container.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/mail.pb.h"
#include "proto/msg_types.h"
#include "social/mail/ui/mail_text.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

// The button callbacks capture this, so the panel must stay at its address for as long as the
// buttons can fire.
MailInfoContainer::MailInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  senderLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/ComeFromTitleLabel/ComeFromLabel");
  contentLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/ScrollView/Grid/ContentLabel");
  rewardGrid = std::make_unique<RewardGrid>(
      EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "MiddleContainer/RwdItemContainer/Grid"),
      EngineExtends::FindChildWithPath(_parentGO, "MiddleContainer/RwdItemContainer/RwdItemButton", false),
      engine::UISorting::Alphabetic);
  validateTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/ValidateTimeLabel");
  sendTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/SendTimeTitleLabel/SendTimeLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The handler must either send its request or mark it as refused, because the button otherwise
  // waits for a reply of the named type.
  getRwdButton = tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/RewardButton",
                                                              [this] { onGetRwdButtonClicked(); }, MSG_MAIL_GET_THINGS_RES, nullptr);
  deleteButton = tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/DeleteButton",
                                                              [this] { onDeleteButtonClicked(); }, MSG_MAIL_DELETE_RES, nullptr);
  hadGetRwdSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "DownContainer/GetRewardSprite");
}

// The resting state shows the delete button and hides the take button and the taken mark, so
// RefreshUI has to switch only what differs.
void MailInfoContainer::Clear() {
  mailInfo = nullptr;
  widget_tools::SetText(senderLabel, "");
  widget_tools::SetText(contentLabel, "");
  widget_tools::SetText(validateTimeLabel, "");
  widget_tools::SetText(sendTimeLabel, "");
  if (rewardGrid) rewardGrid->RemoveAll();
  widget_tools::SetActive(getRwdButton, false);
  widget_tools::SetActive(hadGetRwdSprite, false);
  widget_tools::SetActive(deleteButton, true);
}

void MailInfoContainer::RefreshUI(const std::shared_ptr<MailMsgInfo>& _mailInfo) {
  // Clearing first drops the previous mail's rewards and text, and leaves an empty panel when the
  // new mail is null. As it also resets the member, the argument must not be the reference
  // GetMailInfo returns.
  Clear();
  mailInfo = _mailInfo;
  if (mailInfo == nullptr) return;
  const pb::MailInfo& info = mailInfo->mailInfo;
  widget_tools::SetText(senderLabel, MsgCfgTool::GetMsgByMsgId("MailUI_System"));
  widget_tools::SetText(contentLabel, mail_text::BodyForLabel(info.content()));
  // Computed once per refresh; the label does not count down by itself.
  widget_tools::SetText(validateTimeLabel, mailInfo->GetLeftTimeString());
  widget_tools::SetText(sendTimeLabel, TimeTool::SecondsToTime_YMD(info.sendtime()) + " " + TimeTool::SecondsToTime_MS(info.sendtime()));
  if (rewardGrid) {
    const std::vector<RewardItem> rewards = mailInfo->GetRewardItemList();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      // The position in the list is the key, so two equal rewards still get a cell each.
      const auto key = static_cast<std::int32_t>(i);
      RewardItemGridWidget* cell = rewardGrid->Add(key, std::make_unique<RewardItemGridWidget>());
      if (cell == nullptr) continue;
      cell->Refresh(&rewards[i]);
      cell->SetName(std::to_string(i));
    }
    // Laid out once after the loop, when the cells have their names, since the grid sorts by name.
    rewardGrid->RePositionNow();
    rewardGrid->SpringBegin({125.0f, -30.0f, 0.0f}, 8.0f);
  }
  bool takeShown = false;
  if (mailInfo->IsHaveThing()) {
    if (info.isgetthing()) {
      widget_tools::SetActive(hadGetRwdSprite, true);
    } else {
      widget_tools::SetActive(getRwdButton, true);
      takeShown = true;
    }
  }
  // Take and delete exclude each other: delete is hidden exactly while untaken attachments remain.
  widget_tools::SetActive(deleteButton, !takeShown);
}

void MailInfoContainer::SetVisible(bool _value) { widget_tools::SetActive(parentGO.Get(), _value); }

bool MailInfoContainer::IsVisible() const {
  // The reference yields null once the object is gone, which counts as not visible.
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void MailInfoContainer::onGetRwdButtonClicked() {
  if (mailInfo == nullptr || !mailInfo->IsHaveThing() || mailInfo->mailInfo.isgetthing()) {
    // No request goes out, so no reply would come to release the button; this releases it instead.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  pb::MailGetThingsReq req;
  req.add_mailid(mailInfo->mailInfo.mailid());
  NetMgr::Instance().SendMsg(MSG_MAIL_GET_THINGS_REQ, req);
}

void MailInfoContainer::onDeleteButtonClicked() {
  // RefreshUI already hides this button while attachments are untaken, so the handler checks only
  // that a mail is shown.
  if (mailInfo == nullptr) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  pb::MailDeleteReq req;
  req.add_mailid(mailInfo->mailInfo.mailid());
  NetMgr::Instance().SendMsg(MSG_MAIL_DELETE_REQ, req);
}
