#pragma once
// The mailbox screen's detail panel: sender line, body, attachments, time left and send time of
// the selected mail, with its take button (untaken attachments) or its delete button (otherwise).
// Both buttons are reply-bound: disabled after a click that sent a request until the answer comes.
// Owned by the mail screen; main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "mainui/reward/reward_item_widget.h"
#include "social/mail/manager/mail_msg_info.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class MailInfoContainer {
 public:
  using RewardGrid = UIGridTemplate<std::int32_t, RewardItemGridWidget>;

  explicit MailInfoContainer(engine::GameObject* _parentGO);

  void Clear();
  void RefreshUI(const std::shared_ptr<MailMsgInfo>& _mailInfo);
  void SetVisible(bool _value);
  bool IsVisible() const;

  const std::shared_ptr<MailMsgInfo>& GetMailInfo() const { return mailInfo; }
  RewardGrid* GetRewardGrid() const { return rewardGrid.get(); }

 private:
  void onGetRwdButtonClicked();
  void onDeleteButtonClicked();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> senderLabel;
  engine::ObjectRef<engine::UILabel> contentLabel;
  std::unique_ptr<RewardGrid> rewardGrid;
  engine::ObjectRef<engine::UILabel> validateTimeLabel;
  engine::ObjectRef<engine::UILabel> sendTimeLabel;
  engine::ObjectRef<engine::UIButton> getRwdButton;
  engine::ObjectRef<engine::UIButton> deleteButton;
  engine::ObjectRef<engine::UISprite> hadGetRwdSprite;
  std::shared_ptr<MailMsgInfo> mailInfo;
};
