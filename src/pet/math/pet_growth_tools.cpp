/*
 * Computes the star, training, intimacy and degree bonuses of one attribute by a common route: a
 * table row gives a weight, which is scaled by a transition constant and the caller's base and
 * truncated, and hit points get an extra share that ignores the base. Star, training and promotion
 * rows are found through per-thread indexes, the intimacy, item and species rows by their table
 * key. The forms that take a pet record only fetch the species' base value and the pet's grades,
 * then call the forms that take plain values.
 */
#include "pet/math/pet_growth_tools.h"

#include <cstdint>
#include <unordered_map>

#include "config/tables/item_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "core/util/hotfix_hook.h"
#include "pet/math/fight_math_value.h"
#include "pet/math/pet_math.h"
#include "pet/math/pet_math_tables.h"
#include "proto/pet.pb.h"

namespace {

// The rows of a table by a key of their own (the first or the last row of each key in table
// order), rebuilt whenever the table changed: the maths looks them up for every attribute of every
// pet in a list. One per thread, as the server's thread and the client's read tables of their own.
template <class Row>
class RowIndex {
 public:
  // Which row stays when several share a key.
  enum class Keep { First, Last };

  // Refreshes the index if needed, then looks the key up; null without a table or a row. The rows
  // stay owned by the table. keep and keyOf matter only during a rebuild, so one index must be
  // used with the same pair at every call, as the three functions below do.
  template <class K, class KeyOf>
  const Row* Find(const ConfigTable<K, Row>* table, std::uint64_t key, Keep keep, KeyOf keyOf) {
    if (table == nullptr) return nullptr;
    // Both are compared, as two tables can have the same change count. After a change the kept row
    // pointers may no longer be valid, so nothing is looked up before the rebuild.
    if (table != table_ || table->Changes() != stamp_) {
      rows_.clear();
      for (const auto& [k, row] : *table) {
        // try_emplace leaves an existing entry alone, which is the First rule; Last overwrites it
        // on the next line.
        const auto [it, fresh] = rows_.try_emplace(keyOf(*row), row.get());
        if (!fresh && keep == Keep::Last) it->second = row.get();
      }
      table_ = table;
      stamp_ = table->Changes();
    }
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : it->second;
  }

 private:
  // Only compared, never read through; it is void because the table's key type is known to Find
  // alone.
  const void* table_ = nullptr;
  std::uint64_t stamp_ = 0;
  std::unordered_map<std::uint64_t, const Row*> rows_;
};

// The promotion row of the degree: the last row of that advancement level, as the table tool reads it.
const PetAdvancedPromotionConfig* Promotion(std::uint32_t degree) {
  thread_local RowIndex<PetAdvancedPromotionConfig> index;
  return index.Find(PetMathTables::Current().promotions, degree, RowIndex<PetAdvancedPromotionConfig>::Keep::Last,
                    [](const PetAdvancedPromotionConfig& r) { return static_cast<std::uint64_t>(r.AdvancedLevel); });
}

// The first star row of the star and sub-star.
const PetStarConfig* StarRow(std::uint32_t star, std::uint32_t subStar) {
  thread_local RowIndex<PetStarConfig> index;
  // The star fills the upper 32 bits and the sub-star the lower, so no two pairs collide: star 1,
  // sub-star 2 gives 4294967298. The row's fields are cast to 32 bits unsigned first, or a
  // negative sub-star would spread its sign over the star's half.
  const auto key = [](std::uint64_t s, std::uint64_t sub) { return s << 32 | sub; };
  return index.Find(PetMathTables::Current().stars, key(star, subStar), RowIndex<PetStarConfig>::Keep::First,
                    [&key](const PetStarConfig& r) { return key(static_cast<std::uint32_t>(r.Star), static_cast<std::uint32_t>(r.SubStar)); });
}

// The first training row of the level.
const PetTrainConfig* TrainRow(std::uint32_t level) {
  thread_local RowIndex<PetTrainConfig> index;
  return index.Find(PetMathTables::Current().training, level, RowIndex<PetTrainConfig>::Keep::First,
                    [](const PetTrainConfig& r) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.TrainLv)); });
}

float Weight(eFightMathConstType type) { return FightMathValue::GetMathValue(type); }

// The shared shape of the star, training and degree bonuses: weight × transition × base, plus
// for hit points the weight's share of the hit-point increment.
std::uint32_t WeightedBonus(ePetValueType t, float weight, eFightMathConstType transition, eFightMathConstType hpIncrement,
                            float base) {
  // The two parts are truncated one by one, which can cost a point against truncating the sum.
  // Weight 1.5, transition 0.5, base 45 and increment 0.25 give 33.75 and 37.5, so 33 + 37 = 70
  // and not 71.
  std::uint32_t value = PetMath::Trunc(weight * Weight(transition) * base);
  if (t == ePetValueType::ePVT_Hp) value += PetMath::Trunc(weight * Weight(hpIncrement) * 100.0f);
  return value;
}

}  // namespace

std::uint32_t PetStarTool::GetPetStarValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _star,
                                           std::uint32_t _subStar) {
  HOTFIX_STATIC_RET(PetStarTool, GetPetStarValue, static_cast<std::int32_t>(_ePVT), _baseValue, _star, _subStar);
  const PetStarConfig* row = StarRow(_star, _subStar);
  if (row == nullptr) return 0;
  return WeightedBonus(_ePVT, row->TotalWeight, eFMCT_StarTransitionWeight, eFMCT_HpStarIncrement, _baseValue);
}

// The base is the bare species value, while the attribute maths passes one raised by the
// individual and effort values; the result can therefore differ from the star's part in the full
// attribute.
std::uint32_t PetStarTool::GetPetStarValue(ePetValueType _ePVT, const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetStarTool, GetPetStarValue_1, static_cast<std::int32_t>(_ePVT), _petInfo);
  if (_petInfo == nullptr) return 0;
  const PetConfig* species = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (species == nullptr) return 0;
  const float base = static_cast<float>(species->GetPetValue(_ePVT, ePetType::ePT_Normal));
  return GetPetStarValue(_ePVT, base, _petInfo->star(), _petInfo->substar());
}

std::uint32_t PetTrainTool::GetTrainValue(ePetValueType _ePVT, std::uint32_t _trainRank, float _baseValue,
                                          const pb::MsgPetTrainInfo* _trainInfo) {
  HOTFIX_STATIC_RET(PetTrainTool, GetTrainValue, static_cast<std::int32_t>(_ePVT), _trainRank, _baseValue, _trainInfo);
  if (_trainInfo == nullptr) return 0;
  const PetTrainConfig* row = TrainRow(_trainInfo->level());
  if (row == nullptr) return 0;
  const std::uint32_t value =
      WeightedBonus(_ePVT, row->TotalWeight, eFMCT_TrainTransitionWeight, eFMCT_HpTrainIncrement, _baseValue);
  // The multiple works on the sum already truncated, hit-point share included, and the product is
  // truncated again: a bonus of 22.5 becomes 22 first, so a multiple of 2 gives 44 and not 45.
  return PetMath::Trunc(FightMathValue::GetTrainMutiple(_trainRank) * static_cast<float>(value));
}

// Interpolates from the weight of the level below to that of this level, by how far the value has
// come through the row's range. With weights 1 and 3 and a range of 100 to 200, the value 150
// gives 1 + 2 × 50 / 100 = 2. No row for the level gives 0.
std::uint32_t PetIntimacyTool::GetIntimacyValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _intimacyLv,
                                                std::uint32_t _intimacyValue) {
  HOTFIX_STATIC_RET(PetIntimacyTool, GetIntimacyValue, static_cast<std::int32_t>(_ePVT), _baseValue, _intimacyLv,
                    _intimacyValue);
  const auto* table = PetMathTables::Current().intimacy;
  const PetIntimacyConfig* row = FindRow(table, _intimacyLv);
  if (row == nullptr) return 0;
  // Level 1 starts from weight 0, and so does a level whose lower neighbour has no row.
  float previous = 0.0f;
  if (_intimacyLv >= 2) {
    if (const PetIntimacyConfig* below = FindRow(table, _intimacyLv - 1)) {
      previous = below->TotalWeight;
    }
  }
  // A value below MinValue also counts as no progress: the difference below is unsigned and would
  // wrap to a huge number.
  float gained = 0.0f;
  // A row whose range is empty or inverted gives no progress rather than a division by zero.
  if (_intimacyValue >= row->MinValue && row->MaxValue > row->MinValue) {
    gained = (row->TotalWeight - previous) * static_cast<float>(_intimacyValue - row->MinValue) /
             static_cast<float>(row->MaxValue - row->MinValue);
  }
  return WeightedBonus(_ePVT, previous + gained, eFMCT_IntimacyTransitionWeight, eFMCT_HpIntimacyIncrement, _baseValue);
}

std::uint32_t PetDegreeTool::GetPetDegreeValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _degree,
                                               const google::protobuf::RepeatedField<std::uint32_t>& _degreeItems) {
  HOTFIX_STATIC_RET(PetDegreeTool, GetPetDegreeValue, static_cast<std::int32_t>(_ePVT), _baseValue, _degree);
  const PetAdvancedPromotionConfig* row = Promotion(_degree);
  // A degree without a row weighs 0, and the step to the next degree is then the whole weight of
  // the next row.
  const float w0 = row == nullptr ? 0.0f : row->TotalWeight;
  std::uint32_t value = WeightedBonus(_ePVT, w0, eFMCT_AdvancePromotionTransitionWeight, eFMCT_HpAdvanceIncrement, _baseValue);
  const PetAdvancedPromotionConfig* next = Promotion(_degree + 1);
  // Worn items add a share of the step to the next degree, so without a next row they add nothing.
  if (next == nullptr) return value;
  const float step = next->TotalWeight - w0;
  for (const std::uint32_t itemId : _degreeItems) {
    const ItemConfig* item = itemId == 0 ? nullptr : FindRow(PetMathTables::Current().items, itemId);
    // Only advancement materials count; an id without an item row is passed over too.
    if (item == nullptr || item->ItemType != eItemType::eIT_UpDegreeMaterial) continue;
    // Param1 names the value type the material is for.
    if (PetMath::Trunc(item->Param1) != static_cast<std::uint32_t>(_ePVT)) continue;
    // Param2 is the item's share of the step: step 2, transition 0.5, share 0.25 and base 45 give
    // 11.25, so 11. The hit-point part on the next line takes the whole step without Param2. Each
    // item is truncated on its own, and an id listed twice counts twice.
    value += PetMath::Trunc(step * Weight(eFMCT_AdvancePromotionTransitionWeight) * item->Param2 * _baseValue);
    if (_ePVT == ePetValueType::ePVT_Hp) value += PetMath::Trunc(Weight(eFMCT_HpAdvanceIncrement) * step * 100.0f);
  }
  return value;
}

std::uint32_t PetDegreeTool::GetPetDegreeValue(ePetValueType _ePVT, const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetDegreeTool, GetPetDegreeValue_1, static_cast<std::int32_t>(_ePVT), _petInfo);
  if (_petInfo == nullptr) return 0;
  const PetConfig* species = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (species == nullptr) return 0;
  const float base = static_cast<float>(species->GetPetValue(_ePVT, ePetType::ePT_Normal));
  return GetPetDegreeValue(_ePVT, base, _petInfo->degree(), _petInfo->degreeitemid());
}

// Repeats what the item loop of GetPetDegreeValue adds for one item, so the two formulas must
// change together or the figure for an item will not match the total. The base is a whole number
// here; against a caller that passes a fractional base there, the results can differ slightly.
std::uint32_t PetDegreeTool::GetPetDegreeItemAddValue(ePetValueType _ePVT, std::uint32_t _baseValue, std::uint32_t _degree,
                                                      std::uint32_t _itemId) {
  HOTFIX_STATIC_RET(PetDegreeTool, GetPetDegreeItemAddValue, static_cast<std::int32_t>(_ePVT), _baseValue, _degree, _itemId);
  const PetAdvancedPromotionConfig* next = Promotion(_degree + 1);
  const ItemConfig* item = FindRow(PetMathTables::Current().items, _itemId);
  if (next == nullptr || item == nullptr) return 0;
  const PetAdvancedPromotionConfig* row = Promotion(_degree);
  const float step = next->TotalWeight - (row == nullptr ? 0.0f : row->TotalWeight);
  std::uint32_t value =
      PetMath::Trunc(step * Weight(eFMCT_AdvancePromotionTransitionWeight) * item->Param2 * static_cast<float>(_baseValue));
  if (_ePVT == ePetValueType::ePVT_Hp) value += PetMath::Trunc(Weight(eFMCT_HpAdvanceIncrement) * step * 100.0f);
  return value;
}
