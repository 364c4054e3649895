#pragma once
// The mailbox screen: every held mail newest first on the left with delete-all and take-all below,
// the selected mail's detail panel on the right. Loaded at start, it hears the mail manager's
// updates and deletes for the whole run: it keeps the main screen's mail icon red point current
// and shows the delete hints even while closed. Opening selects (and so reads) the newest mail
// unless a selection is kept. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "proto/mail.pb.h"
#include "social/mail/manager/mail_msg_info.h"
#include "social/mail/ui/mail_info_container.h"
#include "social/mail/ui/mail_item_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class MailUI : public TBaseUI<MailUI> {
 public:
  using MailGrid = UIGridTemplate<std::string, MailItemWidget>;

  MailUI() = default;
  ~MailUI() override;

  void Init() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  // Some held mail still asks for the player's attention.
  static bool IsRedPoint();

  MailGrid* GetMailItemGrid() const { return mailItemGrid.get(); }
  MailInfoContainer* GetMailInfoContainer() const { return mailInfoContainer.get(); }
  const std::shared_ptr<MailMsgInfo>& GetSelectedMail() const { return mailMsgInfo; }

 private:
  void OnMailUpdateAction();
  void OnMailDeleteAction(const std::vector<std::string>& _titles);
  void OnMailGetThingAction(const pb::MailGetThingsRes& _res);
  void onMailClickAction(const std::shared_ptr<MailMsgInfo>& _mailInfo);
  void onQuickDeleteButtonClicked();
  void onQuickRewardButtonClicked();
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<MailGrid> mailItemGrid;
  std::unique_ptr<MailInfoContainer> mailInfoContainer;
  std::shared_ptr<MailMsgInfo> mailMsgInfo;
  // From set-up to release, and from opening to closing.
  Subscriptions subscriptions;
  Subscriptions openSubscriptions;
};
