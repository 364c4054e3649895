#pragma once
// The fight power of each record the pet store holds, kept beside it: worked out for all of them
// at the first ask after a change (only the one asked for while a script is in place), and
// dropped when the store replaces, removes or changes the record in place, or when anything else
// the maths reads moves (PetMath::FightPowerTablesVersion). Lists sort by fight power pair by
// pair and would otherwise work out both pets' at every comparison. Main thread only.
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
  // No change ever has this stamp; the empty view's two entries name no record.
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  static const Entry kNone[2];
  // The entries by record address, as the readers see them: valid while no dictionary changed
  // since `changeStamp` (the store's own among them; filling or emptying a script slot moves it
  // too, and no view is made valid while one is filled), and then every entry's value is worked
  // out. Each record sits in one of its two slots (a power-of-two table at most a quarter full,
  // built again with another multiplier on the rare build that finds no place), so a lookup reads
  // at most two entries, with no probing loop. The first slot is the address's own bits, at the
  // shift that gives the most records a first slot of their own (records lie some hundred bytes
  // apart): a sort's comparison waits on the lookup, and a record in its first slot is found with
  // one shift and mask.
  struct View {
    const Entry* entries = kNone;
    // The first slot's byte offset: (address >> firstByteShift) & firstByteMask.
    std::uint64_t firstByteMask = 0;
    unsigned firstByteShift = 0;
    std::uint64_t second = 0;
    unsigned shift = 63;
    std::uint64_t changeStamp = kNever;
  };
  static View view;

  // Whether the view may be read now. Inline, as Lookup: sorts ask for both pets of every pair.
  static bool Fresh() {
    return view.changeStamp == engine::LastChangeStamp() && !engine::script::HookRegistry::AnyFilled();
  }
  // The entry in the record's first slot of the view, which may name another record.
  static const Entry& FirstEntry(const pb::MsgPetInfo* _record) {
    static_assert(sizeof(Entry) == 16);
    const View& v = view;
    const std::uintptr_t offset = (reinterpret_cast<std::uintptr_t>(_record) >> v.firstByteShift) & v.firstByteMask;
    return *reinterpret_cast<const Entry*>(reinterpret_cast<const char*>(v.entries) + offset);
  }
  // The record's entry in the view (stale or not: its entries stay readable); null for a record
  // the store does not hold.
  static const Entry* Lookup(const pb::MsgPetInfo* _record) {
    const View& v = view;
    const Entry* a = &FirstEntry(_record);
    const Entry* b = &v.entries[Slot(_record, v.second, v.shift)];
    const Entry* found = a->record == _record ? a : b;
    return found->record == _record ? found : nullptr;
  }
  // The record's kept value in the view, kNotYet when it has none or the store does not hold it.
  static std::int64_t LookupValue(const pb::MsgPetInfo* _record) {
    const Entry* e = Lookup(_record);
    return e != nullptr ? e->value : kNotYet;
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
  // The first slot: the address's bits above the shift.
  static std::size_t First(const pb::MsgPetInfo* _record, unsigned _shift, std::uint64_t _mask) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(_record) >> _shift) & _mask);
  }
  // The second slot under a multiplier: the top bits of the address (its 16-byte alignment shifted
  // out) times an odd constant; the empty view's shift of 63 reads one of its two entries.
  static std::size_t Slot(const pb::MsgPetInfo* _record, std::uint64_t _multiplier, unsigned _shift) {
    return static_cast<std::size_t>(((reinterpret_cast<std::uintptr_t>(_record) >> 4) * _multiplier) >> _shift);
  }
  Entry* Probe(const pb::MsgPetInfo* _record);
  // Whether the entries may be read for the tables and dictionaries as they are now.
  bool Match(const Dict& _team, const Dict& _bag);
  void Rebuild(const Dict& _team, const Dict& _bag);
  void WorkOutMissing();

  // Places every pinned record in one of its two slots, its first where it can; false when a
  // cycle leaves one out.
  bool Place(std::size_t _size, unsigned _firstShift, std::uint64_t _second);
  // The first slot's shift that gives the most pinned records a first slot of their own.
  unsigned BestFirstShift(std::size_t _size) const;

  std::vector<Entry> entries;
  std::uint64_t mask = 0;
  unsigned firstShift = 4;
  std::uint64_t second = 0;
  unsigned shift = 63;
  // The records the entries name, so that no address among them is given to another record
  // before the next rebuild.
  std::vector<std::shared_ptr<pb::MsgPetInfo>> pinned;
  std::uint64_t teamStamp = 0;
  std::uint64_t bagStamp = 0;
  bool built = false;
  // Whether some entry's value is not worked out yet.
  bool missing = true;
  std::optional<std::uint64_t> tablesVersion;
};

inline const HeldFightPowers::Entry HeldFightPowers::kNone[2]{};
inline HeldFightPowers::View HeldFightPowers::view{};
