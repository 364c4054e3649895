#pragma once
// The server's announcements of other players: queued as they come and made into scene objects
// one at a time, the nearest to the local player first, at most one every 1.4 seconds of game
// time, so a crowded scene fills in without a burst of model loading. It keeps the records of the
// players it made until they leave. Owned by ProxyPlayerMgr; main thread only.
#include <cstdint>
#include <vector>

#include <unordered_map>
#include "net/net_msg_action.h"
#include "proto/proxy_player.pb.h"

class PPObjectMgr {
 public:
  static inline float CREATE_PP_OBJECT_INTERVAL = 1.4f;

  void Init();
  void Release();
  void Run();
  // Empties the queue and the created records; the scene objects are the scene manager's.
  void Clear();

  bool isPPObjListContain(std::uint32_t _id) const;
  void removePPObjList(std::uint32_t _id);
  // The queued record nearest to (x, z), heights ignored; of equal ones the later. -1 for none.
  static std::int32_t FindNearest(const std::vector<pb::ProxyPlayerObject>& _list, float _x, float _z);

  const std::vector<pb::ProxyPlayerObject>& GetQueue() const { return ppObjMsgList; }
  bool IsCreated(std::uint32_t _id) const { return proxyPlayerObjDict.count(_id) != 0; }
  std::size_t CreatedCount() const { return proxyPlayerObjDict.size(); }

  void OnProxyPlayerObjectSync(NetMsgData _data);
  void OnLeaveSync(NetMsgData _data);
  void onChangeFollowPet(NetMsgData _data);

 private:
  std::vector<pb::ProxyPlayerObject> ppObjMsgList;
  std::unordered_map<std::uint32_t, pb::ProxyPlayerObject> proxyPlayerObjDict;
  float lastCreatePPObjTime = 0.0f;
};
