#pragma once
// Keeps the wild pet whose battle the server says may be continued, so the main scene can ask the
// player; the answer is sent once and the record forgotten. A game module on the main thread.
#include <memory>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "net/net_msg_action.h"

namespace pb {
class MsgFieldPetInfoSync;
}

class FieldPetMgr : public Singleton<FieldPetMgr>, public IGameModule {
 public:
  FieldPetMgr();
  ~FieldPetMgr() override;
  void Init() override;
  void Release() override;
  void Run() override {}

  // The kept push, or null.
  const pb::MsgFieldPetInfoSync* GetFieldPetInfo() const { return msgInfoSync.get(); }
  void ContinueFight(bool _isContinueFight);
  void Clear();

 private:
  void onInfoSync(NetMsgData data);

  std::unique_ptr<pb::MsgFieldPetInfoSync> msgInfoSync;
};
