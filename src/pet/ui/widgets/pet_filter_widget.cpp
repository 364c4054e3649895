#include "pet/ui/widgets/pet_filter_widget.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <optional>
#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/ui/ui_grid.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_myth_tool.h"
#include "pet/ui/pet_attr_classify_ui.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

using Order = ePetFilterWidgetSortOrder;

constexpr std::array<const char*, PetFilterWidget::kSortTypeCount> kSortLabelKeys = {
    "PetFilterWidget_2", "PetRarity3", "PetFilterWidget_4", "PetFilterWidget_5", "Achievement_Tab_35"};

template <class T>
std::int32_t Cmp(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

const PetConfig* LookUpSpecies(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

// The rank order as one number per species: rank × 2, plus 1 for a myth among the orange ranks; 0
// without a species row, below every rank. Kept per species id while neither the species nor the
// myth table changed (lists compare it pair by pair), looked up afresh while a script replaces
// the species lookup.
std::int64_t RankValueOfRow(const PetConfig* species) {
  const std::int64_t rank = species != nullptr ? static_cast<std::int64_t>(species->Rank) : 0;
  const bool myth = rank == static_cast<std::int64_t>(ePetRank::ePR_Orange) && PetMythTool::IsMyth(species);
  return rank * 2 + (myth ? 1 : 0);
}

class RankValues {
 public:
  // The values of the tables as they are now; null while a script replaces the species lookup.
  static RankValues* Current() {
    if (HOTFIX_SLOT_(PetConfigMgr, "__Hotfix_GetConfig").target != nullptr) [[unlikely]] {
      return nullptr;
    }
    RankValues& kept = Kept();
    // Read before the tables: a change after it moves the newest stamp past it.
    const std::uint64_t newest = engine::LastChangeStamp();
    // The stamps alone tell a table refilled or made anew: no two changes share one (an empty
    // table's 0 gives the same values as any other empty table).
    const auto& species = PetConfigMgr::Instance().config;
    const auto& myths = PetMythConfigMgr::Instance().config;
    if (kept.speciesStamp != species.Changes() || kept.mythStamp != myths.Changes() || kept.speciesTable != &species ||
        kept.values.empty()) [[unlikely]] {
      kept.speciesStamp = species.Changes();
      kept.mythStamp = myths.Changes();
      kept.speciesTable = &species;
      kept.values.assign(kKept, kNotYet);
      kept.rows.assign(kKept, nullptr);
      if (!kept.dropRecorded) {
        // The tables' owners go in a reset, and tables made anew move no stamp: the views go first.
        kept.dropRecorded = true;
        engine::InstanceRegistry::Record([] {
          PetFilterWidget::rankValueView = {};
          PetFilterWidget::speciesRowView = {};
          Kept() = RankValues{};
        });
      }
    }
    // Unchanged tables since the newest stamp: the views read in place until any dictionary changes.
    PetFilterWidget::rankValueView = {kept.values.data(), newest};
    PetFilterWidget::speciesRowView = {kept.rows.data(), newest};
    return &kept;
  }

  // The species row as GetConfig gives it. The table's entry is kept, not the row: an entry stays
  // in its place until the stamp moves, and a row put in its place through a reference is read.
  const PetConfig* Row(const pb::MsgPetInfo& pet) {
    const std::uint32_t id = pet.petcfgid();
    if (id >= kKept) [[unlikely]] {
      return LookUpSpecies(pet);
    }
    const std::shared_ptr<PetConfig>*& row = rows[id];
    if (row == nullptr) [[unlikely]] {
      row = speciesTable->Find(static_cast<std::int32_t>(id));
      if (row == nullptr) row = &kNoRow;
    }
    return row->get();
  }

  std::int64_t Of(const pb::MsgPetInfo& pet) {
    const std::uint32_t id = pet.petcfgid();
    if (id >= kKept) [[unlikely]] {
      return RankValueOfRow(LookUpSpecies(pet));
    }
    std::int64_t& value = values[id];
    if (value == kNotYet) [[unlikely]] {
      value = RankValueOfRow(Row(pet));
    }
    return value;
  }

 private:
  static constexpr std::uint32_t kKept = PetFilterWidget::RankValueView::kIds;
  static constexpr std::int64_t kNotYet = PetFilterWidget::RankValueView::kNotYet;

  static RankValues& Kept() { return kept; }
  static RankValues kept;

  inline static const std::shared_ptr<PetConfig> kNoRow;

  std::uint64_t speciesStamp = 0;
  std::uint64_t mythStamp = 0;
  const ConfigTable<std::int32_t, PetConfig>* speciesTable = nullptr;
  std::vector<std::int64_t> values;                      // by species id
  std::vector<const std::shared_ptr<PetConfig>*> rows;  // by species id; null where not yet looked up
  bool dropRecorded = false;                             // the reset's clearing of the views is recorded
};

RankValues RankValues::kept;

std::int64_t RankValue(const pb::MsgPetInfo& pet) {
  RankValues* values = RankValues::Current();
  return values != nullptr ? values->Of(pet) : RankValueOfRow(LookUpSpecies(pet));
}

// Lists filter every record by its species row: the row is found through the kept entries while
// no script replaces the lookup.
const PetConfig* Species(const pb::MsgPetInfo& pet) {
  RankValues* kept = RankValues::Current();
  return kept != nullptr ? kept->Row(pet) : LookUpSpecies(pet);
}

// The fight power the store keeps beside a record it holds, else worked out from the record.
std::uint32_t FightPowerOf(const pb::MsgPetInfo& pet) {
  if (HeldFightPowers::Fresh()) {
    const HeldFightPowers::Entry* kept = HeldFightPowers::Lookup(&pet);
    if (kept == nullptr) return PetMath::GetPetFightPower(&pet);
    if (kept->value >= 0) return static_cast<std::uint32_t>(kept->value);
  }
  if (PetMgr::HasInstance()) {
    if (const std::optional<std::uint32_t> held = PetMgr::Instance().HeldFightPower(pet)) return *held;
  }
  return PetMath::GetPetFightPower(&pet);
}

// The first comparison of Compare as one number per pet: equal numbers compare equal there.
std::int64_t SortValue(std::int32_t sortType, const pb::MsgPetInfo& pet) {
  switch (sortType) {
    case 1: return pet.level();
    case 2: return RankValue(pet);
    case 3: return pet.star();
    case 4: return pet.degree();
    case 5: return FightPowerOf(pet);
    default: return 0;
  }
}

// One entry of a list to order: unranked entries go first in their given order, ranked ones by
// (value, id), both descending with desc, equal ones in their given order.
struct PackEntry {
  std::int64_t value;
  std::uint64_t id;
  bool ranked;
};

// Packed words in ascending order. Few distinct values (levels, stars, ranks) are first dealt into
// one run per value, the unranked words first, and each run sorted on its own: the order one sort
// of the whole gives, with far fewer comparisons. `valueShift` and `vBits` place the value field.
template <class Word>
void SortPackedWords(std::vector<Word>& words, std::uint64_t vRange, int valueShift, int vBits) {
  constexpr int kWordBits = static_cast<int>(sizeof(Word) * 8);
  constexpr std::size_t kMaxRuns = 1024;
  const std::size_t n = words.size();
  if (n < 64 || vRange >= kMaxRuns || vRange + 2 > n) {
    std::sort(words.begin(), words.end());
    return;
  }
  const std::size_t runs = static_cast<std::size_t>(vRange) + 2;  // 0: unranked; 1 + v: value v
  const Word valueMask = (Word{1} << vBits) - 1;
  const auto runOf = [&](Word w) -> std::size_t {
    return (w >> (kWordBits - 1)) == 0 ? 0 : 1 + static_cast<std::size_t>((w >> valueShift) & valueMask);
  };
  std::array<std::uint32_t, kMaxRuns + 2> next;  // each run's next place
  std::fill_n(next.begin(), runs, 0u);
  for (const Word w : words) {
    const std::size_t r = runOf(w);
    if (r + 1 < runs) ++next[r + 1];
  }
  for (std::size_t r = 1; r < runs; ++r) next[r] += next[r - 1];
  std::vector<Word> dealt(n);
  for (const Word w : words) dealt[next[runOf(w)]++] = w;
  // Each run now ends where the next begins.
  std::size_t begin = 0;
  for (std::size_t r = 0; r < runs; ++r) {
    std::sort(dealt.begin() + static_cast<std::ptrdiff_t>(begin), dealt.begin() + static_cast<std::ptrdiff_t>(next[r]));
    begin = next[r];
  }
  words.swap(dealt);
}

// The entries' order as sorted 64-bit words, each ending in its entry's index (the low `indexBits`
// bits): a rank flag, the value and the id as offsets from their lowest, then the index, so one
// plain comparison orders a pair and no two words are equal. False, with nothing written, when the
// value range, the id range and the index do not fit one word together. Words of 64 bits, or of
// 128 for wide ranges (fight powers beside large ids).
template <class Word>
bool PackedOrder(const std::vector<PackEntry>& entries, bool desc, bool keepOrder, std::vector<Word>& words,
                 int& indexBits) {
  constexpr int kWordBits = static_cast<int>(sizeof(Word) * 8);
  const std::size_t n = entries.size();
  std::int64_t vMin = INT64_MAX;
  std::int64_t vMax = INT64_MIN;
  std::uint64_t idMin = UINT64_MAX;
  std::uint64_t idMax = 0;
  bool any = false;
  for (const PackEntry& e : entries) {
    if (!e.ranked) continue;
    any = true;
    vMin = std::min(vMin, e.value);
    vMax = std::max(vMax, e.value);
    idMin = std::min(idMin, e.id);
    idMax = std::max(idMax, e.id);
  }
  const bool ordered = any && !keepOrder;
  const std::uint64_t vRange = ordered ? static_cast<std::uint64_t>(vMax) - static_cast<std::uint64_t>(vMin) : 0;
  const std::uint64_t idRange = ordered ? idMax - idMin : 0;
  const int idxBits = n > 1 ? static_cast<int>(std::bit_width(static_cast<std::uint64_t>(n - 1))) : 0;
  const int vBits = static_cast<int>(std::bit_width(vRange));
  const int idBits = static_cast<int>(std::bit_width(idRange));
  if (1 + vBits + idBits + idxBits > kWordBits) return false;
  words.clear();
  words.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const PackEntry& e = entries[i];
    Word word = i;
    if (e.ranked) {
      std::uint64_t v = ordered ? static_cast<std::uint64_t>(e.value) - static_cast<std::uint64_t>(vMin) : 0;
      std::uint64_t id = ordered ? e.id - idMin : 0;
      if (desc) {
        v = vRange - v;
        id = idRange - id;
      }
      word |= Word{1} << (kWordBits - 1) | static_cast<Word>(v) << (idBits + idxBits) | static_cast<Word>(id) << idxBits;
    }
    words.push_back(word);
  }
  SortPackedWords(words, vRange, idBits + idxBits, vBits);
  indexBits = idxBits;
  return true;
}

template <class Word>
std::size_t PackedIndex(Word word, int indexBits) {
  return indexBits == 0 ? 0 : static_cast<std::size_t>(word & ((Word{1} << indexBits) - 1));
}

}  // namespace

ePetFilterWidgetSortOrder PetFilterWidgetSortOrderTool::NextOrder(ePetFilterWidgetSortOrder _order) {
  return _order == Order::ePFWSO_Desc ? Order::ePFWSO_Asc : Order::ePFWSO_Desc;
}

PetFilterWidgetSortButton::PetFilterWidgetSortButton(engine::GameObject* _parentGO, std::int32_t _sortType,
                                                     std::function<void(PetFilterWidgetSortButton*)> _onClick)
    : parentGO(_parentGO), sortType(_sortType), onClick(std::move(_onClick)) {
  descSprite = EngineExtends::FindChildWithPath(_parentGO, "ButtonSprite1");
  ascSprite = EngineExtends::FindChildWithPath(_parentGO, "ButtonSprite2");
  if (_parentGO != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
      if (onClick) onClick(this);
    });
  }
  SetSortOrder(Order::ePFWSO_None);
}

void PetFilterWidgetSortButton::SetSortOrder(ePetFilterWidgetSortOrder _order) {
  sortOrder = _order;
  if (engine::GameObject* d = descSprite.Get()) d->SetActive(_order == Order::ePFWSO_Desc);
  if (engine::GameObject* a = ascSprite.Get()) a->SetActive(_order == Order::ePFWSO_Asc);
}

PetFilterWidget::PetFilterWidget(engine::GameObject* _parentGO, std::function<void()> _onSortChange,
                                 std::function<void()> _onFilterChange)
    : parentGO(_parentGO), onSortChange(std::move(_onSortChange)), onFilterChange(std::move(_onFilterChange)) {
  sortButtonContainer = EngineExtends::FindChildWithPath(_parentGO, "SortTitleLabel/Container");
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SortTitleLabel/SortButton/SortLabel");
  for (std::int32_t type = 1; type <= kSortTypeCount; ++type) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(sortButtonContainer.Get(), "SortButton" + std::to_string(type));
    sortButtons.push_back(std::make_unique<PetFilterWidgetSortButton>(
        go, type, [this](PetFilterWidgetSortButton* b) { OnSortButtonClick(b); }));
  }
  if (!onSortChange) return;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (_parentGO != nullptr) {
    tools.SetButtonEvent(_parentGO, "SortButton", [this] { OnOrderButtonClick(); });
    tools.SetButtonEvent(_parentGO, "SortTitleLabel/SortButton", [this] { SetSortContainerVisible(true); });
  }
  if (engine::GameObject* box = sortButtonContainer.Get()) {
    tools.SetButtonEvent(box, "TitleButton1", [this] { SetSortContainerVisible(false); });
  }
  Reset();
  if (!onFilterChange) return;
  filterLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ClassifyLabel/SortButton/SortLabel");
  if (_parentGO != nullptr) {
    tools.SetButtonEvent(_parentGO, "ClassifyLabel/SortButton", [this] {
      PetAttrClassifyUI::Instance()->Show(filterAttributeTypes, filterPetRanks, [this] { OnFilterConfirm(); });
    });
  }
  RefreshFilterLabel();
}

bool PetFilterWidget::Filter(const PetConfig* _petCfg) const {
  HOTFIX_RET(PetFilterWidget, Filter_0, _petCfg);
  return PassesRow(_petCfg);
}

bool PetFilterWidget::FilterLookedUp(const pb::MsgPetInfo* _petInfo) const {
  return _petInfo != nullptr && Filter(Species(*_petInfo));
}

std::int32_t PetFilterWidget::CompareLookedUp(const pb::MsgPetInfo& _a, const pb::MsgPetInfo& _b) const {
  switch (sortType) {
    case 2: {
      RankValues* values = RankValues::Current();
      if (values == nullptr) return Cmp(RankValue(_a), RankValue(_b));
      return Cmp(values->Of(_a), values->Of(_b));
    }
    case 5: return Cmp(FightPowerOf(_a), FightPowerOf(_b));
    default: return 0;
  }
}

namespace {
const pb::MsgPetInfo* RecordOf(const std::shared_ptr<pb::MsgPetInfo>& pet) { return pet.get(); }
const pb::MsgPetInfo* RecordOf(const std::shared_ptr<pb::MsgPetInfo>* pet) { return pet != nullptr ? pet->get() : nullptr; }
const pb::MsgPetInfo* RecordOf(const std::pair<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>& entry) {
  return entry.second.get();
}
}  // namespace

template <class Entry>
void PetFilterWidget::SortKeyed(std::vector<Entry>& _pets, const std::vector<std::uint32_t>* _given) const {
  const std::size_t taken = _given != nullptr ? _given->size() : _pets.size();
  const auto index = [&](std::size_t k) -> std::size_t { return _given != nullptr ? (*_given)[k] : k; };
  if (sortOrder == Order::ePFWSO_None) {
    if (_given == nullptr) return;
    std::vector<Entry> kept;
    kept.reserve(taken);
    for (std::size_t k = 0; k < taken; ++k) kept.push_back(std::move(_pets[index(k)]));
    _pets = std::move(kept);
    return;
  }
  // Small plain keys are sorted and the entries moved once into their places afterwards: the values
  // dealt over the id order (OrderByValueAndId), else one packed word per entry where the ranges
  // allow, else the value (sign bit flipped, so unsigned order is signed order) and the id as one
  // 128-bit key, taken bitwise-inverted for the descending order.
  using Key = unsigned __int128;
  struct Keyed {
    Key key;
    std::size_t at;
  };
  const bool desc = sortOrder == Order::ePFWSO_Desc;
  // Entries without a record leave the list.
  std::vector<std::int64_t> values(taken);
  std::vector<std::uint64_t> ids(taken);
  std::vector<std::size_t> at(taken);
  std::size_t m = 0;
  if (sortType == 5) {
    // Held records read the kept values (the first ask makes them current); the others' fight
    // powers are worked out for the whole list at once.
    std::vector<const pb::MsgPetInfo*> records(taken);
    for (std::size_t k = 0; k < taken; ++k) records[k] = RecordOf(_pets[index(k)]);
    std::vector<std::uint32_t> powers(records.size());
    std::vector<const pb::MsgPetInfo*> others;
    std::vector<std::size_t> otherAt;
    const bool held = PetMgr::HasInstance();
    for (std::size_t k = 0; k < records.size(); ++k) {
      const pb::MsgPetInfo* record = records[k];
      if (record == nullptr) continue;
      if (held && HeldFightPowers::Fresh()) [[likely]] {
        const HeldFightPowers::Entry* entry = HeldFightPowers::Lookup(record);
        if (entry != nullptr && entry->value >= 0) [[likely]] {
          powers[k] = static_cast<std::uint32_t>(entry->value);
          continue;
        }
        if (entry == nullptr) {
          others.push_back(record);
          otherAt.push_back(k);
          continue;
        }
      }
      if (const std::optional<std::uint32_t> kept = held ? PetMgr::Instance().HeldFightPower(*record) : std::nullopt) {
        powers[k] = *kept;
      } else {
        others.push_back(record);
        otherAt.push_back(k);
      }
    }
    if (!others.empty()) {
      std::vector<std::uint32_t> worked(others.size());
      PetMath::GetPetFightPowers(others, worked);
      for (std::size_t j = 0; j < others.size(); ++j) powers[otherAt[j]] = worked[j];
    }
    for (std::size_t k = 0; k < records.size(); ++k) {
      if (records[k] == nullptr) continue;
      values[m] = powers[k];
      ids[m] = records[k]->petobjid();
      at[m++] = index(k);
    }
  } else {
    // The kept rank values are found once for the list.
    RankValues* ranks = sortType == 2 ? RankValues::Current() : nullptr;
    for (std::size_t k = 0; k < taken; ++k) {
      const std::size_t i = index(k);
      const pb::MsgPetInfo* record = RecordOf(_pets[i]);
      if (record == nullptr) continue;
      values[m] = ranks != nullptr ? ranks->Of(*record) : SortValue(sortType, *record);
      ids[m] = record->petobjid();
      at[m++] = i;
    }
  }
  values.resize(m);
  ids.resize(m);
  at.resize(m);
  std::vector<Entry> sorted;
  sorted.reserve(m);
  std::vector<std::uint32_t> order;
  if (OrderByValueAndId(values, ids, desc, order)) {
    for (const std::uint32_t j : order) sorted.push_back(std::move(_pets[at[j]]));
    _pets = std::move(sorted);
    return;
  }
  std::vector<PackEntry> entries(m);
  for (std::size_t j = 0; j < m; ++j) entries[j] = {values[j], ids[j], true};
  std::vector<std::uint64_t> words;
  int indexBits = 0;
  if (PackedOrder(entries, desc, false, words, indexBits)) {
    for (const std::uint64_t word : words) sorted.push_back(std::move(_pets[at[PackedIndex(word, indexBits)]]));
    _pets = std::move(sorted);
    return;
  }
  std::vector<Key> wideWords;
  if (PackedOrder(entries, desc, false, wideWords, indexBits)) {
    for (const Key word : wideWords) sorted.push_back(std::move(_pets[at[PackedIndex(word, indexBits)]]));
    _pets = std::move(sorted);
    return;
  }
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const std::uint64_t value = static_cast<std::uint64_t>(entries[j].value) ^ (std::uint64_t{1} << 63);
    const Key key = static_cast<Key>(value) << 64 | entries[j].id;
    keyed.push_back({desc ? ~key : key, at[j]});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (const Keyed& k : keyed) sorted.push_back(std::move(_pets[k.at]));
  _pets = std::move(sorted);
}

bool PetFilterWidget::OrderByValueAndId(const std::vector<std::int64_t>& _values, const std::vector<std::uint64_t>& _ids,
                                        bool _desc, std::vector<std::uint32_t>& _order) const {
  const std::size_t n = _values.size();
  _order.clear();
  if (n == 0) return true;
  if (n > UINT32_MAX) return false;
  const auto [lo, hi] = std::minmax_element(_values.begin(), _values.end());
  const std::uint64_t vMin = static_cast<std::uint64_t>(*lo);
  const std::uint64_t vRange = static_cast<std::uint64_t>(*hi) - vMin;
  const int vBits = static_cast<int>(std::bit_width(vRange));
  if (vBits > 32) return false;
  KeptIdOrder& kept = keptIdOrder;
  if (kept.desc != _desc || kept.ids != _ids) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byId(n);
    for (std::size_t i = 0; i < n; ++i) byId[i] = {_desc ? ~_ids[i] : _ids[i], static_cast<std::uint32_t>(i)};
    std::sort(byId.begin(), byId.end());
    kept.order.resize(n);
    for (std::size_t k = 0; k < n; ++k) kept.order[k] = byId[k].second;
    kept.ids = _ids;
    kept.desc = _desc;
  }
  const auto offset = [&](std::size_t i) {
    const std::uint64_t v = static_cast<std::uint64_t>(_values[i]) - vMin;
    return _desc ? vRange - v : v;
  };
  if (vBits <= 8) {
    // Few values (levels, stars, ranks): the entries dealt straight from the id order by value.
    std::array<std::uint32_t, 257> next{};
    for (std::size_t i = 0; i < n; ++i) ++next[offset(i) + 1];
    for (std::size_t b = 1; b < next.size(); ++b) next[b] += next[b - 1];
    _order.resize(n);
    for (const std::uint32_t i : kept.order) _order[next[offset(i)]++] = i;
    return true;
  }
  // The entries in id order as (value offset, index) words, then sorted stably by the value a byte
  // at a time: equal values keep the id order.
  std::vector<std::uint64_t> words(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t i = kept.order[k];
    words[k] = offset(i) << 32 | i;
  }
  std::vector<std::uint64_t> spare(n);
  for (int shift = 32; shift < 32 + vBits; shift += 8) {
    std::array<std::uint32_t, 257> next{};
    for (const std::uint64_t w : words) ++next[((w >> shift) & 0xFF) + 1];
    for (std::size_t b = 1; b < next.size(); ++b) next[b] += next[b - 1];
    for (const std::uint64_t w : words) spare[next[(w >> shift) & 0xFF]++] = w;
    words.swap(spare);
  }
  _order.resize(n);
  for (std::size_t k = 0; k < n; ++k) _order[k] = static_cast<std::uint32_t>(words[k]);
  return true;
}

void PetFilterWidget::SortPets(std::vector<std::shared_ptr<pb::MsgPetInfo>>& _pets) const { SortKeyed(_pets); }

void PetFilterWidget::SortPets(std::vector<const std::shared_ptr<pb::MsgPetInfo>*>& _pets) const { SortKeyed(_pets); }

void PetFilterWidget::SortPets(std::vector<std::pair<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>>& _pets) const {
  SortKeyed(_pets);
}

void PetFilterWidget::SortPets(std::vector<std::pair<std::uint32_t, std::shared_ptr<pb::MsgPetInfo>>>& _pets,
                               const std::vector<std::uint32_t>& _given) const {
  SortKeyed(_pets, &_given);
}

std::int32_t PetFilterWidget::CompareItems(const engine::Transform* _lhs, const engine::Transform* _rhs) const {
  const auto* l = tfToPetInfoDict.Find(_lhs);
  const auto* r = tfToPetInfoDict.Find(_rhs);
  const bool hasL = l != nullptr && *l != nullptr;
  const bool hasR = r != nullptr && *r != nullptr;
  // Two unmapped items are equal: the grid's sort needs a consistent order.
  if (!hasL || !hasR) return hasL == hasR ? 0 : (hasL ? 1 : -1);
  return Compare(**l, **r);
}

std::int64_t PetFilterWidget::GridSortValue(const pb::MsgPetInfo& _pet) const { return SortValue(sortType, _pet); }

void PetFilterWidget::SortItems(std::vector<engine::Transform*>& _items) const {
  struct Keyed {
    bool mapped;
    std::int64_t value;
    std::uint64_t id;
    engine::Transform* item;
  };
  std::vector<PackEntry> entries;
  entries.reserve(_items.size());
  for (engine::Transform* item : _items) {
    const auto* mapped = tfToPetInfoDict.Find(item);
    const pb::MsgPetInfo* record = mapped != nullptr ? mapped->get() : nullptr;
    entries.push_back(record != nullptr ? PackEntry{SortValue(sortType, *record), record->petobjid(), true} : PackEntry{0, 0, false});
  }
  const bool unordered = sortOrder == Order::ePFWSO_None;
  const bool desc = sortOrder == Order::ePFWSO_Desc;
  std::vector<std::uint64_t> words;
  int indexBits = 0;
  if (PackedOrder(entries, desc, unordered, words, indexBits)) {
    const std::vector<engine::Transform*> given = _items;
    for (std::size_t i = 0; i < words.size(); ++i) _items[i] = given[PackedIndex(words[i], indexBits)];
    return;
  }
  std::vector<Keyed> keyed;
  keyed.reserve(_items.size());
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const PackEntry& e = entries[i];
    keyed.push_back(Keyed{e.ranked, e.value, e.id, _items[i]});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [unordered, desc](const Keyed& l, const Keyed& r) {
    if (l.mapped != r.mapped) return !l.mapped;
    if (!l.mapped || unordered) return false;
    const Keyed& a = desc ? r : l;
    const Keyed& b = desc ? l : r;
    return a.value != b.value ? a.value < b.value : a.id < b.id;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) _items[i] = keyed[i].item;
}

void PetFilterWidget::SetUIGridSortor(engine::UIGrid* _grid, bool /*_showSortAssert*/) {
  if (_grid == nullptr) return;
  _grid->sorting = engine::UISorting::Custom;
  _grid->onCustomSort = [this](const engine::Transform* a, const engine::Transform* b) { return CompareItems(a, b) < 0; };
  _grid->onCustomSortList = [this](std::vector<engine::Transform*>& items) { SortItems(items); };
  _grid->Reposition();
}

void PetFilterWidget::Reset() {
  HOTFIX_VOID(PetFilterWidget, Reset);
  filterAttributeTypes = std::make_shared<AttrList>(PetAttrClassifyUI::GetAllPetAttributeTypes());
  filterPetRanks = std::make_shared<RankList>(PetAttrClassifyUI::GetAllPetRanks());
  attrCntMax = filterAttributeTypes->size();
  rankCntMax = filterPetRanks->size();
  SetSortContainerVisible(false);
  RefreshSortButtons();
  RefreshSortLabel();
  RefreshFilterLabel();
}

void PetFilterWidget::SetSortContainerVisible(bool _visible) {
  if (engine::GameObject* box = sortButtonContainer.Get()) box->SetActive(_visible);
}

PetFilterWidgetSortButton* PetFilterWidget::GetSortButton(std::int32_t _sortType) const {
  if (_sortType < 1 || _sortType > kSortTypeCount) return nullptr;
  return sortButtons[static_cast<std::size_t>(_sortType - 1)].get();
}

void PetFilterWidget::OnSortButtonClick(PetFilterWidgetSortButton* _button) {
  sortType = _button->SortType();
  sortOrder = PetFilterWidgetSortOrderTool::NextOrder(_button->SortOrder());
  AfterSortChange();
}

void PetFilterWidget::OnOrderButtonClick() {
  sortOrder = PetFilterWidgetSortOrderTool::NextOrder(sortOrder);
  AfterSortChange();
}

void PetFilterWidget::AfterSortChange() {
  RefreshSortButtons();
  RefreshSortLabel();
  SetSortContainerVisible(false);
  if (onSortChange) onSortChange();
}

void PetFilterWidget::RefreshSortButtons() {
  for (const auto& button : sortButtons) {
    button->SetSortOrder(button->SortType() == sortType ? sortOrder : Order::ePFWSO_None);
  }
}

void PetFilterWidget::RefreshSortLabel() {
  engine::UILabel* label = sortLabel.Get();
  if (label == nullptr) return;
  const std::string name = sortType >= 1 && sortType <= kSortTypeCount
                               ? MsgCfgTool::GetMsgByMsgId(kSortLabelKeys[static_cast<std::size_t>(sortType - 1)])
                               : std::string();
  const char* arrow = sortOrder == Order::ePFWSO_Desc ? "↓" : (sortOrder == Order::ePFWSO_Asc ? "↑" : "");
  label->SetText(StringFormat("{0}{1}", name, arrow));
}

void PetFilterWidget::RefreshFilterLabel() {
  engine::UILabel* label = filterLabel.Get();
  if (label == nullptr || !filterAttributeTypes || !filterPetRanks) return;
  const bool narrowed = filterAttributeTypes->size() < attrCntMax || filterPetRanks->size() < rankCntMax;
  label->SetText(MsgCfgTool::GetMsgByMsgId(narrowed ? "PetFilterWidget_8" : "PetFilterWidget_7"));
}

void PetFilterWidget::OnFilterConfirm() {
  RefreshFilterLabel();
  if (onFilterChange) onFilterChange();
}
