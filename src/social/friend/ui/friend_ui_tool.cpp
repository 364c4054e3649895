/*
 * Turns short requests from the friends window's tabs into calls on the managers that hold the
 * data: message keys become on-screen hints, list sizes and daily numbers are read afresh on each
 * call, and a player id becomes an information request. Nothing is stored here, so a number may
 * differ between two calls. Hint and HintFormat just show a message, while Refuse and RefuseFormat
 * also mark the request as refused.
 */
#include "social/friend/ui/friend_ui_tool.h"

#include "config/tables/achievement_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/value.pb.h"
#include "social/friend/manager/friend_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// A list the manager does not have counts as empty, so callers get 0 and need no null test.
std::uint32_t ListCount(pb::eFriendType type) {
  const FriendMgr::FriendInfoDict* list = FriendMgr::Instance().GetAllFriendInfo(type);
  return list == nullptr ? 0u : static_cast<std::uint32_t>(list->Count());
}

}  // namespace

void FriendUITool::Hint(const std::string& _msgKey) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(_msgKey, true)); }

// Stops at the first failed check, so one name brings up one hint at most. It goes through Hint,
// not Refuse, and so sets no refusal mark.
bool FriendUITool::CheckSearchName(const std::string& _name) {
  constexpr std::size_t kNameBytes = 24;
  if (_name.empty()) {
    Hint("FriendUI_NameEmpty");
    return false;
  }
  // The limit counts bytes, not characters: eight three-byte characters make 24 and pass, nine
  // make 27 and are refused.
  if (Utf8::ByteCount(_name) > kNameBytes) {
    Hint("FriendUI_NameToLong");
    return false;
  }
  // Byte for byte, as the server compares names: another case is another name.
  if (_name == PlayerMgr::Instance().GetRoleName()) {
    Hint("FriendUI_NameCantUs");
    return false;
  }
  return true;
}

void FriendUITool::HintFormat(const std::string& _msgKey, std::uint32_t _arg) {
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_msgKey, _arg));
}

// The key is built from the number, so code 12 looks up FriendUI_ErrorCode12 and a new code needs
// a message entry, not a new branch.
void FriendUITool::ErrorCodeHint(std::uint32_t _code) { Hint("FriendUI_ErrorCode" + std::to_string(_code)); }

void FriendUITool::Refuse(const std::string& _msgKey) {
  Hint(_msgKey);
  UILogicToolMgr::Instance().MarkRequestRefused();
}

void FriendUITool::RefuseFormat(const std::string& _msgKey, std::uint32_t _arg) {
  HintFormat(_msgKey, _arg);
  UILogicToolMgr::Instance().MarkRequestRefused();
}

std::uint32_t FriendUITool::FriendCount() { return ListCount(pb::eFT_Friend); }
std::uint32_t FriendUITool::BlackListCount() { return ListCount(pb::eFT_BlackList); }

std::uint32_t FriendUITool::TodayCollections() { return ValueMgr::Instance().GetValueNumber(pb::eVT_FriendGetPowerCnt); }
std::uint32_t FriendUITool::MaxCollections() { return ConstValueTool::GetUInValue("FriendDrawPowerMaxNum"); }
std::uint32_t FriendUITool::EachCollection() { return ConstValueTool::GetUInValue("EachFriendDrawPower"); }

bool FriendUITool::IsFriendFuncOpen() { return FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Friend); }

// Nothing is divided, so a maximum of 0 needs no special case: 3 and 0 give "3/0".
std::string FriendUITool::Ratio(std::uint32_t _value, std::uint32_t _max) { return std::to_string(_value) + "/" + std::to_string(_max); }

void FriendUITool::ShowPlayerInfo(std::uint64_t _playerId) { ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(_playerId, pb::Normal); }
