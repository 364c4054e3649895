#pragma once
// The egg hatch show queue: every egg-hatched push (107312) waits here, first in first out, until
// the show queue lets the head start. A head that cannot be shown (no species row) is dropped
// with one log line, so the queue goes on. Main thread only.
#include <deque>
#include <memory>

#include "core/loop/i_game_show_module.h"
#include "net/net_msg_action.h"
#include "pet/growth/hatch/pet_egg_hatch_show_action.h"
#include "proto/pet.pb.h"

class PetEggHatchShowModule : public IGameShowModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}
  bool CheckHandle() override;

  const std::deque<pb::MsgPetEggHatchSync>& Waiting() const { return msgEggHatchList; }
  PetEggHatchShowAction* Action() const { return petEggHatchAction.get(); }

 private:
  void onPetHatchEggSync(NetMsgData _data);
  void onEvolutionHandleFinish();

  std::unique_ptr<PetEggHatchShowAction> petEggHatchAction;
  std::deque<pb::MsgPetEggHatchSync> msgEggHatchList;
};
