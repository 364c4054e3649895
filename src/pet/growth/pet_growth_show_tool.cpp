/*
 * Builds the objects a growth show puts on screen: a scene effect from its bundle, a posed pet
 * model, and the animator on the model's named child. Effect and child names pass the plain-name
 * check before they are used for a lookup. A failed step returns null, so callers must test each
 * result.
 */
#include "pet/growth/pet_growth_show_tool.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_config.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "pet/tools/pet_tool.h"
#include "ui/effect/effect_template_components.h"

bool PetGrowthShowTool::IsPlainName(const std::string& _name) {
  return !_name.empty() && _name.find('/') == std::string::npos && _name.find('\\') == std::string::npos &&
         _name.find("..") == std::string::npos;
}

engine::GameObject* PetGrowthShowTool::MakeSceneEffect(const std::string& _folder, const std::string& _effect) {
  // An empty effect name is let through because it stands for the bundle's own name; an empty
  // folder is refused.
  if (!IsPlainName(_folder) || (!_effect.empty() && !IsPlainName(_effect))) {
    ELOG_WARN("pet growth show: scene effect name \"{}\" \"{}\" refused", _folder, _effect);
    return nullptr;
  }
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadSceneEffect(_folder, _effect);
  if (!asset) {
    ELOG_WARN("pet growth show: no scene effect {}", _folder);
    return nullptr;
  }
  RegisterEffectTemplateComponents();
  return engine::UITemplate::Instantiate(asset->bytes(), nullptr, "effect/scene/" + _folder);
}

engine::GameObject* PetGrowthShowTool::MakeShowPet(std::int32_t _petCfgId, ePetSexType _sex, bool _isShiny) {
  engine::GameObject* pet = PetTool::CreatePetObjectSkin(_petCfgId, _sex, _isShiny);
  if (pet == nullptr) return nullptr;
  // Hidden first, so nothing shows while the layer, pose and animator are being set; the caller
  // has to activate it.
  pet->SetActive(false);
  Layer::SetLayer(pet, Layer::SpriteLayer);
  pet->transform()->SetPosition(engine::Vector3::zero());
  engine::Animator* animator = pet->GetComponent<engine::Animator>();
  if (animator == nullptr) animator = pet->AddComponent<engine::Animator>();
  animator->SetEnabled(false);
  pet->transform()->SetLocalEulerAngles(engine::Vector3(0, -150, 0));
  return pet;
}

engine::Animator* PetGrowthShowTool::ModelAnimator(engine::GameObject* _model, const PetConfig* _petCfg) {
  if (_model == nullptr || _petCfg == nullptr) return nullptr;
  // A row without a ResourceName becomes an empty name, which is refused below with a log line,
  // while a child that isn't found gives null without one.
  const std::string name = _petCfg->ResourceName.value_or("");
  if (!IsPlainName(name)) {
    ELOG_WARN("pet growth show: model child name \"{}\" refused", name);
    return nullptr;
  }
  engine::Transform* child = _model->transform()->Find(name);
  return child != nullptr ? child->gameObject()->GetComponent<engine::Animator>() : nullptr;
}
