/*
 * Registers a handler for the talk-mark message in Init, takes it off in Release, and rebuilds a
 * map from talk type to NPC ids on each push that parses; listeners are told after the map is
 * complete.
 */
#include "npc/store/npc_store_talk_mgr.h"

#include <algorithm>

#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

void NpcStoreTalkMgr::Init() { NetMgr::Instance().RegMsgAction(MSG_NPCSTORETALK_SYNC, this, &NpcStoreTalkMgr::onMsgSync); }

void NpcStoreTalkMgr::Release() {
  if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_NPCSTORETALK_SYNC, this, &NpcStoreTalkMgr::onMsgSync);
}

bool NpcStoreTalkMgr::IsNpcTalked(pb::eNpcStoreTalkType _talkType, std::uint32_t _npcCfgId) const {
  const auto it = npcStoreTakeTypeIdDict.find(static_cast<std::uint32_t>(_talkType));
  return it != npcStoreTakeTypeIdDict.end() && std::find(it->second.begin(), it->second.end(), _npcCfgId) != it->second.end();
}

void NpcStoreTalkMgr::onMsgSync(NetMsgData _data) {
  const auto sync = ParseOrLog<pb::MsgNpcStoreTalkSync>(_data, "npc store talk", "talk marks");
  // A push that fails to parse leaves the earlier marks in place and tells no listener.
  if (!sync) return;
  npcStoreTakeTypeIdDict.clear();
  for (const auto& info : sync->npcstoretalkinfo()) npcStoreTakeTypeIdDict[info.talktype()].push_back(info.npccfgid());
  OnInfoUpdateAction.Invoke();
}
