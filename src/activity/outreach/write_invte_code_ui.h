#pragma once
// The inviter's code entry: the typed code goes to the server as typed (168005) when it is six
// UTF-16 units long, with no trimming; an already invited player, an empty input and any other
// length get a hint and send nothing. It shows the reward for entering a code and subscribes to
// nothing: the server's answer reaches the reward screen through InviteRewardMgr. Main thread only.
#include <array>
#include <memory>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIInput;
}
class RewardItemWidget;

class WriteInvteCodeUI : public TBaseUI<WriteInvteCodeUI> {
 public:
  static constexpr std::size_t kRwdWidgetCount = 3;

  WriteInvteCodeUI();
  ~WriteInvteCodeUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;

  engine::UIInput* GetInviteCodeInput() const { return inviteCodeInput.Get(); }
  const std::array<std::unique_ptr<RewardItemWidget>, kRwdWidgetCount>& GetRwdItemWigetList() const { return rwdItemWigetList; }

 private:
  void onGetRwdButtonClicked();

  engine::ObjectRef<engine::UIInput> inviteCodeInput;
  std::array<std::unique_ptr<RewardItemWidget>, kRwdWidgetCount> rwdItemWigetList;
};
