#pragma once
// The client's copy of the server's hatch: the pets in the two hatch places, whether an egg waits
// at the egg NPC, the team's egg flags, and the egg steps counted for display once a second. A game
// module and a time module, main thread only. Only the server's 163000 changes the places; the put
// and take-back results are passed on as events (the server sends 163000 before them).
#include <cstdint>
#include <memory>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/hatch.pb.h"

class PetHatchMgr : public Singleton<PetHatchMgr>, public IGameModule, public ITimeModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}
  void OnTimeEvent(eTimeEventType _eTET) override;

  // None for an empty place.
  const pb::MsgPetInfo* GetHatchPetInfo1() const { return hatchPetInfo1.get(); }
  const pb::MsgPetInfo* GetHatchPetInfo2() const { return hatchPetInfo2.get(); }
  std::uint32_t GetHatchPetCnt() const { return (hatchPetInfo1 ? 1u : 0u) + (hatchPetInfo2 ? 1u : 0u); }
  bool IsHaveHatchEgg() const { return isHaveEgg; }
  bool IsHatchHalfTime() const { return isHaveHalfHatchAbility; }
  bool IsTeamHavePetEgg() const { return isTeamHavePetEgg; }

  Event<> OnHatchPetInfoResAction;
  Event<const pb::MsgHatchPetPutPetRes&> OnPutPetAction;
  Event<const pb::MsgHatchPetGetPetRes&> OnGetPetAction;
  Event<const pb::MsgHatchPetGetHatchEggRes&> OnGetHatchEggResAction;

 private:
  void onHatchPetInfoRes(NetMsgData _data);
  void onPutPetRes(NetMsgData _data);
  void onGetPetRes(NetMsgData _data);
  void onHatchEggInfoRes(NetMsgData _data);
  void onGetHatchEggRes(NetMsgData _data);
  void onTeamPetInfoSync();
  void onDisConnect();

  std::unique_ptr<pb::MsgPetInfo> hatchPetInfo1;
  std::unique_ptr<pb::MsgPetInfo> hatchPetInfo2;
  bool isHaveEgg = false;
  bool isTeamHavePetEgg = false;
  bool isHaveHalfHatchAbility = false;
};
