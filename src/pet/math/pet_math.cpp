#include "pet/math/pet_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <typeinfo>
#include <unordered_map>

#include "config/tables/character_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/pet_evolution_config.h"
#include "core/util/hotfix_hook.h"
#include "pet/math/consortia_sci_tech_tool.h"
#include "pet/math/fight_math_value.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/math/pet_math_tables.h"
#include "pet/pet_define.h"
#include "pet/pet_ports.h"
#include "proto/pet.pb.h"
#include "rune/tools/rune_tool.h"

namespace {

constexpr std::array<const char*, 6> kFightRatioKeys{
    "FightRatioHp", "FightRatioAtk", "FightRatioDef", "FightRatioSpAtk", "FightRatioSpDef", "FightRatioSpeed",
};

// float(n) as the maths writes it: the integer, correctly rounded to single precision.
float F(std::uint32_t n) { return static_cast<float>(n); }

// FightMathValue::GetMathValue read in place while no script replaces it: the maths reads several
// constants for every attribute of every pet in a list.
float MathValue(eFightMathConstType type) {
  if (HOTFIX_SLOT_(FightMathValue, "__Hotfix_GetMathValue").target != nullptr) [[unlikely]] {
    return FightMathValue::GetMathValue(type);
  }
  const PetMathTables& tables = PetMathTables::Current();
  if (!tables.constLoaded) FightMathValue::initConstValue();
  return tables.constValueDict[static_cast<std::size_t>(type)];
}

// Whether worn runes add to the attributes: through the client's rune port, or on a set without
// ports over the set's own rune type table.
bool RunesAdd() {
  const PetMathTables& tables = PetMathTables::Current();
  return tables.usePorts ? PetPorts::Instance().rune != nullptr : tables.runeTypes != nullptr;
}

// Whether the cache sees everything worn runes add: none add, the set's own rune type table adds
// them, or the rune port gives a change stamp of what it reads besides the runes.
bool RunesFollowed() {
  if (!PetMathTables::Current().usePorts) return true;
  const auto& port = PetPorts::Instance().rune;
  return port == nullptr || port->Changes().has_value();
}

// What the worn runes add to the value type; RunesAdd() holds. Both roads end in
// RuneTool::AddPetAttrValue with the set's rune weight, so the client and the server agree.
std::uint32_t RuneAdd(ePetValueType _ePVT, std::uint32_t _baseValue,
                      const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) {
  const PetMathTables& tables = PetMathTables::Current();
  if (tables.usePorts) return PetPorts::Instance().rune->AddPetAttrValue(_ePVT, _baseValue, _runes);
  // The value types and the rune types share their numbers.
  return RuneTool::AddPetAttrValue(tables.runeTypes, static_cast<eRuneTypeDef>(_ePVT), _baseValue, _runes,
                                   MathValue(eFMCT_RuneTransitioTransitionWeight));
}

// Whether the record's lists hold the entry of the value type that the maths reads.
bool HasValueTypeEntries(const pb::MsgPetInfo& pet, int index) {
  return index < pet.individualvalue_size() && index < pet.effortvalue_size() && index < pet.pettraininfo_size() &&
         index < pet.intimacyattrvalue_size();
}

}  // namespace

std::uint32_t PetMath::getFightValueFuncValue(ePetValueType _ePVT, std::uint32_t _baseValue, std::uint32_t _level,
                                              std::uint32_t _individualValue, std::uint32_t _effortValue) {
  HOTFIX_STATIC_RET(PetMath, getFightValueFuncValue, static_cast<std::int32_t>(_ePVT), _baseValue, _level,
                    _individualValue, _effortValue);
  const auto t = static_cast<std::int32_t>(_ePVT);
  const float init = t >= 1 && t <= 6 ? MathValue(static_cast<eFightMathConstType>(eFMCT_HpInitialValue + t - 1)) : 0.0f;
  const float lv = F(_level);
  std::uint32_t a = Trunc(MathValue(eFMCT_LevelTransitionWeight) * F(_baseValue) * lv / 100.0f) + Trunc(init);
  if (_ePVT == ePetValueType::ePVT_Hp) a += Trunc(MathValue(eFMCT_HpLevelIncrement) * lv);
  const std::uint32_t i = Trunc(MathValue(eFMCT_IndividualValuesTransitioWeight) * F(_individualValue) * lv / 100.0f);
  const std::uint32_t e = Trunc(MathValue(eFMCT_EffortValuesTransitioWeight) * F(_effortValue / 4) * lv / 100.0f);
  return a + i + e;
}

namespace {

// The attribute without runes from the species row and, for every value type but hit points, the
// nature row (0 without it), both looked up by the caller.
std::uint32_t AttrNoRuneFromRows(ePetValueType _ePVT, ePetType _ePT, const PetConfig* petCfg,
                                 const CharacteristicsConfig* nature, std::uint32_t _level, std::uint32_t _degree,
                                 std::uint32_t _star, std::uint32_t _subStar, std::uint32_t _individualValue,
                                 std::uint32_t _effortValue,
                                 const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems,
                                 const pb::MsgPetTrainInfo* _trainInfo, std::uint32_t _intimacyLv,
                                 std::uint32_t _intimacyValue,
                                 const google::protobuf::RepeatedPtrField<pb::MsgPetExtraValInfo>& _extraVals,
                                 const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _extraSystems) {
  if (petCfg == nullptr) return 0;
  const std::uint32_t base = petCfg->GetPetValue(_ePVT, _ePT);
  std::uint32_t v = PetMath::getFightValueFuncValue(_ePVT, base, _level, _individualValue, _effortValue);
  const float bonusBase = F(_individualValue) / MathValue(eFMCT_IndividualValuesWeight) +
                          F(_effortValue) / MathValue(eFMCT_EffortValuesWeight) + F(base);
  const std::uint32_t degree = PetDegreeTool::GetPetDegreeValue(_ePVT, bonusBase, _degree, _degreeItems);
  const std::uint32_t star = PetStarTool::GetPetStarValue(_ePVT, bonusBase, _star, _subStar);
  const std::uint32_t train = PetTrainTool::GetTrainValue(_ePVT, petCfg->TrainRank, bonusBase, _trainInfo);
  const std::uint32_t intimacy = PetIntimacyTool::GetIntimacyValue(_ePVT, bonusBase, _intimacyLv, _intimacyValue);
  std::uint32_t guild = 0;
  if (_extraSystems != nullptr) {
    const pb::MsgPetExtraAttrSystem* science = nullptr;
    for (const auto& system : *_extraSystems) {
      if (system.extraattrtype() == ePEAST_ConsortiaSciTech) {
        science = &system;
        break;
      }
    }
    guild = ConsortiaSciTechTool::GetConsortiaSciTechAddValue(static_cast<std::int32_t>(_ePVT), science, petCfg,
                                                              MathValue(eFMCT_TeamBaseSpice));
  }
  v = v + degree + star + train + intimacy + guild;
  if (_ePVT != ePetValueType::ePVT_Hp) {
    if (nature == nullptr) return 0;
    const auto t = static_cast<std::int32_t>(_ePVT);
    const float m = t == nature->DelValueType ? 0.9f : t == nature->AddValueType ? 1.1f : 1.0f;
    v = PetMath::Trunc(m * F(v));
  }
  const int index = static_cast<int>(_ePVT) - 1;
  if (index < 0 || _extraVals.size() <= index) return v;
  const pb::MsgPetExtraValInfo& extra = _extraVals.Get(index);
  if (extra.addvalue() != 0) v += extra.addvalue();
  if (extra.addratio() > 0.0f) v = PetMath::Trunc((extra.addratio() + 1.0f) * F(v));
  return v;
}

// The record's attribute with runes, as GetAttrValue gives it, from rows looked up once per pet.
std::uint32_t AttrFromRows(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo, const PetConfig* petCfg,
                           const CharacteristicsConfig* nature) {
  const ePetType type = _petInfo.isshiny() ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
  std::uint32_t value = 0;
  const int index = static_cast<int>(_ePVT) - 1;
  if (index >= 0 && HasValueTypeEntries(_petInfo, index)) {
    value = AttrNoRuneFromRows(_ePVT, type, petCfg, nature, _petInfo.level(), _petInfo.degree(), _petInfo.star(),
                               _petInfo.substar(), _petInfo.individualvalue(index), _petInfo.effortvalue(index),
                               _petInfo.degreeitemid(), &_petInfo.pettraininfo(index), _petInfo.intimacylv(),
                               _petInfo.intimacyattrvalue(index), _petInfo.petextraval(), &_petInfo.petextraattrsystem());
  }
  if (!RunesAdd() || petCfg == nullptr) return value;
  return value + RuneAdd(_ePVT, petCfg->GetPetValue(_ePVT, type), _petInfo.runedata());
}

// Whether a script replaces a record-level attribute step; the fight power then goes through them.
bool RecordAttrStepsHooked() {
  return HOTFIX_SLOT_(PetMath, "__Hotfix_GetAttrValue").target != nullptr ||
         HOTFIX_SLOT_(PetMath, "__Hotfix_GetPetAttrValueNoRuneAdd").target != nullptr ||
         HOTFIX_SLOT_(PetMath, "__Hotfix_GetPetAttrRuneAddValue").target != nullptr;
}

// Whether a script replaces any step the fight power of a record goes through: a replacement may
// read more than the record, so its results are not kept.
bool FightPowerStepsHooked() {
  return RecordAttrStepsHooked() || HOTFIX_SLOT_(PetMath, "__Hotfix_getFightValueFuncValue").target != nullptr ||
         HOTFIX_SLOT_(PetMath, "__Hotfix_GetFightRatio").target != nullptr ||
         HOTFIX_SLOT_(PetStarTool, "__Hotfix_GetPetStarValue").target != nullptr ||
         HOTFIX_SLOT_(PetTrainTool, "__Hotfix_GetTrainValue").target != nullptr ||
         HOTFIX_SLOT_(PetIntimacyTool, "__Hotfix_GetIntimacyValue").target != nullptr ||
         HOTFIX_SLOT_(PetDegreeTool, "__Hotfix_GetPetDegreeValue").target != nullptr ||
         HOTFIX_SLOT_(ConsortiaSciTechTool, "__Hotfix_GetConsortiaSciTechAddValue").target != nullptr ||
         HOTFIX_SLOT_(FightMathValue, "__Hotfix_GetMathValue").target != nullptr ||
         HOTFIX_SLOT_(FightMathValue, "__Hotfix_GetTrainMutiple").target != nullptr ||
         HOTFIX_SLOT_(FightMathValue, "__Hotfix_initConstValue").target != nullptr ||
         HOTFIX_SLOT_(PetConfig, "__Hotfix_GetPetValue").target != nullptr;
}

// Everything of a record that its fight power reads, as plain words: two records with the same
// words have the same fight power over the same tables.
struct FightPowerInputs {
  static constexpr std::size_t kMaxDegreeItems = 8;
  // Worn runes, while they add: their count, then per rune its type, main stat and sub stats.
  // Then eight fields, the list count and the per-value-type lists one after another (individual,
  // effort, intimacy values, training levels), the extra values, the guild flag and level and the
  // degree items.
  static constexpr std::size_t kMaxRuneWords = 96;
  static constexpr std::size_t kCapacity = 13 + 6 * 4 + 6 * 2 + kMaxDegreeItems + 1 + kMaxRuneWords;
  std::array<std::uint32_t, kCapacity> words;
  std::uint32_t count = 0;

  // False when the record holds more than the words keep room for (it is then computed each time).
  bool Read(const pb::MsgPetInfo& pet, bool runes) {
    count = 0;
    std::size_t runeWords = 0;
    if (!Fits(pet, runes, runeWords)) return false;
    Writer writer{words.data()};
    Walk(pet, runes, writer);
    count = static_cast<std::uint32_t>(writer.w - words.data());
    // Matches trusts Length to stop the walk within the kept words.
    assert(count == Length(pet, runes, runeWords));
    return true;
  }

  // Whether Read would give the record exactly the `count` words at `kept`, compared as they are
  // read rather than copied first.
  static bool Matches(const pb::MsgPetInfo& pet, bool runes, const std::uint32_t* kept, std::uint32_t count) {
    std::size_t runeWords = 0;
    if (!Fits(pet, runes, runeWords)) return false;
    if (Length(pet, runes, runeWords) != count) return false;
    Comparer comparer{kept};
    Walk(pet, runes, comparer);
    return comparer.differ == 0;
  }

 private:
  struct Writer {
    std::uint32_t* w;
    void Put(std::uint32_t v) { *w++ = v; }
    void Block(const std::uint32_t* from, int n) { w = std::copy(from, from + n, w); }
  };
  // Every word compared, no early exit: a branch per word costs more than the few words left.
  struct Comparer {
    const std::uint32_t* k;
    std::uint32_t differ = 0;
    void Put(std::uint32_t v) { differ |= *k++ ^ v; }
    void Block(const std::uint32_t* from, int n) {
      for (int i = 0; i < n; ++i) differ |= k[i] ^ from[i];
      k += n;
    }
  };

  static int Lists(const pb::MsgPetInfo& pet) {
    return std::min({pet.individualvalue_size(), pet.effortvalue_size(), pet.pettraininfo_size(),
                     pet.intimacyattrvalue_size(), 6});
  }

  // How many words Walk hands out for the record; Fits holds and gave `runeWords`.
  static std::size_t Length(const pb::MsgPetInfo& pet, bool runes, std::size_t runeWords) {
    const int lists = Lists(pet);
    return (runes ? 1 + runeWords : 0) + 8 + 1 + 4 * static_cast<std::size_t>(lists) + 1 +
           2 * static_cast<std::size_t>(std::min(pet.petextraval_size(), lists)) + 2 + 1 +
           static_cast<std::size_t>(pet.degreeitemid_size());
  }

  static bool Fits(const pb::MsgPetInfo& pet, bool runes, std::size_t& runeWords) {
    if (pet.degreeitemid_size() > static_cast<int>(kMaxDegreeItems)) return false;
    if (!runes) return true;
    for (const pb::MsgRuneDataInfo& rune : pet.runedata()) runeWords += 4 + 2 * static_cast<std::size_t>(rune.substats_size());
    return runeWords <= kMaxRuneWords;
  }

  // The words in their order, each handed to the sink; Fits holds.
  template <class Sink>
  static void Walk(const pb::MsgPetInfo& pet, bool runes, Sink& sink) {
    if (runes) {
      sink.Put(static_cast<std::uint32_t>(pet.runedata_size()));
      for (const pb::MsgRuneDataInfo& rune : pet.runedata()) {
        sink.Put(rune.runetype());
        sink.Put(rune.mainstats().statstype());
        sink.Put(std::bit_cast<std::uint32_t>(rune.mainstats().statsvalue()));
        sink.Put(static_cast<std::uint32_t>(rune.substats_size()));
        for (const pb::MsgRuneStatsInfo& sub : rune.substats()) {
          sink.Put(sub.statstype());
          sink.Put(std::bit_cast<std::uint32_t>(sub.statsvalue()));
        }
      }
    }
    sink.Put(pet.petcfgid());
    sink.Put(pet.characterstictype());
    sink.Put(pet.isshiny() ? 1u : 0u);
    sink.Put(pet.level());
    sink.Put(pet.degree());
    sink.Put(pet.star());
    sink.Put(pet.substar());
    sink.Put(pet.intimacylv());
    const int lists = Lists(pet);
    sink.Put(static_cast<std::uint32_t>(lists));
    sink.Block(pet.individualvalue().data(), lists);
    sink.Block(pet.effortvalue().data(), lists);
    sink.Block(pet.intimacyattrvalue().data(), lists);
    for (int i = 0; i < lists; ++i) sink.Put(pet.pettraininfo(i).level());
    const int extras = std::min(pet.petextraval_size(), lists);
    sink.Put(static_cast<std::uint32_t>(extras));
    for (int i = 0; i < extras; ++i) {
      const pb::MsgPetExtraValInfo& extra = pet.petextraval(i);
      sink.Put(extra.addvalue());
      sink.Put(std::bit_cast<std::uint32_t>(extra.addratio()));
    }
    const pb::MsgPetExtraAttrSystem* science = nullptr;
    for (const auto& system : pet.petextraattrsystem()) {
      if (system.extraattrtype() == ePEAST_ConsortiaSciTech) {
        science = &system;
        break;
      }
    }
    sink.Put(science != nullptr ? 1u : 0u);
    sink.Put(science != nullptr ? science->param1() : 0u);
    sink.Put(static_cast<std::uint32_t>(pet.degreeitemid_size()));
    sink.Block(pet.degreeitemid().data(), pet.degreeitemid_size());
  }
};

// The fight powers worked out on this thread, by record address, each with the inputs it was
// worked out from: a record changed in place reads other inputs and is worked out again, and
// the whole cache is dropped when a table the maths reads changes or another set is in scope.
// The entries are small and their inputs sit in one array in the order they were kept, so a list
// read again in the same order reads them as one stream.
class FightPowerCache {
 public:
  // The kept fight power of the record, or null (then `inputs` holds what Keep needs).
  const std::uint32_t* Find(const pb::MsgPetInfo& pet, FightPowerInputs& inputs) {
    MatchTables();
    return FindMatched(pet, inputs);
  }

  // Asks the memory for what the check of a record reads, a few records ahead of a list's reads:
  // the entries sit at hashed places and the record, its lists and its training records each
  // elsewhere, and each would otherwise wait for its own miss. In three steps, each reading what
  // the one before asked for: the record and its entry, then its lists and kept words, then the
  // training records the list of them points to.
  void PrefetchRecord(const pb::MsgPetInfo* pet) const {
    if (!entries_.empty()) __builtin_prefetch(&entries_[Slot(pet)]);
    const char* at = reinterpret_cast<const char*>(pet);
    for (std::size_t off = 0; off < sizeof(pb::MsgPetInfo); off += 64) __builtin_prefetch(at + off);
  }
  void PrefetchLists(const pb::MsgPetInfo* pet) const {
    __builtin_prefetch(pet->individualvalue().data());
    __builtin_prefetch(pet->effortvalue().data());
    __builtin_prefetch(pet->intimacyattrvalue().data());
    __builtin_prefetch(pet->pettraininfo().data());
    if (entries_.empty()) return;
    const Entry& e = entries_[Slot(pet)];
    if (e.record == pet) __builtin_prefetch(words_.data() + e.at);
  }
  void PrefetchTraining(const pb::MsgPetInfo* pet) const {
    const int n = std::min(pet->pettraininfo_size(), 6);
    for (int i = 0; i < n; ++i) __builtin_prefetch(&pet->pettraininfo(i));
  }

  // Find once MatchTables ran for the tables in scope now. The kept words are compared as the
  // record is read; only a record not kept as it is now is read into `inputs` (count 0 when it
  // holds more than they keep room for).
  const std::uint32_t* FindMatched(const pb::MsgPetInfo& pet, FightPowerInputs& inputs) {
    Entry* entry = Probe(&pet);
    if (entry != nullptr && entry->record == &pet &&
        FightPowerInputs::Matches(pet, runesAdd_, words_.data() + entry->at, entry->count)) {
      return &entry->value;
    }
    inputs.Read(pet, runesAdd_);
    return nullptr;
  }

  void Keep(const pb::MsgPetInfo& pet, const FightPowerInputs& inputs, std::uint32_t value) {
    if (inputs.count == 0) return;
    if (count_ * 2 >= entries_.size() || words_.size() + inputs.count > kMaxWords) Grow();
    Entry* entry = Probe(&pet);
    if (entry == nullptr) entry = &entries_[Slot(&pet)];  // a full probe run: its first entry gives way
    if (entry->record == nullptr) ++count_;
    if (entry->record == nullptr || entry->room < inputs.count) {
      entry->at = static_cast<std::uint32_t>(words_.size());
      entry->room = inputs.count;
      words_.resize(words_.size() + inputs.count);
    }
    entry->record = &pet;
    entry->value = value;
    entry->count = inputs.count;
    std::copy(inputs.words.begin(), inputs.words.begin() + inputs.count, words_.begin() + entry->at);
  }

 private:
  struct Entry {
    const pb::MsgPetInfo* record = nullptr;
    std::uint32_t value = 0;
    std::uint32_t count = 0;  // input words
    std::uint32_t at = 0;     // where they start in words_
    std::uint32_t room = 0;   // words kept for them there
  };
  static constexpr std::size_t kProbes = 8;
  static constexpr std::size_t kMaxEntries = std::size_t{1} << 15;
  static constexpr std::size_t kMaxWords = kMaxEntries * 64;

  std::size_t Slot(const void* record) const {
    auto h = reinterpret_cast<std::uintptr_t>(record);
    h ^= h >> 17;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 20) & (entries_.size() - 1);
  }

  // The record's entry, else the first free one of its run, else null.
  Entry* Probe(const pb::MsgPetInfo* record) {
    if (entries_.empty()) return nullptr;
    const std::size_t mask = entries_.size() - 1;
    std::size_t slot = Slot(record);
    for (std::size_t n = 0; n < kProbes; ++n, slot = (slot + 1) & mask) {
      Entry& e = entries_[slot];
      if (e.record == record || e.record == nullptr) return &e;
    }
    return nullptr;
  }

  void Grow() {
    // Records come and go: a full table or input array starts afresh rather than growing without end.
    if (entries_.size() >= kMaxEntries || words_.size() >= kMaxWords / 2) {
      Clear();
      if (!entries_.empty()) return;
    }
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(old.empty() ? 256 : old.size() * 2, Entry{});
    count_ = 0;
    for (const Entry& e : old) {
      if (e.record == nullptr) continue;
      if (Entry* to = Probe(e.record)) {
        *to = e;
        ++count_;
      }
    }
  }

  void Clear() {
    std::fill(entries_.begin(), entries_.end(), Entry{});
    words_.clear();
    count_ = 0;
  }

 public:
  // Drops everything kept when a table the maths reads, or what worn runes add through, changed
  // since the last call. RunesFollowed() holds.
  void MatchTables() {
    const PetMathTables& t = PetMathTables::Current();
    const auto stamp = [](const auto* table) { return table == nullptr ? ~std::uint64_t{0} : table->Changes(); };
    // The rune road: whether runes add, who adds them (the port and its kind, or the set's table)
    // and its stamp.
    std::array<std::uint64_t, 4> runes{};
    if (t.usePorts) {
      if (const IPetRunePort* port = PetPorts::Instance().rune.get()) {
        runes = {1, reinterpret_cast<std::uintptr_t>(port), reinterpret_cast<std::uintptr_t>(&typeid(*port)),
                 port->Changes().value_or(~std::uint64_t{0})};
      }
    } else if (t.runeTypes != nullptr) {
      runes = {1, reinterpret_cast<std::uintptr_t>(t.runeTypes), 0, t.runeTypes->Changes()};
    }
    const std::array<std::uint64_t, 14> now{reinterpret_cast<std::uintptr_t>(&t), stamp(t.species),  stamp(t.natures),
                                            stamp(t.constants),                  stamp(t.stars),    stamp(t.training),
                                            stamp(t.intimacy),                   stamp(t.promotions), stamp(t.items),
                                            stamp(t.sciTech), runes[0], runes[1], runes[2], runes[3]};
    const std::array<const void*, 9> tables{t.species, t.natures, t.constants, t.stars,  t.training,
                                            t.intimacy, t.promotions, t.items, t.sciTech};
    std::uint64_t differ = t.constLoaded == constLoaded_ ? 0 : 1;
    for (std::size_t i = 0; i < now.size(); ++i) differ |= now[i] ^ stamps_[i];
    for (std::size_t i = 0; i < tables.size(); ++i) differ |= reinterpret_cast<std::uintptr_t>(tables[i]) ^ reinterpret_cast<std::uintptr_t>(tables_[i]);
    if (differ == 0) return;
    Clear();
    ++version_;
    stamps_ = now;
    tables_ = tables;
    constLoaded_ = t.constLoaded;
    runesAdd_ = runes[0] != 0;
  }

  // Moves at every drop MatchTables makes.
  std::uint64_t Version() const { return version_; }

 private:
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> words_;
  std::size_t count_ = 0;
  std::array<std::uint64_t, 14> stamps_{};
  std::array<const void*, 9> tables_{};
  bool constLoaded_ = false;
  bool runesAdd_ = false;  // the inputs then hold the worn runes
  std::uint64_t version_ = 0;
};

FightPowerCache& ThreadFightPowers() {
  thread_local FightPowerCache cache;
  return cache;
}

}  // namespace

std::uint32_t PetMath::GetPetAttrValueNoRuneAdd(
    ePetValueType _ePVT, ePetType _ePT, std::uint32_t _petCfgId, std::uint32_t _level, std::uint32_t _degree,
    std::uint32_t _star, std::uint32_t _subStar, std::uint32_t _individualValue, std::uint32_t _effortValue,
    std::uint32_t _characteristicsType, const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems,
    const pb::MsgPetTrainInfo* _trainInfo, std::uint32_t _intimacyLv, std::uint32_t _intimacyValue,
    const google::protobuf::RepeatedPtrField<pb::MsgPetExtraValInfo>& _extraVals,
    const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _extraSystems) {
  const PetMathTables& tables = PetMathTables::Current();
  const PetConfig* petCfg = FindRow(tables.species, static_cast<std::int32_t>(_petCfgId));
  if (petCfg == nullptr) return 0;
  const CharacteristicsConfig* nature = _ePVT != ePetValueType::ePVT_Hp ? FindRow(tables.natures, _characteristicsType) : nullptr;
  return AttrNoRuneFromRows(_ePVT, _ePT, petCfg, nature, _level, _degree, _star, _subStar, _individualValue, _effortValue,
                            _degreeItems, _trainInfo, _intimacyLv, _intimacyValue, _extraVals, _extraSystems);
}

std::uint32_t PetMath::GetAttrValue(
    ePetValueType _ePVT, ePetType _ePT, std::uint32_t _petCfgId, std::uint32_t _level, std::uint32_t _degree,
    std::uint32_t _star, std::uint32_t _subStar, std::uint32_t _individualValue, std::uint32_t _effortValue,
    std::uint32_t _characteristicsType, const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes,
    const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems, const pb::MsgPetTrainInfo* _trainInfo,
    std::uint32_t _intimacyLv, std::uint32_t _intimacyValue,
    const google::protobuf::RepeatedPtrField<pb::MsgPetExtraValInfo>& _extraVals,
    const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _extraSystems) {
  std::uint32_t rune = 0;
  if (RunesAdd()) {
    const PetConfig* petCfg = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(_petCfgId));
    if (petCfg == nullptr) return 0;
    rune = RuneAdd(_ePVT, petCfg->GetPetValue(_ePVT, ePetType::ePT_Normal), _runes);
  }
  return GetPetAttrValueNoRuneAdd(_ePVT, _ePT, _petCfgId, _level, _degree, _star, _subStar, _individualValue,
                                  _effortValue, _characteristicsType, _degreeItems, _trainInfo, _intimacyLv,
                                  _intimacyValue, _extraVals, _extraSystems) +
         rune;
}

std::uint32_t PetMath::GetPetAttrValueNoRuneAdd(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo) {
  HOTFIX_STATIC_RET(PetMath, GetPetAttrValueNoRuneAdd, static_cast<std::int32_t>(_ePVT), &_petInfo);
  const int index = static_cast<int>(_ePVT) - 1;
  if (index < 0 || !HasValueTypeEntries(_petInfo, index)) return 0;
  return GetPetAttrValueNoRuneAdd(
      _ePVT, _petInfo.isshiny() ? ePetType::ePT_Shiny : ePetType::ePT_Normal, _petInfo.petcfgid(), _petInfo.level(),
      _petInfo.degree(), _petInfo.star(), _petInfo.substar(), _petInfo.individualvalue(index),
      _petInfo.effortvalue(index), _petInfo.characterstictype(), _petInfo.degreeitemid(), &_petInfo.pettraininfo(index),
      _petInfo.intimacylv(), _petInfo.intimacyattrvalue(index), _petInfo.petextraval(), &_petInfo.petextraattrsystem());
}

std::uint32_t PetMath::GetPetAttrRuneAddValue(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo) {
  HOTFIX_STATIC_RET(PetMath, GetPetAttrRuneAddValue, static_cast<std::int32_t>(_ePVT), &_petInfo);
  if (!RunesAdd()) return 0;
  const PetConfig* petCfg = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(_petInfo.petcfgid()));
  if (petCfg == nullptr) return 0;
  const ePetType type = _petInfo.isshiny() ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
  return RuneAdd(_ePVT, petCfg->GetPetValue(_ePVT, type), _petInfo.runedata());
}

std::uint32_t PetMath::GetAttrValue(ePetValueType _ePVT, const pb::MsgPetInfo& _petInfo) {
  HOTFIX_STATIC_RET(PetMath, GetAttrValue, static_cast<std::int32_t>(_ePVT), &_petInfo);
  return GetPetAttrValueNoRuneAdd(_ePVT, _petInfo) + GetPetAttrRuneAddValue(_ePVT, _petInfo);
}

float PetMath::GetFightRatio(ePetValueType _ePVT) {
  HOTFIX_STATIC_RET(PetMath, GetFightRatio, static_cast<std::int32_t>(_ePVT));
  const PetMathTables& tables = PetMathTables::Current();
  if (!tables.ratioLoaded) {
    for (std::size_t t = 1; t <= 6; ++t) tables.petFPRatioDict[t] = tables.ConstFloat(kFightRatioKeys[t - 1]);
    tables.ratioLoaded = true;
  }
  const auto t = static_cast<std::int32_t>(_ePVT);
  return t >= 1 && t <= 6 ? tables.petFPRatioDict[static_cast<std::size_t>(t)] : 0.0f;
}

std::uint32_t PetMath::GetPetFightPower(const pb::MsgPetInfo* _petInfo, const NpcPetAddValueConfig* _npcAddValue) {
  HOTFIX_STATIC_RET(PetMath, GetPetFightPower, _petInfo, _npcAddValue);
  if (_petInfo == nullptr) return 0;
  // Lists sort and redraw by fight power: a record's is kept while its inputs (worn runes among
  // them) and the tables stay the same. A rune port without a change stamp is never kept.
  if (_npcAddValue == nullptr && RunesFollowed() && !FightPowerStepsHooked()) {
    FightPowerCache& cache = ThreadFightPowers();
    FightPowerInputs inputs;
    if (const std::uint32_t* kept = cache.Find(*_petInfo, inputs)) return *kept;
    const std::uint32_t value = ComputeFightPower(*_petInfo, nullptr);
    cache.Keep(*_petInfo, inputs, value);
    return value;
  }
  return ComputeFightPower(*_petInfo, _npcAddValue);
}

void PetMath::GetPetFightPowers(std::span<const pb::MsgPetInfo* const> _petInfos, std::span<std::uint32_t> _out) {
  const std::size_t n = std::min(_petInfos.size(), _out.size());
  const bool kept = HOTFIX_SLOT_(PetMath, "__Hotfix_GetPetFightPower").target == nullptr && RunesFollowed() &&
                    !FightPowerStepsHooked();
  if (!kept) {
    for (std::size_t i = 0; i < n; ++i) _out[i] = GetPetFightPower(_petInfos[i]);
    return;
  }
  FightPowerCache& cache = ThreadFightPowers();
  cache.MatchTables();
  // What the checks of records a few places ahead read is asked for while this one is read.
  constexpr std::size_t kFar = 12;
  constexpr std::size_t kMid = 8;
  constexpr std::size_t kNear = 4;
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kFar < n && _petInfos[i + kFar] != nullptr) cache.PrefetchRecord(_petInfos[i + kFar]);
    if (i + kMid < n && _petInfos[i + kMid] != nullptr) cache.PrefetchLists(_petInfos[i + kMid]);
    if (i + kNear < n && _petInfos[i + kNear] != nullptr) cache.PrefetchTraining(_petInfos[i + kNear]);
    const pb::MsgPetInfo* pet = _petInfos[i];
    if (pet == nullptr) {
      _out[i] = 0;
      continue;
    }
    FightPowerInputs inputs;
    if (const std::uint32_t* value = cache.FindMatched(*pet, inputs)) {
      _out[i] = *value;
      continue;
    }
    _out[i] = ComputeFightPower(*pet, nullptr);
    cache.Keep(*pet, inputs, _out[i]);
  }
}

std::optional<std::uint64_t> PetMath::FightPowerTablesVersion() {
  if (HOTFIX_SLOT_(PetMath, "__Hotfix_GetPetFightPower").target != nullptr || !RunesFollowed() ||
      FightPowerStepsHooked()) {
    return std::nullopt;
  }
  FightPowerCache& cache = ThreadFightPowers();
  cache.MatchTables();
  return cache.Version();
}

std::uint32_t PetMath::ComputeFightPower(const pb::MsgPetInfo& _pet, const NpcPetAddValueConfig* _npcAddValue) {
  const pb::MsgPetInfo* _petInfo = &_pet;
  // The species and nature rows are the same for all six attributes: looked up once, unless a
  // script replaces one of the record-level steps that would look them up.
  const bool direct = !RecordAttrStepsHooked();
  const PetMathTables& tables = PetMathTables::Current();
  const PetConfig* species = direct ? FindRow(tables.species, static_cast<std::int32_t>(_petInfo->petcfgid())) : nullptr;
  const CharacteristicsConfig* nature = direct ? FindRow(tables.natures, _petInfo->characterstictype()) : nullptr;
  std::uint32_t sum = 0;
  for (std::int32_t t = 1; t <= 6; ++t) {
    const auto type = static_cast<ePetValueType>(t);
    std::uint32_t a = direct ? AttrFromRows(type, *_petInfo, species, nature) : GetAttrValue(type, *_petInfo);
    if (_npcAddValue != nullptr) {
      const std::uint32_t columns[] = {_npcAddValue->IncreaseHP,    _npcAddValue->IncreaseAtk,   _npcAddValue->IncreaseDef,
                                       _npcAddValue->IncreaseSpAtk, _npcAddValue->IncreaseSpDef, _npcAddValue->IncreaseSpd};
      a += columns[t - 1];
    }
    sum += Trunc(GetFightRatio(type) * F(a));
  }
  return sum;
}

std::uint32_t PetMath::GetFightPowerPyPetList(const std::vector<const pb::MsgPetInfo*>* _petInfos) {
  HOTFIX_STATIC_RET(PetMath, GetFightPowerPyPetList, _petInfos);
  if (_petInfos == nullptr) return 0;
  std::uint32_t sum = 0;
  for (const pb::MsgPetInfo* pet : *_petInfos) sum += GetPetFightPower(pet);
  return sum;
}

pb::MsgPetInfo& PetMath::AddExp(pb::MsgPetInfo& _petInfo, std::int32_t _exp) {
  const bool usePorts = PetMathTables::Current().usePorts;
  const auto& player = usePorts ? PetPorts::Instance().player : nullptr;
  return AddExp(_petInfo, _exp, player ? player->GetLevel() : 0u);
}

pb::MsgPetInfo& PetMath::AddExp(pb::MsgPetInfo& _petInfo, std::int32_t _exp, std::uint32_t _playerLevel) {
  const CharacterConfig* playerRow = FindRow(PetMathTables::Current().playerLevels, _playerLevel);
  if (playerRow == nullptr) return _petInfo;
  const std::uint32_t cap = playerRow->SpriteMaxLv;
  if (_petInfo.level() >= cap) return _petInfo;
  const PetConfig* petCfg = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(_petInfo.petcfgid()));
  const LevelConfig* levelling = petCfg == nullptr ? nullptr : FindRow(PetMathTables::Current().levelling, petCfg->LevelingRate);
  if (levelling == nullptr) return _petInfo;
  std::int32_t x = static_cast<std::int32_t>(static_cast<std::uint32_t>(_exp) + _petInfo.exp());
  std::uint32_t level = _petInfo.level();
  // A curve shorter than the level stops the levelling there.
  while (level < cap && level < levelling->Exp.size() && x >= static_cast<std::int32_t>(levelling->Exp[level])) {
    x -= static_cast<std::int32_t>(levelling->Exp[level]);
    ++level;
  }
  _petInfo.set_level(level);
  _petInfo.set_exp(level == cap ? 0u : static_cast<std::uint32_t>(x));
  return _petInfo;
}
