#include "pet/math/pet_growth_tools.h"
// The icon-side half of PetDegreeTool; the attribute bonus half lives with the pet maths.

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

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
  if (_quality == 0) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, "UI2Atlas", _isCircle ? "JLJM_PetBg_Empty" : "JLJM_Icon_Bg2");
    return;
  }
  const std::string name = "PJ_" + std::to_string(_quality) + (_isCircle ? "_1" : "_2");
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, "UI1Atlas", name);
}
