#pragma once
// What the pet store and the pet maths need of subsystems that are built beside or above them: the
// rune bonus and the rune save (runes), the rebuilt extra values (pet growth, which also carries
// the guild science level as an extra attribute system), and the player (level, follow pet, the map
// dex reward). Each port is installed by the modules layer; unset, it answers as if its subsystem
// had nothing to add. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <google/protobuf/repeated_ptr_field.h>

#include "config/tables/pet_config.h"
#include "core/loop/singleton.h"

namespace pb {
class MsgPetInfo;
class MsgRuneDataInfo;
}  // namespace pb
namespace engine {
struct Vector3;
}
enum class eItemType : int32_t;
enum class eFunctionTokenType : int32_t;

class IPetRunePort {
 public:
  virtual ~IPetRunePort() = default;
  // The rune bonus of one value type for a base value and the runes a pet wears.
  virtual std::uint32_t AddPetAttrValue(ePetValueType _ePVT, std::uint32_t _baseValue,
                                        const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) = 0;
  // Marks a rune as known and seen, so that it is not shown as new.
  virtual void AddOrRead(const std::string& _runeId) = 0;
  // A stamp that changes whenever anything the bonus reads besides the runes it is given changes;
  // none when the port cannot tell, and fight powers with runes are then worked out on every call.
  virtual std::optional<std::uint64_t> Changes() const { return std::nullopt; }
};

class IPetExtraValuePort {
 public:
  virtual ~IPetExtraValuePort() = default;
  // Clears and refills the record's petExtraVal and petExtraAttrSystem from the client's sources.
  virtual void FillPetExtraVal(pb::MsgPetInfo& _petInfo) = 0;
};

class IPetPlayerPort {
 public:
  virtual ~IPetPlayerPort() = default;
  // The local player's level; 0 before the player is known.
  virtual std::uint32_t GetLevel() = 0;
  // Makes the player object's follow pet again; false when there is no player object.
  virtual bool CreateFollowPet() = 0;
  // Whether any world map has a pet-dex reward to collect.
  virtual bool IsHaveMapPetDexReward() = 0;
};

// What the can-do checks read of the player's holdings: the bag and the currencies.
class IPetHoldingsPort {
 public:
  virtual ~IPetHoldingsPort() = default;
  virtual std::uint32_t GetItemNumber(std::uint32_t _itemId) = 0;
  // Whether some held item's table row is of that type.
  virtual bool IsContainItemType(eItemType _type) = 0;
  virtual std::uint64_t GetGold() = 0;
  virtual std::uint64_t GetDiamond() = 0;
};

class IPetFunctionPort {
 public:
  virtual ~IPetFunctionPort() = default;
  // Whether the function is unlocked for the player.
  virtual bool IsFunctionOpen(eFunctionTokenType _type) = 0;
};

class IPetDegreePort {
 public:
  virtual ~IPetDegreePort() = default;
  // Whether the pet can wear a degree item or raise its degree now.
  virtual bool IsCanDegree(const pb::MsgPetInfo& _petInfo) = 0;
};

class IPetHintPort {
 public:
  virtual ~IPetHintPort() = default;
  // A floating hint line, moved by the offset when one is given.
  virtual void ShowHint(const std::string& _text, const engine::Vector3* _offset) = 0;
};

// Unset, the holdings read as empty, every function as locked, no degree step as possible, and
// hints are not shown.
class PetPorts : public Singleton<PetPorts> {
 public:
  std::shared_ptr<IPetRunePort> rune;
  std::shared_ptr<IPetExtraValuePort> extraValue;
  std::shared_ptr<IPetPlayerPort> player;
  std::shared_ptr<IPetHoldingsPort> holdings;
  std::shared_ptr<IPetFunctionPort> functions;
  std::shared_ptr<IPetDegreePort> degree;
  std::shared_ptr<IPetHintPort> hints;
};
