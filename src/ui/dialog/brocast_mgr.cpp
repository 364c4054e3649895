/*
 * Sorts the server's pushed lines into three lists and hands them out to the marquee and the chat.
 * A live push files each accepted line as repeating or as history and also queues it for display,
 * while a cached sync replaces the history alone. GetNextShowBrocastInfo drains the queue before
 * it cycles through the repeating lines; GetBrocastInfoList builds a merged copy and leaves the
 * lists as they are. A disconnect empties all three lists.
 */
#include "ui/dialog/brocast_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>

#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

// An unknown id changes nothing; of several lines with the same id only the first goes.
void RemoveFirstWithId(std::vector<pb::MsgBrocastInfo>& list, const std::string& id) {
  auto it = std::find_if(list.begin(), list.end(), [&id](const pb::MsgBrocastInfo& i) { return i.brocastid() == id; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void BrocastMgr::Init() {
  HOTFIX_VOID(BrocastMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_BROCAST_SYNC, this, &BrocastMgr::OnBrocastSync);
  net.RegMsgAction(MSG_BROCAST_CACHED_SYNC, this, &BrocastMgr::OnBrocastCachedSync);
  net.RegMsgAction(MSG_BROCAST_DELETE_SYNC, this, &BrocastMgr::OnBrocastDeleteSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &BrocastMgr::OnDisConnect);
}

// Undoes each registration of Init with the same message, object and method, so no handler stays
// bound to this object.
void BrocastMgr::Release() {
  HOTFIX_VOID(BrocastMgr, Release);
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_BROCAST_SYNC, this, &BrocastMgr::OnBrocastSync);
  net.UnRegMsgAction(MSG_BROCAST_CACHED_SYNC, this, &BrocastMgr::OnBrocastCachedSync);
  net.UnRegMsgAction(MSG_BROCAST_DELETE_SYNC, this, &BrocastMgr::OnBrocastDeleteSync);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &BrocastMgr::OnDisConnect);
}

// A line is refused only when both match: type 1 on channel 17. Other types pass there, and type 1
// passes elsewhere.
bool BrocastMgr::isValidType(const pb::MsgBrocastInfo& info) const {
  return !(info.type() == kChannelFilteredType && UIDialogHooks::Instance().ChannelId() == kFilteredChannelId);
}

void BrocastMgr::OnBrocastSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgBrocastSync>(data, "BrocastMgr", "broadcast");
  if (!msg) return;
  for (const pb::MsgBrocastInfo& info : msg->brocastinfolist()) {
    if (!isValidType(info)) continue;
    if (info.isreapeat()) {
      repeatedBrocastInfoList.push_back(info);
    } else {
      cacheBrocastInfoList.push_back(info);
      // A history pushed whole may be longer: the live push trims it back to the limit.
      if (cacheBrocastInfoList.size() > eBCT_MaxCachedCnt) {
        // Drops from the front, where the oldest arrivals are: a history of 30 grows to 31 with
        // this line, and erasing the first 11 leaves the latest 20.
        cacheBrocastInfoList.erase(cacheBrocastInfoList.begin(),
                                   cacheBrocastInfoList.end() - static_cast<std::ptrdiff_t>(eBCT_MaxCachedCnt));
      }
    }
    // Repeating lines are queued as well, so a new one is shown once in order of arrival before it
    // takes its turns in the cycle.
    waitingBrocastInfoList.push_back(info);
  }
  // Raised once per message, after the whole batch is stored, so listeners see complete lists.
  OnBrocastInfoUpdateAction.Invoke();
  OnBrocastAction.Invoke();
}

void BrocastMgr::OnBrocastCachedSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgBrocastCachedSync>(data, "BrocastMgr", "cached broadcasts");
  if (!msg) return;
  cacheBrocastInfoList.clear();
  for (const pb::MsgBrocastInfo& info : msg->brocastinfolist()) {
    if (isValidType(info)) cacheBrocastInfoList.push_back(info);
  }
  OnBrocastInfoUpdateAction.Invoke();
}

// Stops a line from being shown again, whether it is still queued or repeating. The history keeps
// it, and no event is raised.
void BrocastMgr::OnBrocastDeleteSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MsgBrocastDeleteSync>(data, "BrocastMgr", "broadcast removal");
  if (!msg) return;
  RemoveFirstWithId(waitingBrocastInfoList, msg->brocastid());
  RemoveFirstWithId(repeatedBrocastInfoList, msg->brocastid());
}

void BrocastMgr::OnDisConnect() {
  cacheBrocastInfoList.clear();
  repeatedBrocastInfoList.clear();
  waitingBrocastInfoList.clear();
  repBrocastListIndex = 0;
}

std::optional<pb::MsgBrocastInfo> BrocastMgr::GetNextShowBrocastInfo() {
  if (!waitingBrocastInfoList.empty()) {
    pb::MsgBrocastInfo info = std::move(waitingBrocastInfoList.front());
    waitingBrocastInfoList.erase(waitingBrocastInfoList.begin());
    return info;
  }
  if (repeatedBrocastInfoList.empty()) return std::nullopt;
  // The wrap is checked before the read because the list may have shrunk since the last call. With
  // three lines, the index runs 0, 1, 2, and at 3 returns to 0.
  if (repBrocastListIndex >= repeatedBrocastInfoList.size()) repBrocastListIndex = 0;
  return repeatedBrocastInfoList[repBrocastListIndex++];
}

std::vector<pb::MsgBrocastInfo> BrocastMgr::GetBrocastInfoList() const {
  HOTFIX_RET(BrocastMgr, GetBrocastInfoList);
  std::vector<pb::MsgBrocastInfo> list = cacheBrocastInfoList;
  list.insert(list.end(), repeatedBrocastInfoList.begin(), repeatedBrocastInfoList.end());
  // Being stable, the sort keeps lines with equal timestamps in their joined order, history before
  // repeating.
  std::stable_sort(list.begin(), list.end(),
                   [](const pb::MsgBrocastInfo& a, const pb::MsgBrocastInfo& b) { return a.timestamp() > b.timestamp(); });
  // Cut only after sorting, so the oldest go: 20 history and 3 repeating lines make 23, and the
  // last 3 are dropped.
  if (list.size() > eBCT_MaxCachedCnt) list.resize(eBCT_MaxCachedCnt);
  return list;
}
