/*
 * Packs each player choice into a protobuf message, sends it through NetMgr and then raises an
 * event with the same message. Ordinary commands share one path that requires a fight room and
 * clears the pending selection; giving up skips that path, and the choice after a pet's death has
 * its own message.
 */
#include "battle/command/fight_send_command_tool.h"

#include "battle/define/fight_define.h"
#include "battle/manager/fight_mgr.h"
#include "battle/tools/fight_tool.h"
#include "net/manager/net_mgr.h"

namespace {

constexpr std::uint32_t Type(eFightCommandType _type) { return static_cast<std::uint32_t>(_type); }

// Does not look for a room itself, so callers that need one must check first.
void Send(std::uint32_t _commandType, std::uint32_t _fightPos, std::uint32_t _targetPos, std::uint32_t _param1,
          std::uint32_t _param2, const std::optional<pb::FightBallCommandParam>& _ballParam) {
  pb::FightUseCommand use;
  pb::FightCommand& c = *use.mutable_command();
  c.set_commandtype(_commandType);
  c.set_fightposindex(_fightPos);
  c.set_targetfightposindex(_targetPos);
  c.set_param1(_param1);
  c.set_param2(_param2);
  c.set_param3(0);
  // Left unset when there is no ball data, rather than sent as an empty message.
  if (_ballParam) *c.mutable_ballparam() = *_ballParam;
  NetMgr::Instance().SendMsg(MSG_FIGHT_USE_COMMAND, use);
  // The message is a local passed by reference, so a listener that needs it later must copy it.
  FightSendCommandTool::OnCommandSent().Invoke(use);
}

}  // namespace

void FightSendCommandTool::SendFightUseCommandMsg(std::uint32_t _commandType, std::uint32_t _fightPos,
                                                  std::uint32_t _targetPos, std::uint32_t _param1, std::uint32_t _param2,
                                                  const std::optional<pb::FightBallCommandParam>& _ballParam) {
  // Returning before the clear keeps the selection when nothing is sent.
  if (FightMgr::Instance().GetFightRoom() == nullptr) return;
  // The selection is spent once a command leaves.
  FightMgr::Instance().ClearReadyUseCommand();
  Send(_commandType, _fightPos, _targetPos, _param1, _param2, _ballParam);
}

void FightSendCommandTool::UseBattleCommand(std::uint32_t _fightPos, std::uint32_t _skillIndex, std::uint32_t _targetPos) {
  // The target moves ahead of the skill here: arguments (1, 2, 3) send position 1, target 3 and
  // param1 = 2.
  SendFightUseCommandMsg(Type(eFightCommandType::eFCT_Battle), _fightPos, _targetPos, _skillIndex, 0, std::nullopt);
}

void FightSendCommandTool::ChangePetCommand(std::uint32_t _fightPos, std::uint32_t _bagIndex) {
  SendFightUseCommandMsg(Type(eFightCommandType::eFCT_ChangeMonster), _fightPos, 0, _bagIndex, 0, std::nullopt);
}

void FightSendCommandTool::UseItemCommand(std::uint32_t _fightPos, std::uint32_t _itemId, std::uint32_t _targetPos,
                                          std::uint32_t _skillIndex,
                                          const std::optional<pb::FightBallCommandParam>& _ballParam) {
  // The item id travels in param1 and the skill index in param2, unlike a battle command, whose
  // skill is in param1.
  SendFightUseCommandMsg(Type(eFightCommandType::eFCT_UseThings), _fightPos, _targetPos, _itemId, _skillIndex, _ballParam);
}

void FightSendCommandTool::RunAway() {
  SendFightUseCommandMsg(Type(eFightCommandType::eFCT_RunAway), 1, 1, 0, 0, std::nullopt);
}

void FightSendCommandTool::Surrender() {
  SendFightUseCommandMsg(Type(eFightCommandType::eFCT_Surrender), 1, 1, 0, 0, std::nullopt);
}

void FightSendCommandTool::GiveUp(const FightRoom* _room) {
  if (_room == nullptr) return;
  const eFightCommandType type = FightTool::IsCanSurrender(_room) ? eFightCommandType::eFCT_Surrender : eFightCommandType::eFCT_RunAway;
  // Calls Send directly because the given room may not be the current one; the pending selection
  // is therefore untouched.
  Send(Type(type), 1, 1, 0, 0, std::nullopt);
}

void FightSendCommandTool::PetDeathChoose(std::uint32_t _fightPos, std::uint32_t _bagIndex) {
  if (FightMgr::Instance().GetFightRoom() == nullptr) return;
  pb::FightPetDeathChooseReq req;
  req.mutable_posmap()->set_fightpos(_fightPos);
  req.mutable_posmap()->set_bagpos(_bagIndex);
  NetMgr::Instance().SendMsg(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, req);
  OnDeathChooseSent().Invoke(req);
}

Event<const pb::FightUseCommand&>& FightSendCommandTool::OnCommandSent() {
  // Created on first use and shared by every caller, so listeners can subscribe before any command
  // is sent.
  static Event<const pb::FightUseCommand&> event;
  return event;
}

Event<const pb::FightPetDeathChooseReq&>& FightSendCommandTool::OnDeathChooseSent() {
  static Event<const pb::FightPetDeathChooseReq&> event;
  return event;
}
