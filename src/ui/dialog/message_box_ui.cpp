/*
 * Shows a titled text whose answers run the caller's actions, and closes itself when the game
 * moves on. Both ShowMsgBoxUI forms end in box_flow::Push, which gets Present as its callback; the
 * buttons lead back through Answer with the id of the request they were bound for. Init subscribes
 * to three events: entering the main game and starting a stage switch drop everything pending,
 * while a block notice raises a box of its own.
 */
#include "ui/dialog/message_box_ui.h"
#include "core/util/hotfix_hook.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_process_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/values/block_mgr.h"
#include "ui/dialog/box_flow.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

using dialog_tools::SetText;

std::string MessageBoxUI::ResourceName() const {
  HOTFIX_RET(MessageBoxUI, ResourceName);
  return UIFrameworkHooks::Instance().VaskLaunchRunning() ? "VaskMessageBoxUI" : "MessageBoxUI";
}

void MessageBoxUI::Init() {
  HOTFIX_VOID(MessageBoxUI, Init);
  GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &MessageBoxUI::OnEnterMainGameAction);
  BlockMgr::Instance().OnBlockTimeAction.Add(this, &MessageBoxUI::OnBlockTimeAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MessageBoxUI::OnStartSwitchGameStageAction);
}

// Each Remove matches an Add in Init. The events belong to other singletons, which would otherwise
// go on calling this object.
void MessageBoxUI::Release() {
  HOTFIX_VOID(MessageBoxUI, Release);
  BaseUI::Release();
  GameProcessMgr::Instance().OnEnterMainGameAction.Remove(this, &MessageBoxUI::OnEnterMainGameAction);
  BlockMgr::Instance().OnBlockTimeAction.Remove(this, &MessageBoxUI::OnBlockTimeAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &MessageBoxUI::OnStartSwitchGameStageAction);
  requests_.Clear();
  buttons.presentedId = 0;
}

void MessageBoxUI::OnInitUICtrl() {
  HOTFIX_VOID(MessageBoxUI, OnInitUICtrl);
  titleLabel = GetChildControl<engine::UILabel>("TitleLabel");
  buttons.Find(parentGO.Get());
  // The re-skinned box leaves the main camera sharp.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning() && baseUIInfo) baseUIInfo->isBlurMainCamera = false;
  // This has to follow Find, which looks up the buttons that are cleared here.
  Clear();
}

void MessageBoxUI::OnPreOpen() {
  HOTFIX_VOID(MessageBoxUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (const BoxRequest* top = buttons.ToPresentAgain(requests_)) Present(*top);
}

// Hiding leaves requests_ alone, so a pending request can come back in OnPreOpen. CloseAndDrop is
// the way to hide the box for good.
void MessageBoxUI::OnPreClose() {
  HOTFIX_VOID(MessageBoxUI, OnPreClose);
  BaseUI::OnPreClose();
  Clear();
}

void MessageBoxUI::Clear() {
  HOTFIX_VOID(MessageBoxUI, Clear);
  buttons.Clear();
}

void MessageBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& title, const std::string& content,
                                const std::string& ok, const std::string& no, Action okAction, Action noAction,
                                bool immediatelyOpen) {
  HOTFIX_VOID(MessageBoxUI, ShowMsgBoxUI_0, eMBT, title, content, ok, no, okAction, noAction, immediatelyOpen);
  box_flow::Push(*this, requests_, BoxRequest{0, eMBT, title, content, ok, no, std::move(okAction), std::move(noAction)}, immediatelyOpen,
                 [this](const BoxRequest& r) { Present(r); });
}

void MessageBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& content, Action okAction, Action noAction,
                                bool immediatelyOpen) {
  HOTFIX_VOID(MessageBoxUI, ShowMsgBoxUI_1, eMBT, content, okAction, noAction, immediatelyOpen);
  ShowMsgBoxUI(eMBT, MsgCfgTool::GetMessage("NpcFightFacade_3"), content, MsgCfgTool::GetMessage("TirqSDKGameOrderIdMgr_5"),
               MsgCfgTool::GetMessage("TirqSDKAPIPayMgr_12"), std::move(okAction), std::move(noAction), immediatelyOpen);
}

// Clear comes first so that no handler or text of the previous request survives; it leaves the
// title, which is therefore overwritten each time.
void MessageBoxUI::Present(const BoxRequest& r) {
  Clear();
  SetText(titleLabel.Get(), r.title);
  SetText(buttons.contentLabel.Get(), r.content);
  buttons.Show(r.type);
  SetText(buttons.okLabel.Get(), r.ok);
  // The ok text serves both the single ok button and the yes button. All three buttons are filled
  // and bound whatever the type, and Show alone decides which are seen.
  SetText(buttons.yesLabel.Get(), r.ok);
  SetText(buttons.noLabel.Get(), r.no);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  const std::uint64_t id = r.id;
  tools.SetButtonEvent(buttons.okButton.Get(), [this, id] { Answer(id, true); });
  tools.SetButtonEvent(buttons.yesButton.Get(), [this, id] { Answer(id, true); });
  tools.SetButtonEvent(buttons.noButton.Get(), [this, id] { Answer(id, false); });
  buttons.presentedId = id;
}

void MessageBoxUI::Answer(std::uint64_t id, bool ok) {
  box_flow::Answer(*this, requests_, buttons, id, ok, [this](const BoxRequest& r) { Present(r); });
}

// The requests go before the box is hidden, so a later OnPreOpen finds none to bring back. Answer
// is not involved here.
void MessageBoxUI::CloseAndDrop() {
  requests_.Clear();
  if (IsVisible()) SetVisible(false, false);
}

void MessageBoxUI::OnEnterMainGameAction() { CloseAndDrop(); }

void MessageBoxUI::OnStartSwitchGameStageAction(eGameStage, eGameStage) { CloseAndDrop(); }

void MessageBoxUI::OnBlockTimeAction(std::uint32_t timeStamp, const std::string& blockDesc) {
  HOTFIX_VOID(MessageBoxUI, OnBlockTimeAction, timeStamp, blockDesc);
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // A block that ends right now counts as over. The check also keeps the unsigned subtraction
  // below from wrapping around.
  if (now >= timeStamp) return;
  // The text sent with the block wins; the configured message is used only when that text is
  // empty. With 61 seconds left it gets (61 + 59) / 60 = 2 minutes, with 1 second left 60 / 60 =
  // 1.
  std::string text = blockDesc;
  // Whole minutes, rounded up: a block of exactly one minute reads "1", never "2".
  if (text.empty()) text = MsgCfgTool::GetMsgCfgFormat("MessageBoxUI_UserBlock", (timeStamp - now + 59u) / 60u);
  // The hook is looked up when the answer is given, and nothing happens if none is set.
  auto quit = [] {
    if (auto& q = UIDialogHooks::Instance().quitApplication) q();
  };
  ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, text, quit, quit, true);
}
