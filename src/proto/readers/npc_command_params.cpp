/*
 * Maps an NPC command type to its two parameters and builds the request from them.
 * NpcCommandParamsOf decides the values and also whether the command may be sent;
 * MakeNpcSelectCommandReq passes an empty result on.
 */
#include "proto/readers/npc_command_params.h"

#include "proto/npc.pb.h"

std::optional<NpcCommandParams> NpcCommandParamsOf(uint32_t _commandType, const NpcCommandSubject& _subject) {
  switch (_commandType) {
    case pb::eNCT_Fight:
      // A quest's fight target says so in param1 and names its target row in param2.
      return _subject.questTargetId != 0 ? NpcCommandParams{1, _subject.questTargetId} : NpcCommandParams{};
    // These three name a table row and ignore questTargetId: row 31 with target 4 gives {31, 0}.
    case pb::eNCT_GetEventItem:
    case pb::eNCT_ForceTalk:
    case pb::eNCT_GiveNpcItem:
      return NpcCommandParams{_subject.rowId, 0};
    // Sent with both parameters 0, which differs from nullopt, where no request is built.
    case pb::eNCT_JLNurse:
    case pb::eNCT_FightFieldPet:
    case pb::eNCT_Convey:
      return NpcCommandParams{};
    default:
      return std::nullopt;
  }
}

std::optional<pb::MsgNpcSelectCommandReq> MakeNpcSelectCommandReq(uint32_t _npcId, uint32_t _commandType,
                                                                  const NpcCommandSubject& _subject) {
  const std::optional<NpcCommandParams> params = NpcCommandParamsOf(_commandType, _subject);
  if (!params) return std::nullopt;
  pb::MsgNpcSelectCommandReq req;
  req.set_npcid(_npcId);
  req.set_commandtype(_commandType);
  req.set_param1(params->param1);
  req.set_param2(params->param2);
  return req;
}
