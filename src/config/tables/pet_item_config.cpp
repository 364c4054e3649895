/*
 * Reads the item tables tied to pets and answers lookups on them. Rows are filled either by the
 * exclusive-item manager's own Init or through ConfigMgrTemplate; lookups by something other than
 * the key walk the table and stop at the first match. Those searches return null when nothing fits
 * and otherwise a pointer to a row the table holds.
 */
#include "config/tables/pet_item_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

struct MachineColumn {
  uint32_t itemId;
  std::string key;
};

// The 240 column keys, made once rather than formatted for every row.
const std::array<MachineColumn, PetMoveMachineConfig::kMachineCount>& MachineColumns() {
  // Built on the first call and shared from then on; C++ runs the initialiser of a local static
  // once even when threads race to it.
  static const auto columns = [] {
    std::array<MachineColumn, PetMoveMachineConfig::kMachineCount> list;
    std::size_t i = 0;
    // i carries on from this loop into the next, so 600001 to 600100 fill slots 0 to 99 and 601001
    // starts at slot 100. The two counts must add up to kMachineCount, or slots stay blank or the
    // write runs past the array.
    for (uint32_t n = 0; n < PetMoveMachineConfig::kFirstRangeCount; ++n, ++i) {
      const uint32_t id = PetMoveMachineConfig::kFirstRangeStart + n;
      list[i] = {id, std::to_string(id)};
    }
    for (uint32_t n = 0; n < PetMoveMachineConfig::kSecondRangeCount; ++n, ++i) {
      const uint32_t id = PetMoveMachineConfig::kSecondRangeStart + n;
      list[i] = {id, std::to_string(id)};
    }
    return list;
  }();
  return columns;
}

}  // namespace

void PetItemConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetItemConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // Any non-zero cell counts as true, so 3 marks an egg as well as 1 does.
  IsEgg = GetUInt("IsEgg") != 0;
  PetId = GetUInt("PetId");
  IsShiny = GetUInt("IsShiny") != 0;
}

void PetExclusiveItemConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetExclusiveItemConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PetID = GetUInt("PetID");
  TotalValue = GetUInt("TotalValue");
  ItemId = GetList<uint32_t>("Item");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  Price = GetUInt("Price");
}

void PetExclusiveItemConfigMgr::Init() {
  HOTFIX_VOID(PetExclusiveItemConfigMgr, Init);
  const std::optional<std::string> text = ConfigUtility::GetTextSource().LoadConfig("petexclusiveitem", "");
  if (!text) return;
  ConfigUtility::FilleConfig<int32_t, PetExclusiveItemConfig>(*text, config, "petexclusiveitem");
}

const PetExclusiveItemConfig* PetExclusiveItemConfigMgr::GetConfig(int32_t key) const {
  HOTFIX_RET(PetExclusiveItemConfigMgr, GetConfig, key);
  const std::shared_ptr<PetExclusiveItemConfig>* row = config.Find(key);
  return row == nullptr ? nullptr : row->get();
}

const PetExclusiveItemConfig* PetExclusiveItemConfigMgr::GetConfigByPetId(uint32_t _petId) const {
  HOTFIX_RET(PetExclusiveItemConfigMgr, GetConfigByPetId, _petId);
  for (const auto& [id, row] : config) {
    if (row->PetID == _petId) return row.get();
  }
  return nullptr;
}

void PetMoveMachineConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetMoveMachineConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  PetID = GetUInt("PetID");
  for (const MachineColumn& column : MachineColumns()) {
    // Only an exact 1 means usable; a 2 is dropped like a 0. The key is read for every column, so
    // a table lacking one of the 240 fails to load.
    if (GetUInt(column.key) == 1) TMList.push_back(column.itemId);
  }
}

bool PetMoveMachineConfig::IsContain(uint32_t _itemId) const {
  HOTFIX_RET(PetMoveMachineConfig, IsContain, _itemId);
  return std::find(TMList.begin(), TMList.end(), _itemId) != TMList.end();
}

void PetConvertConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(PetConvertConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  PetId = GetUInt("PetId");
  ConvertPetId = GetUInt("ConvertPetId");
  ConverItemId = GetUInt("ConverItemId");
}

const PetConvertConfig* PetConvertConfigTool::GetCfgByPetIdAndItemId(uint32_t petCfgId, uint32_t convertItemId) {
  HOTFIX_STATIC_RET(PetConvertConfigTool, GetCfgByPetIdAndItemId, petCfgId, convertItemId);
  for (const auto& [id, row] : PetConvertConfigMgr::Instance().config) {
    // Pet and item must both match, since one pet can have a row per item.
    if (row->PetId == petCfgId && row->ConverItemId == convertItemId) return row.get();
  }
  return nullptr;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetItemConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetMoveMachineConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, PetConvertConfig);
