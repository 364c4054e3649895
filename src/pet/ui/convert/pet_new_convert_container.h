#pragma once
// One left-hand panel of the pet conversion screen: which pets it lists, which it greys, which it
// lets the player choose (with the refusal's hint), and its own display of the choice. The screen
// owns both panels and the selection they read. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}
namespace pb {
class MsgPetInfo;
}
class PetConfig;

class IPetNewConvertContainer {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  IPetNewConvertContainer(engine::GameObject* _parentGO, const std::vector<std::uint64_t>& _selected)
      : parentGO(_parentGO), selectedPetObjIds(_selected) {}
  virtual ~IPetNewConvertContainer() = default;
  IPetNewConvertContainer(const IPetNewConvertContainer&) = delete;
  IPetNewConvertContainer& operator=(const IPetNewConvertContainer&) = delete;

  bool Visible() const;
  void Visible(bool _visible);
  virtual bool Fliter(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const = 0;
  virtual bool IsForbid(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const = 0;
  // False, after showing the first refusal's hint, when the pet may not be chosen.
  virtual bool IsCanAdd(const pb::MsgPetInfo& _petInfo) const = 0;
  virtual void Refresh(bool _reposition) = 0;
  virtual void Clear() = 0;

  // Used today and the day's maximum of item rank 1 to 5 (0 outside it).
  static std::uint32_t GetTodayConvertedValue(std::int32_t _rank);
  static std::uint32_t GetDayMaxConvertValue(std::int32_t _rank);
  // The hint of the message, formatted with the pet's display name when one is given.
  static void Hint(const std::string& _msgKey, const pb::MsgPetInfo* _namedPet);
  // Hint, then false.
  static bool Refuse(const std::string& _msgKey, const pb::MsgPetInfo* _namedPet) {
    Hint(_msgKey, _namedPet);
    return false;
  }
  // The deletion check's refusal as the "CantConvertPet{n}" hint; true when there is one.
  static bool RefuseByDeleteCheck(const pb::MsgPetInfo& _petInfo);

 protected:
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

  engine::ObjectRef<engine::GameObject> parentGO;
  const std::vector<std::uint64_t>& selectedPetObjIds;
};
