#pragma once
// The per-use policy of the common pet selection screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/pet.pb.h"

namespace engine {
class GameObject;
}

class ICommonPetSelector {
 public:
  virtual ~ICommonPetSelector() = default;
  virtual std::optional<std::string> GetParentGOName() = 0;
  virtual void InitContainer(engine::GameObject* _parentGO) = 0;
  virtual void RefreshContainer(const std::vector<std::uint64_t>& _petIds, bool _isReposition) = 0;
  virtual bool Fliter(const pb::MsgPetInfo& _petInfo) = 0;
  virtual bool IsForbid(const pb::MsgPetInfo& _petInfo) = 0;
  // Both get the screen's selection itself, to add or remove ids in; true asks for a redraw.
  virtual bool OnAdd(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) = 0;
  virtual bool OnRemove(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) = 0;
  virtual void Clear() = 0;
  virtual void OnPreOpen() = 0;
  virtual void OnPreClose() = 0;
};
