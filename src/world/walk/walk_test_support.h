#pragma once
// Server pushes handed to the network manager as whole frames, for tests and benchmarks of the
// walk manager.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/walk.pb.h"

inline void ReceiveRecord(MsgTypes type, const google::protobuf::Message& msg) {
  const std::string body = msg.SerializeAsString();
  NetMgr::Instance().OnReceiveBytes(
      ProtocolTools::MakeFrame(type, {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}));
}

inline void ReceiveSceneChange(std::uint32_t scene, engine::Vector3 pos) {
  pb::SceneChange change;
  change.set_id(7);
  change.set_dbid(1);
  change.set_cursceneid(0);
  change.set_nextsceneid(scene);
  change.set_x(pos.x);
  change.set_y(pos.y);
  change.set_z(pos.z);
  ReceiveRecord(MSG_SCENE_CHANGE, change);
}
