#pragma once
// The checks a pet-growth request passes before it goes out: star-up with material pets, degree
// items and degree rises, degree-item composition, nature draws, intimacy locks and the one-key
// training count. Each says whether to send and, when not, which hint to show; a check that fails
// silently leaves the hint empty. The screens that send the requests call these.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/services/pet_can_delete_check.h"

namespace pb {
class MsgPetInfo;
}
class PetUpStarLvConfig;
class PetAdvancedConfig;
class PetAdvancedCompositeConfig;
class PetEvolutionConfig;

struct PetSendCheck {
  bool send = false;
  std::string hint;               // message key; empty: nothing is shown
  std::vector<std::string> args;  // what fills the hint's places, in order

  static PetSendCheck Send() { return {true, {}, {}}; }
  static PetSendCheck Silent() { return {}; }
  static PetSendCheck Refuse(std::string _hint, std::vector<std::string> _args = {}) {
    return {false, std::move(_hint), std::move(_args)};
  }
};

// What the player holds, as the senders see it.
struct PetGrowthPurse {
  std::function<std::uint64_t(std::uint32_t _itemId)> itemCount;
  std::uint64_t gold = 0;

  std::uint64_t Count(std::uint32_t _itemId) const { return itemCount ? itemCount(_itemId) : 0; }
};

class PetGrowthRules {
 public:
  // Above this star a pet is not reinforced.
  static constexpr std::uint32_t kReinforceTopStar = 29;
  // At most this many of the six intimacy values are locked at once.
  static constexpr std::size_t kIntimacyLockLimit = 5;

  using DeleteCheck = std::function<ePetCanDeleteType(std::uint64_t _petId)>;

  // Star-up from the reinforce tab. _nextRow is the star table's row for the next star (null when
  // there is none); the materials are the slots' pets in slot order. Without _canDelete the pet
  // store's deletion check decides.
  static PetSendCheck CheckReinforce(const pb::MsgPetInfo& _pet, const PetUpStarLvConfig* _nextRow,
                                     const std::vector<const pb::MsgPetInfo*>& _materials,
                                     const PetGrowthPurse& _purse, const DeleteCheck& _canDelete = nullptr);
  // _row is the degree row of the pet's current degree (null when there is none).
  static PetSendCheck CheckDegreeQuickWear(const pb::MsgPetInfo& _pet, const PetAdvancedConfig* _row,
                                           const PetGrowthPurse& _purse);
  static PetSendCheck CheckDegreeUp(const pb::MsgPetInfo& _pet, const PetAdvancedConfig* _row,
                                    const PetGrowthPurse& _purse);
  static PetSendCheck CheckDegreeCompose(const PetAdvancedCompositeConfig* _row, const PetGrowthPurse& _purse);
  // A nature draw: use type 1 pays with _natureItemId, 2 with _rankGold and the chosen material
  // pet. A refusal for a missing material pet is the cue to open the pet picker.
  static PetSendCheck CheckNatureDraw(std::uint32_t _useType, std::uint32_t _natureItemId, std::uint64_t _rankGold,
                                      bool _hasMaterialPet, const PetGrowthPurse& _purse);
  // Unlocking always goes out; a lock is refused once the limit is locked.
  static PetSendCheck CheckIntimacyLock(const pb::MsgPetInfo& _pet, bool _isLock);
  // The conditions of one evolution row, the same on the client's evolve button and on the server:
  // level, friendship, the target species' row (_targetKnown), the materials held and the hour
  // (0 to 23, in the server's time zone) inside "DayTime" ("-1" is always; "start-end", wrapping
  // midnight when start is later). A refusal names the hint the button shows.
  static PetSendCheck CheckEvolution(const pb::MsgPetInfo& _pet, const PetEvolutionConfig& _row, const PetGrowthPurse& _purse,
                                     std::int32_t _hour, bool _targetKnown);
  // The hour window of "DayTime"; a window whose start equals its end never holds.
  static bool IsHourInWindow(std::int32_t _start, std::int32_t _end, std::int32_t _hour);
  // One-key training: how many of the first owned item cover the current level's missing
  // experience (rounded up), never more than owned and at least one; an item worth no experience
  // is sent one at a time.
  static std::uint32_t OneKeyTrainUseNumber(std::uint64_t _owned, std::uint32_t _neededExp, std::uint32_t _currentExp,
                                            std::uint32_t _itemExp);
};
