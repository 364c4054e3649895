/*
 * Checks a typed gift code, sends it to the web backend and shows the verdict, which arrives
 * separately through RedeemCodeMgr's event. The web callback tells only whether the send worked.
 * The screen listens from Init to Release, so verdicts are handled while it is closed.
 * giftCodeList ties this together: a code is listed before it is sent, removed if the send fails,
 * and otherwise blocks a repeat.
 */
#include "activity/outreach/redeem_code_ui.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "activity/outreach/redeem_code_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_controls.h"
#include "mainui/reward/reward_ui.h"
#include "net/web/web_req.h"
#include "proto/readers/redeem_code_answer.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
void RedeemHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }
}  // namespace

void RedeemCodeUI::Init() {
  HOTFIX_VOID(RedeemCodeUI, Init);
  BaseUI::Init();
  // A second Init must not add the handler again, or each verdict would be shown twice.
  if (subscribed) return;
  subscribed = true;
  RedeemCodeMgr::Instance().OnRedeemCodeResAction.Add(this, &RedeemCodeUI::OnRedeemCodeResAction);
}

void RedeemCodeUI::Release() {
  HOTFIX_VOID(RedeemCodeUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  if (RedeemCodeMgr::HasInstance()) RedeemCodeMgr::Instance().OnRedeemCodeResAction.Remove(this, &RedeemCodeUI::OnRedeemCodeResAction);
}

void RedeemCodeUI::OnInitUICtrl() {
  HOTFIX_VOID(RedeemCodeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  uiInput = GetChildControl<engine::UIInput>("CodeInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "NoButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "YesButton", [this] { onYesButtonClicked(); });
}

void RedeemCodeUI::OnPreOpen() {
  HOTFIX_VOID(RedeemCodeUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (engine::UIInput* input = uiInput.Get()) input->SetValue(std::string());
}

void RedeemCodeUI::onYesButtonClicked() {
  HOTFIX_VOID(RedeemCodeUI, onYesButtonClicked);
  const engine::UIInput* input = uiInput.Get();
  std::string code = input != nullptr ? input->value() : std::string();
  if (code.empty()) {
    RedeemHint("RedeemCodeUI_Empty");
    return;
  }
  // Counts bytes, not characters, and the limit itself is already too long.
  if (code.size() >= kMaxCodeBytes) {
    RedeemHint("RedeemCodeUI_TooLong");
    return;
  }
  // A code on its way or answered already: the player has its hint or rewards coming.
  if (std::find(giftCodeList.begin(), giftCodeList.end(), code) != giftCodeList.end()) return;
  // Listed before the request goes out, so confirming again while it is under way finds the code.
  giftCodeList.push_back(code);
  // The callback holds a plain pointer to the screen, so it must see that life still exists before
  // it touches any member.
  std::weak_ptr<int> alive = life;
  WebReqGiftCode::Req(code, [this, alive, code](bool ok) {
    if (!alive.expired()) onGiftCodeSent(code, ok);
  });
  SetVisible(false, false);
}

void RedeemCodeUI::onGiftCodeSent(const std::string& _code, bool _ok) {
  HOTFIX_VOID(RedeemCodeUI, onGiftCodeSent, _code, _ok);
  if (_ok) return;
  // No verdict comes for a code the backend never took, so it may be sent again.
  const auto it = std::find(giftCodeList.begin(), giftCodeList.end(), _code);
  if (it != giftCodeList.end()) giftCodeList.erase(it);
  RedeemHint("RedeemCodeUI_SendFail");
}

void RedeemCodeUI::OnRedeemCodeResAction(const pb::MsgRedeemCodeRes& _res) {
  HOTFIX_VOID(RedeemCodeUI, OnRedeemCodeResAction, &_res);
  RedeemCodeAnswer answer = ReadRedeemCodeAnswer(_res);
  // A hint key means the code was refused, so no rewards are scheduled.
  if (answer.hintKey) {
    RedeemHint(answer.hintKey->c_str());
    return;
  }
  // The rewards move into the action because the answer is gone by the time it runs. It does not
  // capture the screen, which may be released during the delay.
  CoDelegator::DelaySecondsAction(kRewardDelaySeconds, [rewards = std::move(answer.rewards), rune = std::move(answer.rune)] {
    if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(rewards, rune ? &*rune : nullptr, false, nullptr);
  });
}
