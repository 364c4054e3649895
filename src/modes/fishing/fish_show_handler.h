#pragma once
// The fishing show on the player: the rod in hand, the cast, bite and result triggers, the
// dismount while fishing and the remount after. While the rod is out the player may not walk; it
// never stops a battle. Main thread only.
#include <cstdint>
#include <memory>

#include "battle/manager/fight_mgr.h"
#include "core/loop/loop_ports.h"
#include "engine/routine/routine.h"
#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "modes/fishing/fish_rod_object.h"
#include "proto/scene_pet.pb.h"

class FishShowHandler : public ICheckCanWalk, public ICheckCanFight {
 public:
  static constexpr float kPutAwaySeconds = 1.2f;

  void Init();
  void Release();

  bool IsCanWalk() override { return !isFishing; }
  bool IsCanFight() override { return isCanFight; }

  void Fish(std::uint32_t rodParam, std::uint32_t fishCfgId);
  void Hook();
  void Action(const pb::MsgSceneFishActionRes& res);
  void Cancel();

  bool IsFishing() const { return isFishing; }
  const FishRodObject* GetRod() const { return fightRodObject.get(); }
  bool IsPutAwayPending() const { return putAway.IsRunning(); }

 private:
  bool isCanFight = true;
  std::unique_ptr<FishRodObject> fightRodObject;
  bool isFishing = false;
  std::uint32_t lastRideCfgId = 0;
  engine::RoutineHandle putAway;
};
