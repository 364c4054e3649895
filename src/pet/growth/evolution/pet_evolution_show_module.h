#pragma once
// The evolution show queue: every evolution answer (107006) and push (107400) waits here, first
// in first out, until the show queue lets the head start. A head that cannot be shown (no
// species row) is dropped with one log line; the pet manager hears of every finished evolution,
// shown or not, since the server has evolved the pet. Main thread only.
#include <deque>
#include <memory>

#include "core/loop/i_game_show_module.h"
#include "net/net_msg_action.h"
#include "pet/growth/evolution/pet_evolution_show_action.h"
#include "proto/pet.pb.h"

class PetEvolutionShowModule : public IGameShowModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override;
  bool CheckHandle() override;

  const std::deque<pb::MsgPetEvolutionInfo>& Waiting() const { return msgEvolutionList; }
  PetEvolutionShowAction* Action() const { return evolutionShowAction.get(); }

 private:
  void OnEvolutionRes(NetMsgData _data);
  void OnEvolutionSync(NetMsgData _data);
  void onEvolutionHandleFinish();

  std::unique_ptr<PetEvolutionShowAction> evolutionShowAction;
  std::deque<pb::MsgPetEvolutionInfo> msgEvolutionList;
};
