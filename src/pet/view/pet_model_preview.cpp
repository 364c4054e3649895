/*
 * Builds a pet's model step by step under the preview's object: model, placement, then the sparkle
 * for a shiny pet. A step that fails throws, and CreateModelPreview catches and logs it, so the
 * steps before it stay visible. The species of the last sparkle is kept between builds on the same
 * preview.
 */
#include "pet/view/pet_model_preview.h"

#include <stdexcept>
#include <string>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "pet/tools/pet_tool.h"
#include "world/preview/create_model_preview_info.h"

void PetModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  HOTFIX_VOID(PetModelPreview, CreateModelPreview, _info);
  ModelBasePreview::CreateModelPreview(_info);
  const std::uint32_t species = _info.param1;
  // Set before the species is checked, so the preview has a scale even when no model follows.
  baseScale = PetPreviewConfigTool::SafeGet(species).Scale;
  // An unknown species is not treated as a failure: nothing is built or logged here.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(species)) == nullptr) return;
  try {
    BuildModel(species, static_cast<std::int32_t>(_info.param2), _info.param3 != 0);
  } catch (const std::exception& e) {
    ELOG_WARN("pet preview of species {}: {}; showing what was built", species, e.what());
  }
}

void PetModelPreview::BuildModel(std::uint32_t _petCfgId, std::int32_t _sex, bool _isShiny) {
  engine::GameObject* model = PetTool::CreatePetObjectSkin(static_cast<std::int32_t>(_petCfgId), static_cast<ePetSexType>(_sex), _isShiny);
  if (model == nullptr) throw std::runtime_error("no model");
  model->SetActive(true);
  model->transform()->SetParent(GetGameObject() != nullptr ? GetGameObject()->transform() : nullptr, false);
  // Stored before the steps that can still throw, so a missing sparkle leaves the model on show.
  modelGO = model;
  engine::Animator* animator = model->GetComponent<engine::Animator>();
  if (animator == nullptr) animator = model->AddComponent<engine::Animator>();
  // The disabled animator keeps the pet still; one is added when the model has none, so there is
  // always one to find.
  animator->SetEnabled(false);
  const PetPreviewConfig& place = PetPreviewConfigTool::SafeGet(_petCfgId);
  model->transform()->SetLocalPosition(place.Position);
  model->transform()->SetLocalEulerAngles(place.Euler);
  // Only the latest sparkling species is remembered. Shiny 4 twice gives the second model no
  // sparkle; shiny 4, 5, 4 gives one each time. A pet that is not shiny leaves the memory as it
  // was.
  if (!_isShiny || lastShinyPetCfgId == _petCfgId) return;
  const EffectConfig* row = EffectConfigMgr::Instance().GetConfig(kShinyEffectId);
  if (row == nullptr) throw std::runtime_error("no effect row " + std::to_string(kShinyEffectId));
  const std::string folder = row->EffectFolder.value_or("");
  LocalAssetMgr::Template effect = LocalAssetMgr::Instance().LoadSkillEffect(folder, row->EffectName.value_or(""));
  if (!effect) throw std::runtime_error("no shiny effect in " + folder);
  engine::GameObject* anchor = PetTool::GetPetEffectPosGO(model, eSkillEffectPos::eSEP_Hit);
  engine::GameObject* sparkle = engine::UITemplate::Instantiate(effect->bytes(), anchor, "effect/skill/" + folder);
  if (sparkle == nullptr) throw std::runtime_error("the shiny effect does not build");
  // Recorded last, so a sparkle that failed is tried again at the next build.
  lastShinyPetCfgId = _petCfgId;
}

engine::GameObject* PetModelPreview::AddEffect(const engine::GameObject& _template) {
  HOTFIX_RET(PetModelPreview, AddEffect, _template);
  engine::GameObject* model = GetModelGameObject();
  if (model == nullptr) return nullptr;
  engine::Transform* origin = model->transform()->Find("EffectPos/Origin");
  return engine::Instantiate(_template, origin != nullptr ? origin->gameObject() : model);
}
