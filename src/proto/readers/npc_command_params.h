#pragma once
// The parameters an NPC command carries, by command type, in one place for the NPC manager.
#include <cstdint>
#include <optional>

namespace pb {
class MsgNpcSelectCommandReq;
}

struct NpcCommandSubject {
  // The trigger row (event item, forced talk) or the item row (given item) the command names.
  uint32_t rowId = 0;
  // The quest target row of a quest's fight target; 0 for a fight that is no quest's.
  uint32_t questTargetId = 0;
};

struct NpcCommandParams {
  uint32_t param1 = 0;
  uint32_t param2 = 0;
  bool operator==(const NpcCommandParams&) const = default;
};

// None for eNCT_None and for values outside the command table: such commands are not sent.
std::optional<NpcCommandParams> NpcCommandParamsOf(uint32_t _commandType, const NpcCommandSubject& _subject);
// The request for an NPC object id, or none when the command is not sent.
std::optional<pb::MsgNpcSelectCommandReq> MakeNpcSelectCommandReq(uint32_t _npcId, uint32_t _commandType,
                                                                  const NpcCommandSubject& _subject);
