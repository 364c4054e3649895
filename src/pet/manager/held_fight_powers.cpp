#include "pet/manager/held_fight_powers.h"

#include <algorithm>
#include <bit>

#include "pet/math/pet_math.h"

HeldFightPowers::~HeldFightPowers() {
  if (view.entries == entries.data()) view = View{};
}

HeldFightPowers::Entry* HeldFightPowers::Probe(const pb::MsgPetInfo* _record) {
  if (entries.empty()) return nullptr;
  const std::size_t mask = entries.size() - 1;
  for (std::size_t i = Slot(_record, mask);; i = (i + 1) & mask) {
    Entry& e = entries[i];
    if (e.record == _record) return &e;
    if (e.record == nullptr) return nullptr;
  }
}

void HeldFightPowers::Drop(const pb::MsgPetInfo* _record) {
  if (Entry* e = Probe(_record)) e->value = kNotYet;
}

void HeldFightPowers::Rebuild(const Dict& _team, const Dict& _bag) {
  const std::vector<Entry> old = std::move(entries);
  const std::size_t oldMask = old.empty() ? 0 : old.size() - 1;
  const auto oldValue = [&](const pb::MsgPetInfo* record) {
    if (old.empty()) return kNotYet;
    for (std::size_t i = Slot(record, oldMask);; i = (i + 1) & oldMask) {
      if (old[i].record == record) return old[i].value;
      if (old[i].record == nullptr) return kNotYet;
    }
  };
  std::vector<std::shared_ptr<pb::MsgPetInfo>> held;
  held.reserve(_team.Count() + _bag.Count());
  for (const auto& [pos, pet] : _team) {
    if (pet) held.push_back(pet);
  }
  for (const auto& [pos, pet] : _bag) {
    if (pet) held.push_back(pet);
  }
  entries.assign(std::bit_ceil(std::max<std::size_t>(16, held.size() * 4)), Entry{});
  const std::size_t mask = entries.size() - 1;
  for (const auto& pet : held) {
    std::size_t i = Slot(pet.get(), mask);
    while (entries[i].record != nullptr && entries[i].record != pet.get()) i = (i + 1) & mask;
    // A pinned record keeps its address, so a value found under it is this record's own.
    entries[i] = {pet.get(), oldValue(pet.get())};
  }
  pinned = std::move(held);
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
  view = View{entries.data(), entries.size() - 1, newest};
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
