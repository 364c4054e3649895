#pragma once
// What the catch screens ask of subsystems above the battle core. Filled where the client is
// assembled; a member left empty does nothing.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"
#include <optional>

#include "proto/fight.pb.h"
#include "proto/player.pb.h"

class FightCatchPorts : public Singleton<FightCatchPorts> {
 public:
  // FightResultUI.ShowUI: the battle result screen for the end message.
  std::function<void(const pb::FightFinished&)> showFightResult;
  // PetDexInfoUI.ShowUI(row, true): the dex page of a species.
  std::function<void(std::int32_t petCfgId)> showPetDexInfo;
  // FightUI.SetExcepPetInfoVisible: the battle screen's special pet information.
  std::function<void(bool)> setExcepPetInfoVisible;
  // NormalGuideModule.IsGuiding(guide type) and ForceGuideFinish.
  std::function<bool(std::int32_t guideType)> isGuiding;
  std::function<void()> forceGuideFinish;
  // StylishWearMgr.GetAvatarInfo: the local player's outfit, for the trainer's model.
  std::function<std::optional<pb::MsgPlayerAvatarInfo>()> playerAvatarInfo;
};
