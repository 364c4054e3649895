/*
 * Lets the chat panels and the pet panel reach the chat manager and chat tools through host
 * callbacks. Each is set only while empty, so repeated installs change nothing.
 */
#include "modules/client_chat_hosts.h"

#include "net/manager/net_mgr.h"
#include "pet/ui/common/common_pet_info_hosts.h"
#include "proto/msg_types.h"
#include "social/chat/chat_tool.h"
#include "social/chat/manager/chat_mgr.h"
#include "ui/common/i_chat_ui_module.h"

void InstallChatHosts() {
  ChatModuleHosts& chat = ChatModuleHosts::Instance();
  if (!chat.getBanTalkLeftTime) chat.getBanTalkLeftTime = [] { return ChatMgr::Instance().GetBanTalkLeftTime(); };
  if (!chat.sendTalkMsg) {
    chat.sendTalkMsg = [](const std::string& content, std::int32_t channel, std::uint64_t targetPlayerId) {
      // The tool builds the message for a channel and target as plain text; the content is added
      // afterwards, before the message is sent.
      pb::MsgTalkSendMsgReq req = ChatTool::CreateMsgBaseTalk(static_cast<pb::eChatChannalType>(channel), pb::eCTT_Txt, targetPlayerId);
      req.mutable_talkcontent()->set_talkcontent(content);
      NetMgr::Instance().SendMsg(MSG_TALK_SEND_MSG_REQ, req);
    };
  }
  CommonPetInfoHosts& pet = CommonPetInfoHosts::Instance();
  if (!pet.sharePetInfo) pet.sharePetInfo = [](const pb::MsgPetInfo& info) { ChatTool::SharePetInfo(info); };
}
