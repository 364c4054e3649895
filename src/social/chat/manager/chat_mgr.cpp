/*
 * Turns the server's talk messages into lists and events. Init registers a handler for each
 * message type; the handlers parse the message, update what is kept and then raise events, while
 * an unreadable message changes no list and raises nothing. Line records circulate: OnTalkMsgSync
 * takes them from `spare` and swaps the decoded line in, and TrimFront returns those nobody else
 * holds. A disconnect empties the state but leaves the registrations, which Release removes.
 */
#include "social/chat/manager/chat_mgr.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "proto/friend.pb.h"
#include "proto/msg_types.h"
#include "proto/proxy_player.pb.h"
#include "world/player/player_mgr.h"

namespace {
constexpr const char* kFeature = "chat";

}  // namespace

void ChatMgr::TrimFront(TalkList& list) {
  if (list.size() <= kMaxHistory) return;
  const auto end = list.end() - static_cast<std::ptrdiff_t>(kMaxHistory);
  for (auto it = list.begin(); it != end; ++it) {
    // A use count of 1 means this list is the sole holder. A record a screen still holds must not
    // be reused, since the next push would rewrite the line on display; the erase below merely
    // lets go of it. Beyond kMaxSpare (100) records are freed as well.
    if (it->use_count() == 1 && spare.size() < kMaxSpare) spare.push_back(std::move(*it));
  }
  list.erase(list.begin(), end);
}

void ChatMgr::Init() {
  HOTFIX_VOID(ChatMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_TALK_INFO_SYNC, this, &ChatMgr::onTalkInfoSync);
  net.RegMsgAction(MSG_TALK_MSG_SYNC, this, &ChatMgr::OnTalkMsgSync);
  net.RegMsgAction(MSG_TALK_DELETE_SYNC, this, &ChatMgr::OnTalkDeleteMsgSync);
  net.RegMsgAction(MSG_TALK_LEAST_USER_RES, this, &ChatMgr::onLeastUserRes);
  net.RegMsgAction(MSG_TALK_CLEAR_LEAST_USER_RES, this, &ChatMgr::onClearLeastUserRes);
  net.RegMsgAction(MSG_TALK_ERROR_SYNC, this, &ChatMgr::onTalkErrorSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &ChatMgr::OnDisConnecAction);
  // try_emplace leaves an existing list alone, so an Init after a Release keeps the list objects
  // that readers may refer to. Whispers get no entry here; they live in wisperTalkDict.
  for (const pb::eChatChannalType channel : kPublicChannels) contentDict.try_emplace(channel);
}

void ChatMgr::Release() {
  HOTFIX_VOID(ChatMgr, Release);
  // HasInstance is asked first so that Release does not depend on the other singletons still being
  // there.
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_TALK_INFO_SYNC, this, &ChatMgr::onTalkInfoSync);
    net.UnRegMsgAction(MSG_TALK_MSG_SYNC, this, &ChatMgr::OnTalkMsgSync);
    net.UnRegMsgAction(MSG_TALK_DELETE_SYNC, this, &ChatMgr::OnTalkDeleteMsgSync);
    net.UnRegMsgAction(MSG_TALK_LEAST_USER_RES, this, &ChatMgr::onLeastUserRes);
    net.UnRegMsgAction(MSG_TALK_CLEAR_LEAST_USER_RES, this, &ChatMgr::onClearLeastUserRes);
    net.UnRegMsgAction(MSG_TALK_ERROR_SYNC, this, &ChatMgr::onTalkErrorSync);
  }
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &ChatMgr::OnDisConnecAction);
  }
}

const ChatMgr::TalkList& ChatMgr::GetTalkContent(pb::eChatChannalType _type) {
  // find instead of operator[], so asking for an unknown channel does not create an entry for it.
  const auto it = contentDict.find(_type);
  if (it != contentDict.end()) return it->second;
  scratch.clear();
  return scratch;
}

const ChatMgr::TalkList& ChatMgr::GetWisperTalkContent(std::uint64_t userId) {
  // A disconnect takes the conversations out of the dictionary, whereas the public lists are only
  // emptied, so fetch this list again after one.
  if (const TalkList* list = wisperTalkDict.Find(userId)) return *list;
  scratch.clear();
  return scratch;
}

std::uint32_t ChatMgr::GetBanTalkLeftTime() const {
  HOTFIX_RET(ChatMgr, GetBanTalkLeftTime);
  if (banCanTalkTime == 0) return 0;
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // Compared before subtracting because both values are unsigned: a ban that ended 5 seconds ago
  // would otherwise wrap to 4294967291. A ban ending at now + 90 gives 90, one ending right now
  // gives 0.
  return banCanTalkTime > now ? banCanTalkTime - now : 0u;
}

void ChatMgr::LeastUserReq() { NetMgr::Instance().SendMsg(MSG_TALK_LEAST_USER_REQ, pb::MsgTalkLeastUserReq()); }

void ChatMgr::ClearLeastUserReq() { NetMgr::Instance().SendMsg(MSG_TALK_CLEAR_LEAST_USER_REQ, pb::MsgTalkClearLeastUserReq()); }

void ChatMgr::ChatWithPlayer(const pb::MsgFriendInfo& _friendInfo) {
  AddLeastUser(_friendInfo.friendid(), _friendInfo.name(), _friendInfo.headimage(), _friendInfo.lv());
}

void ChatMgr::ChatWithPlayer(const pb::MsgProxyPlayerInfoRes& _playerInfo) {
  AddLeastUser(_playerInfo.playerid(), _playerInfo.name(), _playerInfo.headimage(), _playerInfo.lv());
}

bool ChatMgr::IsLeastUser(std::uint64_t playerId) const {
  return std::any_of(leastPlayerList.begin(), leastPlayerList.end(),
                     [playerId](const pb::MsgTalkPlayerInfo& p) { return p.playerid() == playerId; });
}

void ChatMgr::AddLeastUser(std::uint64_t playerId, const std::string& name, std::uint32_t headImage, std::uint32_t lv) {
  // A listed player keeps the name, picture and level he was added with, and no event is raised.
  // The new entry below is local: nothing is sent to the server.
  if (IsLeastUser(playerId)) return;
  pb::MsgTalkPlayerInfo& info = leastPlayerList.emplace_back();
  info.set_playerid(playerId);
  info.set_playername(name);
  info.set_headimage(headImage);
  info.set_lv(lv);
  OnPlayerLeastUserAction.Invoke();
}

void ChatMgr::onTalkInfoSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgTalkInfoSync>(data, kFeature, "chat counts push");
  if (!msg) return;
  worlkTalkCnt = msg->worldtalkcnt();
  banCanTalkTime = msg->bancantalktime();
  OnTalkInfoAction.Invoke();
}

// One push can raise three kinds of event: contacts for each new whisper partner while the lines
// are walked, then one channel event, then one whisper event for the last partner. Whispers from 3
// and to 4 plus a cross-server line give contacts twice, channels 1 and 6, then whisper 4.
void ChatMgr::OnTalkMsgSync(NetMsgData data) {
  // Decoded into the kept record: its line records, and the trimmed lines nobody else holds,
  // are filled again instead of allocated anew for every push.
  if (!ProtocolTools::ParseInto(data, incoming)) {
    ELOG_WARN("{}: unreadable {} ignored", kFeature, "chat lines push");
    return;
  }
  const std::uint64_t self = PlayerMgr::HasInstance() ? PlayerMgr::Instance().GetDBID() : 0;
  std::vector<pb::eChatChannalType> changed;
  std::uint64_t wisperPartner = 0;
  for (pb::MsgTalkContent& line : *incoming.mutable_msgcontents()) {
    const std::uint32_t type = line.type();
    // Checked on the raw number before the cast: contentDict[channel] below would otherwise make a
    // list for whatever number arrives.
    if (type == pb::eCCT_None || type > pb::eCCT_CrossServer) {
      ELOG_WARN("chat: line {} of channel {} skipped", line.chatid(), type);
      continue;
    }
    const auto channel = static_cast<pb::eChatChannalType>(type);
    // Noted before the line is filed, so a whisper dropped further down still reports its channel.
    // Each channel is listed once, in the order first met.
    if (std::find(changed.begin(), changed.end(), channel) == changed.end()) changed.push_back(channel);
    std::shared_ptr<pb::MsgTalkContent> record;
    if (!spare.empty()) {
      record = std::move(spare.back());
      spare.pop_back();
    } else {
      record = std::make_shared<pb::MsgTalkContent>();
    }
    // A spare record still holds its old line; the swap replaces all of it and hands the old
    // contents to `incoming`, whose storage the next parse reuses. From here on read `record`, not
    // `line`.
    record->Swap(&line);
    if (channel != pb::eCCT_Whipser) {
      contentDict[channel].push_back(std::move(record));
      continue;
    }
    // The partner is the other side; a line the player sent himself belongs under its addressee.
    const pb::MsgTalkPlayerInfo* partner = nullptr;
    if (record->targetplayerid() == self) partner = &record->srcplayerinfo();
    // This second test overrides the first on purpose of order: for a whisper from 7 to 7 both
    // match and the addressee's record wins. From 3 to 7 the partner is 3, from 7 to 4 it is 4,
    // and from 3 to 4 there is none. An own line without the addressee's record is dropped too.
    if (record->srcplayerinfo().playerid() == self) partner = record->has_targetplayerinfo() ? &record->targetplayerinfo() : nullptr;
    if (partner == nullptr) {
      if (spare.size() < kMaxSpare) spare.push_back(std::move(record));
      continue;
    }
    // A copy, because `partner` points into the record that is handed over to the conversation
    // below.
    const pb::MsgTalkPlayerInfo partnerInfo = *partner;
    TalkList* talk = wisperTalkDict.Find(partnerInfo.playerid());
    if (talk == nullptr) talk = &wisperTalkDict.Set(partnerInfo.playerid(), TalkList{});
    talk->push_back(std::move(record));
    // Trimmed after each line, unlike the public lists, so a record freed here can already serve
    // the next line of the same push.
    TrimFront(*talk);
    if (!IsLeastUser(partnerInfo.playerid())) {
      leastPlayerList.push_back(partnerInfo);
      // Raised in the middle of the walk: a listener finds this whisper stored, but later lines of
      // the push are not in yet and the public lists may still exceed the bound.
      OnPlayerLeastUserAction.Invoke();
    }
    wisperPartner = partnerInfo.playerid();
  }
  // The trim comes before the events, so their listeners see at most 50 lines per channel.
  for (const pb::eChatChannalType c : kPublicChannels) TrimFront(contentDict[c]);
  // Raised even when `changed` is empty, as after an empty push.
  OnTalkMsgSyncAction.Invoke(changed);
  if (wisperPartner != 0) OnTalkWisperAction.Invoke(wisperPartner);
}

void ChatMgr::OnTalkDeleteMsgSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgTalkDeleteSync>(data, kFeature, "chat withdrawal push");
  if (!msg) return;
  const std::string& chatId = msg->chatid();
  const auto removeFrom = [&chatId](TalkList& list) {
    // Only the first match goes. The erase drops this list's pointer, so a screen holding the
    // record keeps it intact.
    const auto it = std::find_if(list.begin(), list.end(), [&chatId](const auto& l) { return l->chatid() == chatId; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  };
  bool removed = false;
  for (const pb::eChatChannalType c : kPublicChannels) {
    // Stops at the first list that had the id: one present in both Arena and CrossServer loses the
    // Arena line and keeps the other.
    if ((removed = removeFrom(contentDict[c]))) break;
  }
  // A withdrawn whisper must not come back at the next refresh of the conversation.
  if (!removed) {
    for (auto& [partner, talk] : wisperTalkDict) {
      // A conversation that loses its last line stays in the dictionary with an empty list, and
      // its partner stays a contact.
      if (removeFrom(talk)) break;
    }
  }
  // Raised whether or not a line was found.
  OnTalkMsgDeleteAction.Invoke(chatId);
}

void ChatMgr::onLeastUserRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgTalkLeastUserRes>(data, kFeature, "recent contacts answer");
  if (!msg) return;
  // The chat window asks each time it opens: a player already listed stays listed once.
  for (const pb::MsgTalkPlayerInfo& info : msg->talksync()) {
    // The answer is merged, not substituted: contacts added locally by AddLeastUser stay, ahead of
    // the new ones.
    if (!IsLeastUser(info.playerid())) leastPlayerList.push_back(info);
  }
  OnPlayerLeastUserAction.Invoke();
}

void ChatMgr::onClearLeastUserRes(NetMsgData data) {
  if (!ParseOrLog<pb::MsgTalkClearLeastUserRes>(data, kFeature, "recent contacts cleared")) return;
  leastPlayerList.clear();
  OnPlayerLeastUserAction.Invoke();
}

void ChatMgr::onTalkErrorSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgTalkErrorSync>(data, kFeature, "chat error push");
  if (msg) OnTalkErrorAction.Invoke(msg->error());
}

void ChatMgr::OnDisConnecAction() {
  // The lists are cleared in place and their map entries stay, which keeps readers' references
  // good. No chat event is raised here, so screens are not told.
  for (auto& [channel, list] : contentDict) list.clear();
  wisperTalkDict.Clear();
  leastPlayerList.clear();
  spare.clear();
  // Clear on a protobuf message empties the fields but keeps allocated storage for the next parse.
  incoming.Clear();
  worlkTalkCnt = 0;
  banCanTalkTime = 0;
}
