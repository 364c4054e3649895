#pragma once
// The game module of the scene drops: it keeps every drop the server announced (the first record
// of an id wins) until the server withdraws it or the connection is lost, shows a drop's model
// when the server makes it visible (once the main stage is up and no scene change is pending)
// and hides it again, sends the pick request and hands the pick answer to the pick presentation.
// A drop waits for its creation at most once: a later status of the same drop updates that wait,
// and an invisible status, a withdrawal or a disconnect ends it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}
class DropItemObject;
class PickDropItemAction;

class DropItemMgr : public Singleton<DropItemMgr>, public IGameModule {
 public:
  DropItemMgr();
  ~DropItemMgr() override;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The pick request for a drop the player stands by; nothing without the drop or the player.
  void PickDropItem(DropItemObject* _dropItem);

  const std::map<std::uint32_t, pb::MsgDropItemObject>& GetDropItems() const { return msgDropItemDict; }
  // Whether a visible status of the drop waits for the main stage.
  bool IsCreationPending(std::uint32_t _id) const;
  PickDropItemAction& GetPickAction() { return *pickAction; }

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void OnLeaveSync(NetMsgData _data);
  void onDropObjectSync(NetMsgData _data);
  void onDropItemStatusSync(NetMsgData _data);
  void onPickDropItemRes(NetMsgData _data);
  void OnDisConnecAction();

  engine::Routine createDropItemObjectCO(std::uint32_t _id);
  void createDropItemObject(std::uint32_t _id);
  void CancelCreation(std::uint32_t _id);

  std::map<std::uint32_t, pb::MsgDropItemObject> msgDropItemDict;
  std::unordered_map<std::uint32_t, engine::RoutineHandle> pendingCreation;
  std::unique_ptr<PickDropItemAction> pickAction;
  bool initialised = false;
};
