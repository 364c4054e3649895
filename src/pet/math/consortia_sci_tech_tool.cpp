/*
 * Turns a pet's guild science entry into a flat bonus: the row of the species' first type and the
 * entry's level gives a percentage, which is scaled by the guild transition weight and the
 * caller's base value.
 */
#include "pet/math/consortia_sci_tech_tool.h"

#include "config/tables/pet_config.h"
#include "config/tables/pvp_grade_config.h"
#include "core/util/hotfix_hook.h"
#include "pet/math/fight_math_value.h"
#include "pet/math/pet_math.h"
#include "pet/math/pet_math_tables.h"
#include "pet/pet_define.h"
#include "proto/pet.pb.h"

std::uint32_t ConsortiaSciTechTool::GetConsortiaSciTechAddValue(std::int32_t _ePVT,
                                                                const pb::MsgPetExtraAttrSystem* _system,
                                                                const PetConfig* _petCfg, float _baseValue) {
  HOTFIX_STATIC_RET(ConsortiaSciTechTool, GetConsortiaSciTechAddValue, _ePVT, _system, _petCfg, _baseValue);
  if (_system == nullptr || _petCfg == nullptr || _system->extraattrtype() != ePEAST_ConsortiaSciTech) return 0;
  // Calling front() on an empty list would be undefined behaviour.
  if (_petCfg->Type.empty()) return 0;
  const ConsortiaSciTechConfig* row = nullptr;
  if (const auto* sciTech = PetMathTables::Current().sciTech) {
    const auto attr = static_cast<std::int32_t>(_petCfg->Type.front());
    // The scan goes by two columns rather than by the table's key; the first match in table order
    // wins.
    for (const auto& [key, r] : *sciTech) {
      if (r->AttrType == attr && r->SciTechLv == _system->param1()) {
        row = r.get();
        break;
      }
    }
  }
  if (row == nullptr) return 0;
  // The fraction is dropped: 0.25 × 0.5 × 100 = 12.5 gives 12.
  return PetMath::Trunc(row->AddPercent * FightMathValue::GetMathValue(eFMCT_ConsortiaTransitionWeight) * _baseValue);
}
