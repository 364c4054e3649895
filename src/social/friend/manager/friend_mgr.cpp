/*
 * Turns the server's friend messages into the lists the screens read. Init registers one handler
 * per message and Release takes the same ones away. In between, a handler decodes its body,
 * returns without touching anything when that fails, and changes the stored state before it raises
 * any event, so listeners already read the new state. The friend and black lists gain entries
 * through the list push alone; the other answers just mark or take out what is there.
 */
#include "social/friend/manager/friend_mgr.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "proto/readers/friend_delete_answer.h"

namespace {
constexpr const char* kFeature = "friends";
}  // namespace

// Both lists are made before a message can arrive; handlers only look them up. try_emplace leaves
// an existing list alone, so a second Init neither replaces nor moves it.
void FriendMgr::Init() {
  HOTFIX_VOID(FriendMgr, Init);
  friendDict.try_emplace(pb::eFT_Friend);
  friendDict.try_emplace(pb::eFT_BlackList);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_FRIEND_INFO_SYNC, this, &FriendMgr::onInfoSync);
  net.RegMsgAction(MSG_FRIEND_SEND_POWER_RES, this, &FriendMgr::onSendPowerRes);
  net.RegMsgAction(MSG_FRIEND_GET_POWER_RES, this, &FriendMgr::onGetPowerRes);
  net.RegMsgAction(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, this, &FriendMgr::onNotifyNewFriendSync);
  net.RegMsgAction(MSG_FRIEND_REQUEST_RES, this, &FriendMgr::onRequestRes);
  net.RegMsgAction(MSG_FRIEND_RESPONSE_RES, this, &FriendMgr::onResponseRes);
  net.RegMsgAction(MSG_FRIEND_DELETE_RES, this, &FriendMgr::onDeleteRes);
  net.RegMsgAction(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, this, &FriendMgr::onSearchPlayerListRes);
  net.RegMsgAction(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, this, &FriendMgr::onSearchOnePlayerRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &FriendMgr::OnDisConnecAction);
}

// Mirrors Init entry by entry: a handler added there needs its removal here, or it stays
// registered after the release.
void FriendMgr::Release() {
  HOTFIX_VOID(FriendMgr, Release);
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_FRIEND_INFO_SYNC, this, &FriendMgr::onInfoSync);
    net.UnRegMsgAction(MSG_FRIEND_SEND_POWER_RES, this, &FriendMgr::onSendPowerRes);
    net.UnRegMsgAction(MSG_FRIEND_GET_POWER_RES, this, &FriendMgr::onGetPowerRes);
    net.UnRegMsgAction(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, this, &FriendMgr::onNotifyNewFriendSync);
    net.UnRegMsgAction(MSG_FRIEND_REQUEST_RES, this, &FriendMgr::onRequestRes);
    net.UnRegMsgAction(MSG_FRIEND_RESPONSE_RES, this, &FriendMgr::onResponseRes);
    net.UnRegMsgAction(MSG_FRIEND_DELETE_RES, this, &FriendMgr::onDeleteRes);
    net.UnRegMsgAction(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, this, &FriendMgr::onSearchPlayerListRes);
    net.UnRegMsgAction(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, this, &FriendMgr::onSearchOnePlayerRes);
  }
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &FriendMgr::OnDisConnecAction);
  }
}

const FriendMgr::FriendInfoDict* FriendMgr::GetAllFriendInfo(pb::eFriendType _eFT) const {
  // Uses find, not operator[], so an unknown kind yields null and creates no list.
  const auto it = friendDict.find(_eFT);
  return it == friendDict.end() ? nullptr : &it->second;
}

const pb::MsgFriendInfo* FriendMgr::GetFriendInfo(pb::eFriendType _eFT, std::uint64_t friendId) const {
  const FriendInfoDict* list = GetAllFriendInfo(_eFT);
  return list == nullptr ? nullptr : list->Find(friendId);
}

const pb::MsgFriendInfo* FriendMgr::GetFriendInfo(std::uint64_t friendId) const {
  // A player can be on both lists at once; the friend entry then hides the other until it is
  // removed.
  if (const pb::MsgFriendInfo* entry = GetFriendInfo(pb::eFT_Friend, friendId)) return entry;
  return GetFriendInfo(pb::eFT_BlackList, friendId);
}

// Takes the raw number of a message and checks it before the cast, so no value outside the two
// kinds is ever used as a key.
FriendMgr::FriendInfoDict* FriendMgr::Inner(std::uint32_t type) {
  if (type != pb::eFT_Friend && type != pb::eFT_BlackList) return nullptr;
  const auto it = friendDict.find(static_cast<pb::eFriendType>(type));
  return it == friendDict.end() ? nullptr : &it->second;
}

// Adds and replaces but never removes: a push naming players 1 and 3 leaves player 2 listed.
// Arriving on either list also ends a player's open request, which only the update event tells.
void FriendMgr::onInfoSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendInfoSync>(data, kFeature, "friend list push");
  if (!msg) return;
  for (const pb::MsgFriendInfo& info : msg->friendinfos()) {
    FriendInfoDict* list = Inner(info.type());
    if (list == nullptr) {
      ELOG_WARN("friends: entry of player {} for list kind {} skipped", info.friendid(), info.type());
      // The player's request survives too, because its removal below is not reached.
      continue;
    }
    list->Set(info.friendid(), info);
    applyFriendDict.Remove(info.friendid());
  }
  OnFriendUpdateAction.Invoke();
}

void FriendMgr::onSendPowerRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendSendPowerRes>(data, kFeature, "stamina gift answer");
  if (!msg) return;
  if (FriendInfoDict* friends = Inner(pb::eFT_Friend)) {
    for (const std::uint64_t id : msg->friendid()) {
      // Ids that are not on the friend list are passed over, even if they are on the black list.
      if (pb::MsgFriendInfo* entry = friends->Find(id)) entry->set_havesendpower(true);
    }
  }
  OnFriendUpdateAction.Invoke();
  OnSendPowerResAction.Invoke(*msg);
}

void FriendMgr::onGetPowerRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendGetPowerRes>(data, kFeature, "stamina collection answer");
  if (!msg) return;
  if (FriendInfoDict* friends = Inner(pb::eFT_Friend)) {
    for (const std::uint64_t id : msg->friendid()) {
      // iscangetpower stays as the server sent it, so a collected gift has both flags set.
      if (pb::MsgFriendInfo* entry = friends->Find(id)) entry->set_isgetpower(true);
    }
  }
  OnFriendUpdateAction.Invoke();
  OnGetPowerResAction.Invoke(*msg);
}

void FriendMgr::onNotifyNewFriendSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendNotifyNewFriendSync>(data, kFeature, "friend request push");
  if (!msg) return;
  for (const pb::MsgFriendBaseInfo& info : msg->friendbaseinfo()) applyFriendDict.Set(info.friendid(), info);
  OnFriendApplyAction.Invoke();
}

void FriendMgr::onRequestRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendRequestRes>(data, kFeature, "friend request answer");
  if (!msg) return;
  for (const pb::MsgFriendRequsetRetInfo& ret : msg->retinfo()) {
    // Suggestions are matched by name, and the result is not looked at: once asked, a suggestion
    // is closed even when the request failed.
    if (FriendFindUserInfo* found = searchPlayerDict.Find(ret.requestinfo().requestname())) found->isValid = false;
  }
  OnRequestResAction.Invoke(*msg);
}

void FriendMgr::onResponseRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendResponseRes>(data, kFeature, "friend answer outcome");
  if (!msg) return;
  for (const pb::MsgFriendResponseRetInfo& ret : msg->retinfo()) {
    // Any other code keeps the request listed. Accepting adds no friend here; he comes with a list
    // push.
    if (ret.errorcode() == pb::eFE_Error_OK) applyFriendDict.Remove(ret.friendresponseinfo().playerid());
  }
  OnResponseResAction.Invoke(*msg);
}

void FriendMgr::onDeleteRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendDeleteRes>(data, kFeature, "friend removal answer");
  if (!msg) return;
  // A refused move changes no list and is no removal to tell; the screen that asked says why.
  if (const auto refused = FriendDeleteRefusalCode(msg->style())) {
    ELOG_INFO("friends: move of player {} refused by the server with code {}", msg->friendid(), *refused);
    return;
  }
  // The refusal test above has to come first: a refusal style names no list, so it would end in
  // the warning below and still raise both events.
  if (FriendInfoDict* list = Inner(msg->style())) {
    list->Remove(msg->friendid());
  } else {
    ELOG_WARN("friends: removal of player {} from list kind {} skipped", msg->friendid(), msg->style());
  }
  OnFriendUpdateAction.Invoke();
  OnDeleteResAction.Invoke(*msg);
}

void FriendMgr::onSearchPlayerListRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendSearchPlayerListRes>(data, kFeature, "suggested players");
  if (!msg) return;
  // Drops the closed marks along with the old list. Of two players with the same name the later
  // one is kept, in the first one's place.
  searchPlayerDict.Clear();
  for (const pb::MsgFriendBaseInfo& info : msg->playerlist()) searchPlayerDict.Set(info.name(), FriendFindUserInfo(info, true));
  // Set for an empty list too, and before the event, so listeners read the new time.
  findUserRefreshTime = engine::Time::time();
  OnSearchPlayerInfoAction.Invoke();
}

void FriendMgr::onSearchOnePlayerRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgFriendSearchOnePlayerRes>(data, kFeature, "name search answer");
  if (msg) OnSearchOnePlayerInfoAction.Invoke(*msg);
}

void FriendMgr::OnDisConnecAction() {
  // Empties the inner lists instead of erasing them, since callers may hold pointers to them
  // across logins.
  for (auto& [type, list] : friendDict) list.Clear();
  applyFriendDict.Clear();
  searchPlayerDict.Clear();
  findUserRefreshTime = 0.0f;
}

// Tests the largest unit first and truncates: 86399 seconds give 23 hours, 172799 give 1 day. The
// largest input gives 49710 days, so the signed casts cannot overflow.
std::string FriendMgr::SecondsToChineseDesc(std::uint32_t passedTime) {
  HOTFIX_STATIC_RET(FriendMgr, SecondsToChineseDesc, passedTime);
  if (passedTime >= 86400) return MsgCfgTool::GetMsgCfgFormat("FriendUI_DaysOffline", static_cast<std::int32_t>(passedTime / 86400));
  if (passedTime >= 3600) return MsgCfgTool::GetMsgCfgFormat("FriendUI_HoursOffline", static_cast<std::int32_t>(passedTime / 3600));
  if (passedTime >= 60) return MsgCfgTool::GetMsgCfgFormat("FriendUI_MinusOffline", static_cast<std::int32_t>(passedTime / 60));
  return MsgCfgTool::GetMsgCfgFormat("FriendUI_SecondsOffline", static_cast<std::int32_t>(passedTime));
}
