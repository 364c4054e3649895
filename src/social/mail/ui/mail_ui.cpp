/*
 * Keeps the mailbox screen and the main screen's mail icon in step with the mail manager. Updates
 * reach one method that sets the icon's mark and, if the screen is visible, reconciles the rows
 * with the store by id and selects a mail again. Selecting goes through a single path that
 * highlights the row, remembers the mail and fills the detail panel. Update and delete events are
 * followed from Init to Release, the taken event only from opening to closing.
 */
#include "social/mail/ui/mail_ui.h"

#include <cstdint>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_ui.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "social/mail/manager/mail_mgr.h"
#include "social/mail/ui/mail_text.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

void ShowHint(const std::string& text) { UIDialogHooks::Instance().ShowHint(text); }

void SetMailIconRedPoint(bool _red) {
  // Only a bar that exists: a red mark never makes the main screen's icons.
  UIMgr& mgr = UIMgr::Instance();
  if (!mgr.IsContainUI("MainIconUI")) return;
  // The cast gives null if the object registered under that name is of another type.
  auto* icons = dynamic_cast<MainIconUI*>(mgr.GetUI("MainIconUI"));
  if (icons == nullptr) return;
  if (MainTopIconItem* item = icons->GetTopIconItem(eMainTopIconItemType::eMTIIT_Mail)) item->SetRedPoint(_red);
}

}  // namespace

// Covers a screen destroyed without Release, so the manager's events cannot call into a dead
// object.
MailUI::~MailUI() { unsubscribe(); }

void MailUI::Init() {
  HOTFIX_VOID(MailUI, Init);
  BaseUI::Init();
  // A repeated Init must not subscribe twice, or each event would be handled twice. These two stay
  // active while the screen is closed, for the icon's mark and the deletion hints.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&MailMgr::OnMailUpdateAction, this, &MailUI::OnMailUpdateAction);
  subscriptions.Add(&MailMgr::OnMailDeleteAction, this, &MailUI::OnMailDeleteAction);
}

void MailUI::OnInitUICtrl() {
  HOTFIX_VOID(MailUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(widget_tools::Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  mailItemGrid = std::make_unique<MailGrid>(
      GetChildControl<engine::UIGrid>("LeftContainer/TopContainer/ScrollView/Grid"),
      EngineExtends::FindChildWithPath(root, "LeftContainer/TopContainer/ScrollView/MailItemWidget", false),
      engine::UISorting::Alphabetic);
  mailInfoContainer = std::make_unique<MailInfoContainer>(widget_tools::Child(root, "RightContainer"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Bound to the same reply types as the detail panel's buttons, so a reply to a single-mail
  // request matches these too.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "LeftContainer/DownContainer/DeleteAllButton",
                                               [this] { onQuickDeleteButtonClicked(); }, MSG_MAIL_DELETE_RES, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "LeftContainer/DownContainer/GetAllGiftButton",
                                               [this] { onQuickRewardButtonClicked(); }, MSG_MAIL_GET_THINGS_RES, nullptr);
}

void MailUI::OnPreOpen() {
  HOTFIX_VOID(MailUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (mailInfoContainer) mailInfoContainer->Clear();
  // Only an open screen announces taken rewards. The check keeps a second opening without a close
  // from subscribing again.
  if (openSubscriptions.Empty()) openSubscriptions.Add(&MailMgr::OnMailGetThingAction, this, &MailUI::OnMailGetThingAction);
}

void MailUI::OnAfterOpen() {
  HOTFIX_VOID(MailUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
  // Updates that came while the screen was hidden left the rows untouched, so the list is brought
  // up to date here.
  OnMailUpdateAction();
}

void MailUI::OnPreClose() {
  HOTFIX_VOID(MailUI, OnPreClose);
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // Forgetting the selection makes the next opening start at the newest mail.
  mailMsgInfo = nullptr;
  openSubscriptions.Clear();
}

void MailUI::Release() {
  HOTFIX_VOID(MailUI, Release);
  // Done before the base class releases the screen, so no event arrives halfway through.
  unsubscribe();
  BaseUI::Release();
}

void MailUI::unsubscribe() {
  subscriptions.Clear();
  openSubscriptions.Clear();
}

bool MailUI::IsRedPoint() {
  HOTFIX_STATIC_RET(MailUI, IsRedPoint);
  for (const auto& [id, mail] : MailMgr::Instance().GetAllMail()) {
    if (mail->IsRedPoint()) return true;
  }
  return false;
}

void MailUI::OnMailUpdateAction() {
  HOTFIX_VOID(MailUI, OnMailUpdateAction);
  // Placed before the visibility check because the icon belongs to another screen and must follow
  // the store even while this one is closed.
  if (!UIFrameworkHooks::Instance().VaskLaunchRunning()) SetMailIconRedPoint(IsRedPoint());
  if (!IsVisible() || !mailItemGrid || !mailInfoContainer) return;
  // If no mail is left to select below, the panel stays empty.
  mailInfoContainer->Clear();
  const MailMgr& mgr = MailMgr::Instance();
  // Rows of mails no longer held go first; the remaining ones are reused by id in the loop.
  mailItemGrid->DeleteNoInList(mgr.GetAllMail().Keys());
  // A push may have replaced the selected mail's entry: keep the selection on the held one.
  if (mailMsgInfo != nullptr) mailMsgInfo = mgr.GetMailById(mailMsgInfo->mailInfo.mailid());
  std::shared_ptr<MailMsgInfo> newest;
  std::uint32_t newestTime = 0;
  for (const auto& [id, mail] : mgr.GetAllMail()) {
    MailItemWidget* row = mailItemGrid->GetValue(id);
    if (row == nullptr) {
      row = mailItemGrid->Add(id, std::make_unique<MailItemWidget>(
                                      [this](const std::shared_ptr<MailMsgInfo>& m) { onMailClickAction(m); }));
    }
    if (row != nullptr) row->Refresh(mail);
    // Strictly greater, so of two mails with the same send time the first in the store's order
    // wins.
    if (mail->mailInfo.sendtime() > newestTime) {
      newestTime = mail->mailInfo.sendtime();
      newest = mail;
    }
  }
  if (mailMsgInfo != nullptr) {
    // Selecting an unread mail sends a read request, and its reply brings another update that ends
    // here again. By then the flag is set, so no further request follows.
    onMailClickAction(mailMsgInfo);
  } else if (newest != nullptr) {
    onMailClickAction(newest);
    // Scrolls only when the selection falls to the newest mail; a kept selection leaves the
    // player's scroll position alone.
    mailItemGrid->ScrollToPos({1.0f, 56.0f, 0.0f}, {0.0f, 17.5f});
  }
  // Comes after the loop because Refresh sets the row names that the grid sorts by.
  mailItemGrid->RePositionNow();
}

void MailUI::onMailClickAction(const std::shared_ptr<MailMsgInfo>& _mailInfo) {
  if (mailItemGrid) {
    // Compares objects, not ids, so the rows must already hold the store's current entries. Each
    // other row is deselected in the same pass.
    for (MailItemWidget* row : mailItemGrid->GetValues()) row->SetSelected(row->GetMailMsgInfo() == _mailInfo);
  }
  mailMsgInfo = _mailInfo;
  if (mailInfoContainer) mailInfoContainer->RefreshUI(_mailInfo);
}

void MailUI::onQuickDeleteButtonClicked() {
  HOTFIX_VOID(MailUI, onQuickDeleteButtonClicked);
  pb::MailDeleteReq req;
  if (mailItemGrid) {
    for (const auto& [id, row] : mailItemGrid->GetAllGridItem()) {
      const std::shared_ptr<MailMsgInfo>& mail = row->GetMailMsgInfo();
      // No red mark means read without attachments, or attachments taken, so a mail with something
      // left to collect or read is never put in the request.
      if (mail != nullptr && !mail->IsRedPoint()) req.add_mailid(mail->mailInfo.mailid());
    }
  }
  if (req.mailid_size() == 0) {
    ShowHint(MsgCfgTool::GetMsgByMsgId("MailUI_NoMailThingDeleteCheck", true));
    // Nothing was sent, so the button must not wait for a reply.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  NetMgr::Instance().SendMsg(MSG_MAIL_DELETE_REQ, req);
}

void MailUI::onQuickRewardButtonClicked() {
  HOTFIX_VOID(MailUI, onQuickRewardButtonClicked);
  pb::MailGetThingsReq req;
  if (mailItemGrid) {
    for (const auto& [id, row] : mailItemGrid->GetAllGridItem()) {
      const std::shared_ptr<MailMsgInfo>& mail = row->GetMailMsgInfo();
      // Mails already taken are left out; if that leaves none, a hint is shown and no empty
      // request is sent.
      if (mail != nullptr && mail->IsHaveThing() && !mail->mailInfo.isgetthing()) req.add_mailid(id);
    }
  }
  if (req.mailid_size() == 0) {
    ShowHint(MsgCfgTool::GetMsgByMsgId("MailUI_NoMailThingCanGet", true));
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  NetMgr::Instance().SendMsg(MSG_MAIL_GET_THINGS_REQ, req);
}

void MailUI::OnMailGetThingAction(const pb::MailGetThingsRes& _res) {
  std::vector<RewardItem> rewards;
  const MailMgr& mgr = MailMgr::Instance();
  for (const std::string& id : _res.mailid()) {
    if (const std::shared_ptr<MailMsgInfo> mail = mgr.GetMailById(id)) {
      // The reward list ignores the taken flag, so it can still be built after the mail has been
      // marked. Ids that are not held add nothing.
      const std::vector<RewardItem> list = mail->GetRewardItemList();
      rewards.insert(rewards.end(), list.begin(), list.end());
    }
  }
  // Decided by the number of mails in the reply, not of rewards: one mail with five attachments
  // still uses the fly display, two mails with one each open the window.
  if (_res.mailid_size() < 2) {
    if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(rewards, false);
  } else {
    if (RewardUI* window = RewardUI::Instance()) window->ShowRewardUI(rewards, false, nullptr);
  }
}

void MailUI::OnMailDeleteAction(const std::vector<std::string>& _titles) {
  for (const std::string& title : _titles) {
    // One hint per deleted mail. The title is server text placed in a message, so it passes
    // through the markup variant.
    ShowHint(MsgCfgTool::GetMsgCfgFormat("MailUI_Delete", mail_text::TitleForMarkup(title)));
  }
}
