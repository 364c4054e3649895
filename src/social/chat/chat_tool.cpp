/*
 * Fills outgoing talk requests and turns received lines into text for labels. Both shares start
 * from CreateMsgBaseTalk, put their payload into the returned request and pass it to Send. For
 * display, GetLineLabel builds on HandleChatLabel and adds the cut for plain lines. Nothing is
 * kept between calls: the sender's data is read afresh from the script objects or from PlayerMgr
 * whenever a line is built.
 */
#include "social/chat/chat_tool.h"

#include <array>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "engine/log/log.h"
#include "hotfix/model/il_object_model.h"
#include "net/manager/net_mgr.h"
#include "pet/tools/pet_tool.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/tools/player_text.h"
#include "ui/ui_framework_hooks.h"
#include "world/player/player_mgr.h"

namespace {

// The re-skinned edition keeps the player in its script singletons.
void FillFromScripts(pb::MsgTalkPlayerInfo& info) {
  // The two script objects are looked up separately: if one is absent, its fields keep the
  // defaults set by CreateMsgBaseTalk and the other's are still filled.
  if (ILObjectModel* values = ILObjectModel::GetSingleInstance("Vask.VaskValueMgr", false)) {
    const std::array<ILObjectModel::Value, 2> args{ILObjectModel::Value(std::uint32_t{3}), ILObjectModel::Value(std::uint32_t{0})};
    info.set_headimage(values->GetMethodReturn<std::uint32_t>("GetValuenumber", args));
    info.set_lv(values->GetMethodReturn<std::uint32_t>("GetLv", std::span<const ILObjectModel::Value>{}));
  } else {
    ELOG_WARN("chat: no script object Vask.VaskValueMgr");
  }
  if (ILObjectModel* player = ILObjectModel::GetSingleInstance("Vask.VaskPlayerMgr", false)) {
    info.set_playerid(player->GetMethodReturn<std::uint64_t>("GetDBID", std::span<const ILObjectModel::Value>{}));
    info.set_playername(player->GetMethodReturn<std::string>("GetPlayerName", std::span<const ILObjectModel::Value>{}));
  } else {
    ELOG_WARN("chat: no script object Vask.VaskPlayerMgr");
  }
}

void Send(const pb::MsgTalkSendMsgReq& req) { NetMgr::Instance().SendMsg(MSG_TALK_SEND_MSG_REQ, req); }

}  // namespace

pb::MsgTalkSendMsgReq ChatTool::CreateMsgBaseTalk(pb::eChatChannalType _type, pb::eChatTalkType _talkType,
                                                  std::uint64_t targetplayerId) {
  pb::MsgTalkSendMsgReq req;
  pb::MsgTalkContent& line = *req.mutable_talkcontent();
  line.set_chatid("");
  line.set_type(static_cast<std::uint32_t>(_type));
  line.set_chattalktype(static_cast<std::uint32_t>(_talkType));
  line.set_time(static_cast<std::uint32_t>(TimeTool::GetCurrentTime()));
  pb::MsgTalkPlayerInfo& src = *line.mutable_srcplayerinfo();
  // Defaults first, so these four fields are present in the message even when neither source below
  // fills them.
  src.set_playerid(0);
  src.set_playername("");
  src.set_headimage(0);
  src.set_lv(0);
  // The sources are not mixed: while the script launch runs, PlayerMgr is not asked, even for a
  // field the scripts left at its default.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    FillFromScripts(src);
  } else if (PlayerMgr::HasInstance()) {
    const PlayerMgr& player = PlayerMgr::Instance();
    src.set_playerid(player.GetDBID());
    src.set_playername(player.GetRoleName());
    src.set_headimage(player.GetHeadImage());
    src.set_lv(static_cast<std::uint32_t>(player.GetLevel()));
  }
  // On other channels the passed id is ignored and the field stays unset rather than 0, so
  // has_targetplayerid() is false there.
  if (_type == pb::eCCT_Whipser) line.set_targetplayerid(targetplayerId);
  return req;
}

void ChatTool::SharePetInfo(const pb::MsgPetInfo& _petInfo) {
  pb::MsgTalkSendMsgReq req = CreateMsgBaseTalk(pb::eCCT_ThisServer, pb::eCTT_Pet, 0);
  *req.mutable_talkcontent()->mutable_msgpetinfo() = _petInfo;
  Send(req);
}

void ChatTool::ShareItemId(std::uint32_t itemId) {
  if (ItemConfigMgr::Instance().GetConfig(itemId) == nullptr) {
    ELOG_WARN("chat: share of item {} without a row refused", itemId);
    return;
  }
  pb::MsgTalkSendMsgReq req = CreateMsgBaseTalk(pb::eCCT_ThisServer, pb::eCTT_Item, 0);
  req.mutable_talkcontent()->set_itemid(itemId);
  Send(req);
}

std::string ChatTool::HandleChatLabel(const pb::MsgTalkContent& _content) {
  if (!_content.has_msgpetinfo()) return _content.talkcontent();
  // The parts are escaped before formatting: brackets typed by a player must show as text, while
  // the format's own markup must still work. 509 equals kLineTextBytes.
  const std::string text = PlayerText::ForMarkup(_content.talkcontent(), 509);
  const std::string name = PlayerText::ForMarkup(PetTool::GetPetName(&_content.msgpetinfo(), false), PlayerText::kRoleNameBytes);
  return MsgCfgTool::GetMsgCfgFormat("ChatTool_2", text, name);
}

ChatTool::LineLabel ChatTool::GetLineLabel(const pb::MsgTalkContent& _content) {
  const bool pet = _content.has_msgpetinfo();
  const std::string text = HandleChatLabel(_content);
  // Only a plain line goes through ForLabel; a pet line was already treated part by part and holds
  // markup the label has to read.
  return {pet ? text : PlayerText::ForLabel(text, kLineTextBytes), pet};
}

std::string ChatTool::GetSenderName(const pb::MsgTalkContent& _content, bool _markup) {
  const std::string& name = _content.srcplayerinfo().playername();
  return _markup ? PlayerText::ForMarkup(name, PlayerText::kRoleNameBytes) : PlayerText::ForLabel(name, PlayerText::kRoleNameBytes);
}
