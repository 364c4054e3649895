/*
 * Builds a pet model on a UI stage and swaps it on each ShowPet. The old model is cleared first,
 * the new one is hung under the anchor, tinted and hidden, and a delayed action shows and turns it
 * a frame later. The sparkle effect is loaded separately and hung on the model's hit point; the
 * last species that got one is remembered across models.
 */
#include "pet/view/ui3d_pet_widget.h"

#include <string>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "pet/tools/pet_tool.h"
#include "pet/view/pet_color.h"

namespace {

const engine::Vector3 kPetFacing(0.0f, -160.0f, 0.0f);

}  // namespace

UI3dPetWidget::UI3dPetWidget(engine::Vector3 _localPos, float _scale) : UI3dBaseWidget(kStagePath, kStageName) {
  // Without "PetPos" the reference stays empty: the setters then do nothing and ShowPet refuses.
  if (engine::GameObject* pos = EngineExtends::FindChildWithPath(parentGO.Get(), "PetPos")) petPosTs = pos->transform();
  SetPetPosGOPosition(_localPos);
  SetPetPosGOScale(engine::Vector3(_scale, _scale, _scale));
  HOTFIX_CTOR(UI3dPetWidget, ctor);
}

void UI3dPetWidget::SetPetPosGOPosition(engine::Vector3 _localPos) {
  if (engine::Transform* t = petPosTs.Get()) t->SetLocalPosition(_localPos);
}

void UI3dPetWidget::SetPetPosGOScale(engine::Vector3 _scale) {
  if (engine::Transform* t = petPosTs.Get()) t->SetLocalScale(_scale);
}

void UI3dPetWidget::ShowPet(const UICreatePetInfo& _petInfo, const engine::Color& _color) {
  HOTFIX_VOID(UI3dPetWidget, ShowPet);
  // Comes before Clear, so a call on a hidden stage changes nothing.
  if (!IsVisible()) return;
  Clear();
  engine::Transform* anchor = petPosTs.Get();
  engine::GameObject* model = PetTool::CreatePetObjectSkin(static_cast<std::int32_t>(_petInfo.petCfgId), _petInfo.sexType,
                                                           _petInfo.isShiny);
  if (model == nullptr || anchor == nullptr) {
    ELOG_WARN("UI3dPetWidget: no model for pet {}", _petInfo.petCfgId);
    // Reached with a model when the anchor is missing; nobody else would own that model yet.
    if (model != nullptr) engine::Destroy(model);
    return;
  }
  modelGO = model;
  engine::Transform* t = model->transform();
  t->SetParent(anchor, false);
  engine::Animator* animator = model->GetComponent<engine::Animator>();
  if (animator == nullptr) animator = model->AddComponent<engine::Animator>();
  animator->SetEnabled(false);
  t->SetLocalPosition(engine::Vector3::zero());
  PetColor* color = model->GetComponent<PetColor>();
  if (color == nullptr) color = model->AddComponent<PetColor>();
  color->Init();
  color->SetColor(_color);
  t->SetLocalScale(engine::Vector3::one());
  model->SetActive(false);
  // Shown once its first frame has passed; a model cleared meanwhile is gone and stays so.
  engine::ObjectRef<engine::GameObject> ref(model);
  // Captures an object reference, not the pointer: another ShowPet may destroy this model before
  // the frame passes.
  CoDelegator::DelayFrameAction([ref] {
    engine::GameObject* m = ref.Get();
    if (m == nullptr) return;
    m->SetActive(true);
    m->transform()->SetLocalEulerAngles(kPetFacing);
  });
  if (_petInfo.isShiny && _petInfo.petCfgId != lastShinyPetCfgId) AddShinyEffect(model, _petInfo.petCfgId);
}

void UI3dPetWidget::AddShinyEffect(engine::GameObject* _model, std::uint32_t _petCfgId) {
  const EffectConfig* row = EffectConfigMgr::Instance().GetConfig(kShinyEffectId);
  if (row == nullptr) {
    // Logged once per run, since each shiny pet shown would repeat it.
    static bool logged = false;
    if (!logged) ELOG_WARN("UI3dPetWidget: no effect row {}; shiny pets show no sparkle", kShinyEffectId);
    logged = true;
    return;
  }
  const std::string folder = row->EffectFolder.value_or("");
  LocalAssetMgr::Template effect = LocalAssetMgr::Instance().LoadSkillEffect(folder, row->EffectName.value_or(""));
  if (!effect) {
    ELOG_WARN("UI3dPetWidget: no shiny effect in {}", folder);
    return;
  }
  // A model without a hit point carries the effect at its root.
  engine::GameObject* anchor = PetTool::GetPetEffectPosGO(_model, eSkillEffectPos::eSEP_Hit);
  engine::UITemplate::Instantiate(effect->bytes(), anchor != nullptr ? anchor : _model, "effect/skill/" + folder);
  // Set last, so a species whose effect could not be loaded is tried again next time. A plain pet
  // leaves it as it is.
  lastShinyPetCfgId = _petCfgId;
}
