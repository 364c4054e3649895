#include "pet/manager/held_fight_powers.h"

#include <algorithm>
#include <bit>

#include "pet/math/pet_math.h"

HeldFightPowers::~HeldFightPowers() {
  if (view.entries == entries.data()) view = View{};
}

namespace {
// Odd multipliers with well-mixed bits, tried in pairs until every record finds a place.
constexpr std::uint64_t kMultipliers[] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                          0xD6E8FEB86659FD93ull, 0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull,
                                          0x94D049BB133111EBull, 0xBF58476D1CE4E5B9ull};
}  // namespace

HeldFightPowers::Entry* HeldFightPowers::Probe(const pb::MsgPetInfo* _record) {
  if (entries.empty()) return nullptr;
  Entry& a = entries[Slot(_record, first, shift)];
  if (a.record == _record) return &a;
  Entry& b = entries[Slot(_record, second, shift)];
  return b.record == _record ? &b : nullptr;
}

void HeldFightPowers::Drop(const pb::MsgPetInfo* _record) {
  if (Entry* e = Probe(_record)) e->value = kNotYet;
}

bool HeldFightPowers::Place(std::size_t _size, std::uint64_t _first, std::uint64_t _second) {
  const unsigned bits = static_cast<unsigned>(std::countr_zero(_size));
  const unsigned s = 64 - bits;
  entries.assign(_size, Entry{});
  for (const auto& pet : pinned) {
    Entry moving{pet.get(), kNotYet};
    std::size_t slot = Slot(moving.record, _first, s);
    // Each record displaces the one in its slot to that one's other slot, a bounded number of times.
    for (std::size_t step = 0;; ++step) {
      if (entries[slot].record == nullptr || entries[slot].record == moving.record) {
        entries[slot] = moving;
        break;
      }
      if (step == 64) return false;
      std::swap(moving, entries[slot]);
      const std::size_t a = Slot(moving.record, _first, s);
      slot = slot == a ? Slot(moving.record, _second, s) : a;
    }
  }
  first = _first;
  second = _second;
  shift = s;
  return true;
}

void HeldFightPowers::Rebuild(const Dict& _team, const Dict& _bag) {
  const std::vector<Entry> old = std::move(entries);
  const std::uint64_t oldFirst = first;
  const std::uint64_t oldSecond = second;
  const unsigned oldShift = shift;
  const auto oldValue = [&](const pb::MsgPetInfo* record) {
    if (old.empty()) return kNotYet;
    const Entry& a = old[Slot(record, oldFirst, oldShift)];
    if (a.record == record) return a.value;
    const Entry& b = old[Slot(record, oldSecond, oldShift)];
    return b.record == record ? b.value : kNotYet;
  };
  std::vector<std::shared_ptr<pb::MsgPetInfo>> held;
  held.reserve(_team.Count() + _bag.Count());
  for (const auto& [pos, pet] : _team) {
    if (pet) held.push_back(pet);
  }
  for (const auto& [pos, pet] : _bag) {
    if (pet) held.push_back(pet);
  }
  // The old pins are kept until the values are carried over: a record let go now could give its
  // address to a new one, whose slot would then read the old record's value.
  std::vector<std::shared_ptr<pb::MsgPetInfo>> oldPinned = std::move(pinned);
  pinned = std::move(held);
  std::size_t size = std::bit_ceil(std::max<std::size_t>(16, pinned.size() * 2));
  for (std::size_t attempt = 0;; ++attempt) {
    const std::size_t pair = attempt % 4;
    if (attempt > 0 && pair == 0) size *= 2;
    if (Place(size, kMultipliers[pair * 2], kMultipliers[pair * 2 + 1])) break;
  }
  for (Entry& e : entries) {
    if (e.record != nullptr) e.value = oldValue(e.record);
  }
  teamStamp = _team.Changes();
  bagStamp = _bag.Changes();
  built = true;
}

bool HeldFightPowers::Match(const Dict& _team, const Dict& _bag) {
  // Read before the checks: a change after it moves the newest stamp past it.
  const std::uint64_t newest = engine::LastChangeStamp();
  const std::optional<std::uint64_t> tables = PetMath::FightPowerTablesVersion();
  if (!built || _team.Changes() != teamStamp || _bag.Changes() != bagStamp) Rebuild(_team, _bag);
  if (tables != tablesVersion) {
    for (Entry& e : entries) e.value = kNotYet;
    tablesVersion = tables;
  }
  if (!tables) {
    view = View{};
    return false;
  }
  view = View{entries.data(), first, second, shift, newest};
  return true;
}

std::optional<std::uint32_t> HeldFightPowers::Of(const pb::MsgPetInfo& _record, const Dict& _team, const Dict& _bag) {
  const bool keep = Match(_team, _bag);
  Entry* e = Probe(&_record);
  if (e == nullptr) return std::nullopt;
  if (!keep) return PetMath::GetPetFightPower(&_record);
  if (e->value == kNotYet) e->value = PetMath::GetPetFightPower(&_record);
  return static_cast<std::uint32_t>(e->value);
}
