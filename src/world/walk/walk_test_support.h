#pragma once
// Server pushes handed to the network manager as whole frames, and an actor view standing on each
// hop, for tests and benchmarks of the walk manager.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/walk.pb.h"
#include "world/actor/i_actor_view.h"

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

// An actor view that stands on each hop at once, as the local player's move strategy does, and
// keeps the walk state from the first hop until stopped.
class HopView final : public IActorView {
 public:
  explicit HopView(engine::GameObject* go_) : go(go_) {}
  void MoveTo(engine::Vector3 target) override {
    go->transform()->SetPosition(target);
    walking = true;
  }
  void Run() override {}
  void Stop() override { walking = false; }
  void RideBike(std::uint32_t) override {}
  bool IsAnimState(eAnimState s) const override { return (s == eAS_Walk) == walking; }

  bool walking = false;

 private:
  engine::GameObject* go;
};
