#pragma once
// The fight power of each record the pet store holds, kept beside it: worked out at its first ask
// and dropped when the store replaces, removes or changes the record in place, or when anything
// else the maths reads moves (PetMath::FightPowerTablesVersion). Lists sort by fight power pair
// by pair and would otherwise work out both pets' at every comparison. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/slot_dictionary.h"
#include "engine/script/hook_slot.h"
#include "proto/pet.pb.h"

class HeldFightPowers {
 public:
  static constexpr std::int64_t kNotYet = -1;
  struct Entry {
    const pb::MsgPetInfo* record = nullptr;
    std::int64_t value = kNotYet;
  };
  // No change ever has this stamp; the empty view's one entry names no record.
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  static const Entry kNone[1];
  // The entries by record address (open addressing, a power-of-two size at most a quarter full),
  // as the readers see them: valid while no dictionary changed since `changeStamp` (the store's
  // own among them) and no script fills any slot. Cleared with their owner.
  struct View {
    const Entry* entries = kNone;
    std::size_t mask = 0;
    std::uint64_t changeStamp = kNever;
  };
  static View view;

  // Whether the view may be read now. Inline, as Lookup: sorts ask for both pets of every pair.
  static bool Fresh() {
    return view.changeStamp == engine::LastChangeStamp() && !engine::script::HookRegistry::AnyFilled();
  }
  // The record's entry in a fresh view; null for a record the store does not hold.
  static const Entry* Lookup(const pb::MsgPetInfo* _record) {
    const View& v = view;
    for (std::size_t i = Slot(_record, v.mask);; i = (i + 1) & v.mask) {
      const Entry& e = v.entries[i];
      if (e.record == _record) [[likely]] {
        return &e;
      }
      if (e.record == nullptr) return nullptr;
    }
  }

  HeldFightPowers() = default;
  HeldFightPowers(const HeldFightPowers&) = delete;
  HeldFightPowers& operator=(const HeldFightPowers&) = delete;
  ~HeldFightPowers();

  // The kept fight power of a record of the two dictionaries (worked out now if not yet), or none
  // for a record they do not hold. Rebuilds the entries when either dictionary changed and drops
  // every value when the tables did; the view then reads them until the next change.
  std::optional<std::uint32_t> Of(const pb::MsgPetInfo& _record, const engine::SlotDictionary<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>& _team,
                                  const engine::SlotDictionary<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>& _bag);
  // The store changed the record in place: its value is worked out again at the next ask.
  void Drop(const pb::MsgPetInfo* _record);

 private:
  using Dict = engine::SlotDictionary<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>;
  static std::size_t Slot(const pb::MsgPetInfo* _record, std::size_t _mask) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(_record) >> 4) * 0x9E3779B97F4A7C15ull >> 40) & _mask;
  }
  Entry* Probe(const pb::MsgPetInfo* _record);
  // Whether the entries may be read for the tables and dictionaries as they are now.
  bool Match(const Dict& _team, const Dict& _bag);
  void Rebuild(const Dict& _team, const Dict& _bag);

  std::vector<Entry> entries;
  // The records the entries name, so that no address among them is given to another record
  // before the next rebuild.
  std::vector<std::shared_ptr<pb::MsgPetInfo>> pinned;
  std::uint64_t teamStamp = 0;
  std::uint64_t bagStamp = 0;
  bool built = false;
  std::optional<std::uint64_t> tablesVersion;
};

inline const HeldFightPowers::Entry HeldFightPowers::kNone[1]{};
inline HeldFightPowers::View HeldFightPowers::view{};
