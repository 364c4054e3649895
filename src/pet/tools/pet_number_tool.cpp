/*
 * Counts the player's pets that reach a threshold by asking isInCondition about each pet PetMgr
 * returns. The form without a table argument passes the loaded training table to the other one, so
 * both follow one rule, and that table is read for the training condition alone.
 */
#include "pet/tools/pet_number_tool.h"

#include "config/tables/pet_train_config.h"
#include "core/util/hotfix_hook.h"
#include "pet/manager/pet_mgr.h"
#include "proto/pet.pb.h"

bool PetNumberTool::isInCondition(const pb::MsgPetInfo* _petInfo, ePetNumberType _type, std::uint32_t _threshold) {
  HOTFIX_STATIC_RET(PetNumberTool, isInCondition, _petInfo, _type, _threshold);
  return isInCondition(_petInfo, _type, _threshold, PetTrainConfigMgr::Instance().config);
}

bool PetNumberTool::isInCondition(const pb::MsgPetInfo* _petInfo, ePetNumberType _type, std::uint32_t _threshold,
                                  const ConfigTable<uint32_t, PetTrainConfig>& _trainTable) {
  // Comes before the switch, so even a threshold of 0, which any unsigned value meets, leaves eggs
  // out.
  if (_petInfo == nullptr || _petInfo->isegg()) return false;
  switch (_type) {
    case ePetNumberType::ePNT_PetLv: return _petInfo->level() >= _threshold;
    case ePetNumberType::ePNT_PetDegree: return _petInfo->degree() >= _threshold;
    case ePetNumberType::ePNT_PetStar: return _petInfo->star() >= _threshold;
    case ePetNumberType::ePNT_PetIntimacy: return _petInfo->intimacylv() >= _threshold;
    case ePetNumberType::ePNT_PetTrain: {
      // Compares the TrainLv of the pet's degree and sub-degree row, not its single training
      // records. A stage without a row fails at any threshold.
      if (!_petInfo->has_pettraindegreeinfo()) return false;
      const auto& stage = _petInfo->pettraindegreeinfo();
      const PetTrainConfig* row = PetTrainConfigTool::GetDegreeByCfg(_trainTable, stage.degree(), stage.subdegree());
      return row != nullptr && row->TrainLv >= _threshold;
    }
    default: return false;
  }
}

std::uint32_t PetNumberTool::GetPetNumber(ePetNumberType _type, std::uint32_t _threshold) {
  HOTFIX_STATIC_RET(PetNumberTool, GetPetNumber, _type, _threshold);
  std::uint32_t count = 0;
  for (const PetInfoPtr& pet : PetMgr::Instance().GetAllPetInfo(true)) {
    if (isInCondition(pet.get(), _type, _threshold)) ++count;
  }
  return count;
}
