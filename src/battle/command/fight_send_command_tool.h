#pragma once
// The one place that builds and sends a battle command (106005). Sends nothing without a battle
// room (but the give-up of a battle refused at its begin); never checks whether the server took
// the command. Main thread only.
#include <cstdint>
#include <optional>

#include "core/util/event.h"
#include "proto/fight.pb.h"

class FightRoom;

class FightSendCommandTool {
 public:
  static void SendFightUseCommandMsg(std::uint32_t _commandType, std::uint32_t _fightPos, std::uint32_t _targetPos,
                                     std::uint32_t _param1, std::uint32_t _param2,
                                     const std::optional<pb::FightBallCommandParam>& _ballParam);
  static void UseBattleCommand(std::uint32_t _fightPos, std::uint32_t _skillIndex, std::uint32_t _targetPos);
  static void ChangePetCommand(std::uint32_t _fightPos, std::uint32_t _bagIndex);
  static void UseItemCommand(std::uint32_t _fightPos, std::uint32_t _itemId, std::uint32_t _targetPos,
                             std::uint32_t _skillIndex, const std::optional<pb::FightBallCommandParam>& _ballParam);
  static void RunAway();
  static void Surrender();
  // A battle this client cannot stage is given up with the command its kind allows: surrender
  // where a side may surrender, else running away. The room need not be the current one.
  static void GiveUp(const FightRoom* _room);
  // The replacement for a fainted pet at that battle position (106009).
  static void PetDeathChoose(std::uint32_t _fightPos, std::uint32_t _bagIndex);
  // Raised for every command and every replacement as it leaves (logs and tests listen).
  static Event<const pb::FightUseCommand&>& OnCommandSent();
  static Event<const pb::FightPetDeathChooseReq&>& OnDeathChooseSent();
};
