#include "pet/math/pet_growth_tools.h"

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

// The promotion row of the degree: the last row of that advancement level, as the table tool reads it.
const PetAdvancedPromotionConfig* Promotion(std::uint32_t degree) {
  const PetAdvancedPromotionConfig* found = nullptr;
  if (const auto* promotions = PetMathTables::Current().promotions) {
    for (const auto& [key, row] : *promotions) {
      if (row->AdvancedLevel == degree) found = row.get();
    }
  }
  return found;
}

// The first row in table order that matches, or null.
template <class K, class V, class Pred>
const V* FirstRow(const ConfigTable<K, V>* table, Pred matches) {
  if (table == nullptr) return nullptr;
  for (const auto& [key, row] : *table) {
    if (matches(*row)) return row.get();
  }
  return nullptr;
}

float Weight(eFightMathConstType type) { return FightMathValue::GetMathValue(type); }

// The shared shape of the star, training and degree bonuses: weight × transition × base, plus
// for hit points the weight's share of the hit-point increment.
std::uint32_t WeightedBonus(ePetValueType t, float weight, eFightMathConstType transition, eFightMathConstType hpIncrement,
                            float base) {
  std::uint32_t value = PetMath::Trunc(weight * Weight(transition) * base);
  if (t == ePetValueType::ePVT_Hp) value += PetMath::Trunc(weight * Weight(hpIncrement) * 100.0f);
  return value;
}

}  // namespace

std::uint32_t PetStarTool::GetPetStarValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _star,
                                           std::uint32_t _subStar) {
  HOTFIX_STATIC_RET(PetStarTool, GetPetStarValue, static_cast<std::int32_t>(_ePVT), _baseValue, _star, _subStar);
  const PetStarConfig* row =
      FirstRow(PetMathTables::Current().stars, [&](const PetStarConfig& r) { return r.Star == _star && r.SubStar == _subStar; });
  if (row == nullptr) return 0;
  return WeightedBonus(_ePVT, row->TotalWeight, eFMCT_StarTransitionWeight, eFMCT_HpStarIncrement, _baseValue);
}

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
  const PetTrainConfig* row =
      FirstRow(PetMathTables::Current().training, [&](const PetTrainConfig& r) { return r.TrainLv == _trainInfo->level(); });
  if (row == nullptr) return 0;
  const std::uint32_t value =
      WeightedBonus(_ePVT, row->TotalWeight, eFMCT_TrainTransitionWeight, eFMCT_HpTrainIncrement, _baseValue);
  return PetMath::Trunc(FightMathValue::GetTrainMutiple(_trainRank) * static_cast<float>(value));
}

std::uint32_t PetIntimacyTool::GetIntimacyValue(ePetValueType _ePVT, float _baseValue, std::uint32_t _intimacyLv,
                                                std::uint32_t _intimacyValue) {
  HOTFIX_STATIC_RET(PetIntimacyTool, GetIntimacyValue, static_cast<std::int32_t>(_ePVT), _baseValue, _intimacyLv,
                    _intimacyValue);
  const auto* table = PetMathTables::Current().intimacy;
  const PetIntimacyConfig* row = FindRow(table, _intimacyLv);
  if (row == nullptr) return 0;
  float previous = 0.0f;
  if (_intimacyLv >= 2) {
    if (const PetIntimacyConfig* below = FindRow(table, _intimacyLv - 1)) {
      previous = below->TotalWeight;
    }
  }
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
  const float w0 = row == nullptr ? 0.0f : row->TotalWeight;
  std::uint32_t value = WeightedBonus(_ePVT, w0, eFMCT_AdvancePromotionTransitionWeight, eFMCT_HpAdvanceIncrement, _baseValue);
  const PetAdvancedPromotionConfig* next = Promotion(_degree + 1);
  if (next == nullptr) return value;
  const float step = next->TotalWeight - w0;
  for (const std::uint32_t itemId : _degreeItems) {
    const ItemConfig* item = itemId == 0 ? nullptr : FindRow(PetMathTables::Current().items, itemId);
    if (item == nullptr || item->ItemType != eItemType::eIT_UpDegreeMaterial) continue;
    if (PetMath::Trunc(item->Param1) != static_cast<std::uint32_t>(_ePVT)) continue;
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
