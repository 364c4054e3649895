/*
 * Answers what icons, buttons and red points ask about a pet's degree: which frame to draw, and
 * whether an item can be worn or composed or the degree raised. The degree row is found from the
 * species' first type together with the degree. The tests then compare that row with the pet's
 * worn items and with a purse built from the client's holdings. A missing pet, species or row ends
 * in 0, null or false, so callers need no checks of their own.
 */
#include "pet/math/pet_growth_tools.h"
// The icon-side half of PetDegreeTool; the attribute bonus half lives with the pet maths.

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "core/util/hotfix_hook.h"
#include "pet/math/pet_math_tables.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_growth_rules.h"
#include "proto/pet.pb.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// A species without types also gives 0; that test has to precede the read of Type[0].
std::uint32_t PetDegreeTool::GetPetDegreeQuality(std::int32_t _petCfgId, std::uint32_t _degree) {
  HOTFIX_STATIC_RET(PetDegreeTool, GetPetDegreeQuality, _petCfgId, _degree);
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(_petCfgId);
  if (species == nullptr || species->Type.empty()) return 0;
  const PetAdvancedConfig* row = PetAdvancedConfigTool::GetPetAdvancedConfig(species->Type[0], _degree);
  return row != nullptr ? row->Quality : 0;
}

void PetDegreeTool::SetDressQualitySprite(engine::UISprite* _sprite, std::uint32_t _quality, bool _isCircle) {
  HOTFIX_STATIC_VOID(PetDegreeTool, SetDressQualitySprite, _sprite, _quality, _isCircle);
  if (_sprite == nullptr) return;
  // The empty frames have names without a number and sit in another atlas, so they are settled
  // before a name is built.
  if (_quality == 0) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, "UI2Atlas", _isCircle ? "JLJM_PetBg_Empty" : "JLJM_Icon_Bg2");
    return;
  }
  // Quality 3 on a round icon gives "PJ_3_1", quality 12 on a square one "PJ_12_2".
  const std::string name = "PJ_" + std::to_string(_quality) + (_isCircle ? "_1" : "_2");
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, "UI1Atlas", name);
}

// Works on the rows handed in and takes the species from PetMathTables, not from the config
// manager. The first row with the pet's degree and first type wins. The result is a plain pointer
// into `_rows`, to be used only while the table keeps that row.
const PetAdvancedConfig* PetDegreeTool::GetPetDegreeRow(const ConfigTable<uint32_t, PetAdvancedConfig>& _rows,
                                                        const pb::MsgPetInfo& _petInfo) {
  const PetConfig* species = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(_petInfo.petcfgid()));
  if (species == nullptr || species->Type.empty()) return nullptr;
  for (const auto& [key, row] : _rows) {
    if (row->AdvancedLevel == _petInfo.degree() && row->IsHavePetType(species->Type[0])) return row.get();
  }
  return nullptr;
}

// The same lookup against the client's config managers. Null stands for no pet, no species, no
// type or no row alike.
const PetAdvancedConfig* PetDegreeTool::GetPetDegreeRow(const pb::MsgPetInfo* _petInfo) {
  if (_petInfo == nullptr) return nullptr;
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (species == nullptr || species->Type.empty()) return nullptr;
  return PetAdvancedConfigTool::GetPetAdvancedConfig(species->Type[0], _petInfo->degree());
}

// Without holdings the purse stays as constructed. Otherwise gold is a snapshot taken now, while
// item counts are asked for at each call; the lambda holds its own copy of the pointer, so the
// holdings outlive the purse's use.
PetGrowthPurse PetDegreeTool::ClientPurse() {
  PetGrowthPurse purse;
  const auto& holdings = PetPorts::Instance().holdings;
  if (!holdings) return purse;
  purse.itemCount = [holdings](std::uint32_t id) -> std::uint64_t { return holdings->GetItemNumber(id); };
  purse.gold = holdings->GetGold();
  return purse;
}

bool PetDegreeTool::IsPetHaveDegreeItem(const pb::MsgPetInfo* _petInfo, std::uint32_t _itemId) {
  HOTFIX_STATIC_RET(PetDegreeTool, IsPetHaveDegreeItem, _petInfo, _itemId);
  if (_petInfo == nullptr) return false;
  const auto& worn = _petInfo->degreeitemid();
  return std::find(worn.begin(), worn.end(), _itemId) != worn.end();
}

// Looks at the recipe's materials alone and leaves its gold cost to
// PetGrowthRules::CheckDegreeCompose. An item without a recipe cannot be composed.
bool PetDegreeTool::IsCanComposeDegreeItem(std::uint32_t _itemId) {
  HOTFIX_STATIC_RET(PetDegreeTool, IsCanComposeDegreeItem, _itemId);
  const PetAdvancedCompositeConfig* recipe = PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(_itemId);
  if (recipe == nullptr) return false;
  const PetGrowthPurse purse = ClientPurse();
  for (std::size_t i = 0; i < recipe->NeedItem.size(); ++i) {
    // An item with no matching count needs 0 and so never blocks.
    const std::uint32_t need = i < recipe->NeedItemNumber.size() ? recipe->NeedItemNumber[i] : 0;
    if (purse.Count(recipe->NeedItem[i]) < need) return false;
  }
  return true;
}

// A single wearable item is enough for true.
bool PetDegreeTool::IsCanWearDegreeItem(const pb::MsgPetInfo* _petInfo, bool _isCompose) {
  HOTFIX_STATIC_RET(PetDegreeTool, IsCanWearDegreeItem, _petInfo, _isCompose);
  const PetAdvancedConfig* row = GetPetDegreeRow(_petInfo);
  if (row == nullptr) return false;
  const PetGrowthPurse purse = ClientPurse();
  for (const std::uint32_t id : row->ItemId) {
    // A worn item is passed over even if another copy is held, since its place is already filled.
    if (IsPetHaveDegreeItem(_petInfo, id)) continue;
    if (purse.Count(id) > 0 || (_isCompose && IsCanComposeDegreeItem(id))) return true;
  }
  return false;
}

// Takes row and purse from the caller and reads no client state, which lets it run on any set of
// values.
bool PetDegreeTool::IsPetCanUpDegree(const pb::MsgPetInfo& _petInfo, const PetAdvancedConfig* _row,
                                     const PetGrowthPurse& _purse) {
  if (_row == nullptr) return false;
  if (_petInfo.star() < _row->StarLimit || _petInfo.level() < _row->LevelLimit || _purse.gold < _row->CostGold) return false;
  // `all_of` is true for an empty list, so a row that asks for no items passes here.
  return std::all_of(_row->ItemId.begin(), _row->ItemId.end(), [&](std::uint32_t id) { return IsPetHaveDegreeItem(&_petInfo, id); });
}

bool PetDegreeTool::IsPetCanUpDegree(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetDegreeTool, IsPetCanUpDegree, _petInfo);
  if (_petInfo == nullptr) return false;
  return IsPetCanUpDegree(*_petInfo, GetPetDegreeRow(_petInfo), ClientPurse());
}

// Composing counts as wearable here, so the point also lights when only the materials are held.
bool PetDegreeTool::IsPetDegreeCanWearOrUp(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetDegreeTool, IsPetDegreeCanWearOrUp, _petInfo);
  if (_petInfo == nullptr || _petInfo->isegg()) return false;
  return IsCanWearDegreeItem(_petInfo, true) || IsPetCanUpDegree(_petInfo);
}
