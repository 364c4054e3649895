#include "pet/manager/held_fight_powers.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "pet/math/pet_math.h"

HeldFightPowers::~HeldFightPowers() {
  if (view.entries == entries.data()) view = View{};
}

namespace {
// Odd multipliers with well-mixed bits for the second slot, tried until every record finds a place.
constexpr std::uint64_t kMultipliers[] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                          0xD6E8FEB86659FD93ull, 0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull,
                                          0x94D049BB133111EBull, 0xBF58476D1CE4E5B9ull};
}  // namespace

HeldFightPowers::Entry* HeldFightPowers::Probe(const pb::MsgPetInfo* _record) {
  if (entries.empty()) return nullptr;
  Entry& a = entries[First(_record, firstShift, mask)];
  if (a.record == _record) return &a;
  Entry& b = entries[Slot(_record, second, shift)];
  return b.record == _record ? &b : nullptr;
}

void HeldFightPowers::Drop(const pb::MsgPetInfo* _record) {
  Entry* e = Probe(_record);
  if (e == nullptr) return;
  e->value = kNotYet;
  missing = true;
  // Readers of a fresh view take every value as worked out: the next ask works this one out again.
  if (view.entries == entries.data()) view.changeStamp = kNever;
}

void HeldFightPowers::WorkOutMissing() {
  std::vector<const pb::MsgPetInfo*> records;
  std::vector<Entry*> at;
  for (Entry& e : entries) {
    if (e.record != nullptr && e.value == kNotYet) {
      records.push_back(e.record);
      at.push_back(&e);
    }
  }
  std::vector<std::uint32_t> powers(records.size());
  PetMath::GetPetFightPowers(records, powers);
  for (std::size_t k = 0; k < at.size(); ++k) at[k]->value = powers[k];
  missing = false;
}

unsigned HeldFightPowers::BestFirstShift(std::size_t _size) const {
  const std::uint64_t m = _size - 1;
  std::vector<std::uint8_t> taken(_size);
  unsigned best = 4;
  std::size_t bestDistinct = 0;
  // Records are at least 16-byte aligned and some hundred bytes apart: the useful shifts are few.
  for (unsigned s = 4; s <= 10; ++s) {
    std::fill(taken.begin(), taken.end(), std::uint8_t{0});
    std::size_t distinct = 0;
    for (const auto& pet : pinned) {
      std::uint8_t& t = taken[First(pet.get(), s, m)];
      distinct += t == 0;
      t = 1;
    }
    if (distinct > bestDistinct) {
      best = s;
      bestDistinct = distinct;
    }
  }
  return best;
}

bool HeldFightPowers::Place(std::size_t _size, unsigned _firstShift, std::uint64_t _second) {
  const unsigned bits = static_cast<unsigned>(std::countr_zero(_size));
  const unsigned s = 64 - bits;
  const std::uint64_t m = _size - 1;
  entries.assign(_size, Entry{});
  // Every record that can have its first slot takes it before any is displaced to its second.
  std::vector<const pb::MsgPetInfo*> rest;
  for (const auto& pet : pinned) {
    Entry& e = entries[First(pet.get(), _firstShift, m)];
    if (e.record == nullptr || e.record == pet.get()) {
      e = Entry{pet.get(), kNotYet};
    } else {
      rest.push_back(pet.get());
    }
  }
  for (const pb::MsgPetInfo* record : rest) {
    Entry moving{record, kNotYet};
    std::size_t slot = Slot(moving.record, _second, s);
    // Each record displaces the one in its slot to that one's other slot, a bounded number of times.
    for (std::size_t step = 0;; ++step) {
      if (entries[slot].record == nullptr || entries[slot].record == moving.record) {
        entries[slot] = moving;
        break;
      }
      if (step == 64) return false;
      std::swap(moving, entries[slot]);
      const std::size_t a = First(moving.record, _firstShift, m);
      slot = slot == a ? Slot(moving.record, _second, s) : a;
    }
  }
  mask = m;
  firstShift = _firstShift;
  second = _second;
  shift = s;
  return true;
}

void HeldFightPowers::Rebuild(const Dict& _team, const Dict& _bag) {
  const std::vector<Entry> old = std::move(entries);
  const std::uint64_t oldMask = mask;
  const unsigned oldFirstShift = firstShift;
  const std::uint64_t oldSecond = second;
  const unsigned oldShift = shift;
  const auto oldValue = [&](const pb::MsgPetInfo* record) {
    if (old.empty()) return kNotYet;
    const Entry& a = old[First(record, oldFirstShift, oldMask)];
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
  std::size_t size = std::bit_ceil(std::max<std::size_t>(16, pinned.size() * 4));
  constexpr std::size_t kTries = std::size(kMultipliers);
  unsigned best = BestFirstShift(size);
  for (std::size_t attempt = 0;; ++attempt) {
    const std::size_t k = attempt % kTries;
    if (attempt > 0 && k == 0) best = BestFirstShift(size *= 2);
    if (Place(size, best, kMultipliers[k])) break;
  }
  for (Entry& e : entries) {
    if (e.record != nullptr) e.value = oldValue(e.record);
  }
  missing = true;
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
    missing = true;
    tablesVersion = tables;
  }
  if (!tables) {
    view = View{};
    return false;
  }
  // The whole list is worked out at once: a sort asks for every held pet anyway. Not while a
  // script is in place, which is asked only for the records asked for (the view is then stale).
  const bool scripted = engine::script::HookRegistry::AnyFilled();
  if (missing && !scripted) WorkOutMissing();
  view = View{entries.data(), mask << 4, firstShift - 4, second, shift, missing || scripted ? kNever : newest};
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
