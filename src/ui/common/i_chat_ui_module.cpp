/*
 * Switches a chat panel on or off and decides whether a typed text may be sent. SetVisible runs
 * the pre-step and the root's activation at once and leaves the after-step to a delayed callback,
 * which reaches the panel only through the shared cell that the destructor nulls. SendTalkMsg
 * relies on CheckIsCanSendTalkMsg, where the first failing test shows its message and ends the
 * check. The invite code, the ban time and the sending come from slots of ChatModuleHosts, tested
 * before use.
 */
#include "ui/common/i_chat_ui_module.h"

#include "config/tools/forbidden_text_tool.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/loop/loop_ports.h"
#include "core/services/co_delegator.h"
#include "core/util/utf8.h"
#include "engine/time/time.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {
void Hint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(key)); }
}  // namespace

IChatUIModule::IChatUIModule(engine::GameObject* _parentGO) : parentGO(_parentGO), alive(std::make_shared<IChatUIModule*>(this)) {}

IChatUIModule::~IChatUIModule() { *alive = nullptr; }

void IChatUIModule::SetVisible(bool _value) {
  if (_value) {
    OnPreOpen();
  } else {
    OnPreClose();
  }
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
  // The flag is captured by value, so a show and a hide within one frame queue both after-steps,
  // whatever the state is by then.
  CoDelegator::DelayFrameAction([weak = std::weak_ptr<IChatUIModule*>(alive), _value] {
    const auto held = weak.lock();
    if (!held || *held == nullptr) return;
    if (_value) {
      (*held)->OnAfterOpen();
    } else {
      (*held)->OnAfterClose();
    }
  });
}

bool IChatUIModule::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

bool IChatUIModule::CheckIsCanSendTalkMsg(const std::string& content) {
  if (content.empty()) {
    Hint("ChatUI_Empty");
    return false;
  }
  const ChatModuleHosts& hosts = ChatModuleHosts::Instance();
  if (LoopPorts::IsVask() && hosts.getPlayerInviteCode) {
    const std::string code = hosts.getPlayerInviteCode();
    if (!code.empty() && content.find(code) != std::string::npos) {
      Hint("ChatUI_NoPlayerInviteCode");
      return false;
    }
  }
  // Counts bytes, not characters: 170 characters of three bytes each make 510 and are refused,
  // while 509 bytes pass.
  if (Utf8::ByteCount(content) >= kChatMaxLength) {
    Hint("ChatUI_TooLong");
    return false;
  }
  if (ForbiddenTextTool::IsContainsForbiddenText(content, false)) {
    Hint("ContainsForbiddenText");
    return false;
  }
  // Exactly 2.0 seconds after the last send is still refused.
  if (engine::Time::time() - lastSendTime <= kSendInterval) {
    Hint("ChatUI_TooFrequency");
    return false;
  }
  const std::uint32_t banLeft = hosts.getBanTalkLeftTime ? hosts.getBanTalkLeftTime() : 0u;
  if (banLeft != 0) {
    const std::string text = MsgCfgTool::GetMsgCfgFormat("ChatUI_BanChat", TimeTool::SecondsToTime_DayHourMinSec(banLeft));
    if (MessageBoxUI* box = MessageBoxUI::Instance()) box->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, text, nullptr, nullptr, true);
    return false;
  }
  return true;
}

void IChatUIModule::SendTalkMsg(const std::string& content, std::int32_t channel, std::uint64_t targetPlayerId) {
  if (!CheckIsCanSendTalkMsg(content)) return;
  if (const auto& send = ChatModuleHosts::Instance().sendTalkMsg) send(content, channel, targetPlayerId);
  // Refused texts return earlier and so don't restart the interval.
  lastSendTime = engine::Time::time();
}
