#pragma once
// A veto on deleting an NPC: the NPC manager deletes one only when every checker agrees.
#include <cstdint>

class ICheckDeleteNpc {
 public:
  virtual ~ICheckDeleteNpc() = default;
  virtual bool IsCanDelete(std::uint32_t _npcId) = 0;
};
