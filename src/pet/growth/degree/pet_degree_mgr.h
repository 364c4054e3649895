#pragma once
// The degree replies (wear, wear all, raise, compose) as events for the degree screens, which
// subscribe while open. The replies carry no result code: each one is a success. Game module;
// main thread only.
#include <cstdint>

#include "core/util/event.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "net/net_msg_action.h"
#include "proto/pet_growth.pb.h"

class PetDegreeMgr : public Singleton<PetDegreeMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  Event<const pb::MsgPetDegreeWearItemRes&> OnWearItemAction;
  Event<const pb::MsgPetDegreeQuickWearItemRes&> OnQuickWearItemAction;
  Event<const pb::MsgPetDegreeUpRes&> OnDegreeUpAction;
  // The recipe's ID.
  Event<std::uint32_t> OnCompositeItemAciton;

 private:
  void OnWearItemRes(NetMsgData data);
  void OnQuickWearItemRes(NetMsgData data);
  void OnDegreeUpRes(NetMsgData data);
  void OnCompositeRes(NetMsgData data);
};
