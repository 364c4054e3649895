#pragma once
// The in-game message box: a title, a text and one button or two. A request shown while another
// is on display takes its place; the replaced one returns once the newer one is answered.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/dialog/box_buttons.h"
#include "ui/dialog/box_request_stack.h"

class MessageBoxUI : public TBaseUI<MessageBoxUI> {
 public:
  using Action = std::function<void()>;

  void ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& title, const std::string& content, const std::string& ok,
                    const std::string& no, Action okAction, Action noAction, bool immediatelyOpen);
  // Default title "NpcFightFacade_3", ok text "TirqSDKGameOrderIdMgr_5", no text "TirqSDKAPIPayMgr_12".
  void ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& content, Action okAction, Action noAction,
                    bool immediatelyOpen);

  std::string ResourceName() const override;
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  // Hides the three buttons, removes their handlers and empties the content (the title stays).
  void Clear();

  // The account-block notice: a one-button box whose both answers end the application.
  void OnBlockTimeAction(std::uint32_t timeStamp, const std::string& blockDesc);

  std::size_t PendingRequestCount() const {
    HOTFIX_RET(MessageBoxUI, PendingRequestCount);
    return requests_.Count();
  }

 private:
  void OnEnterMainGameAction();
  void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
  void CloseAndDrop();
  void Present(const BoxRequest& r);
  void Answer(std::uint64_t id, bool ok);

  engine::ObjectRef<engine::UILabel> titleLabel;
  BoxButtons buttons;
  BoxRequestStack requests_;
};
