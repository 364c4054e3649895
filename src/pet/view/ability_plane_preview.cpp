/*
 * Builds the request for a radar drawing, lets the preview manager turn it into a preview, and
 * puts the "AbilityPlane" template under the preview's object. The build runs while the manager
 * makes the preview, so the drawing is there when the factory sets its colour right after. The
 * scale travels inside the request as a whole number.
 */
#include "pet/view/ability_plane_preview.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "ui/widgets/ui_ability_effect.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_mgr.h"

CreateModelPreviewInfo AbilityPlanePreview::GetCreateModelPreviewInfo(engine::UITexture* _texture, std::uint32_t _size,
                                                                      float _scale) {
  CreateModelPreviewInfo info(ePMT_AbilityPlane, 0, 0, 0, 0);
  info.maxSize = _size;
  info.uiTexture = _texture;
  // The fraction is lost here: 120.0 arrives as 120 and 1.9 as 1. A scale below 1 arrives as 0,
  // and it must not be negative.
  info.param1 = static_cast<std::uint32_t>(_scale);
  return info;
}

AbilityPlanePreview* AbilityPlanePreview::GetAbilityPlanePreview(engine::UITexture* _texture, std::uint32_t _size,
                                                                 float _scale) {
  HOTFIX_STATIC_RET(AbilityPlanePreview, GetAbilityPlanePreview, _texture, _size, _scale);
  auto info = std::make_unique<CreateModelPreviewInfo>(GetCreateModelPreviewInfo(_texture, _size, _scale));
  ModelPreviewMgr& mgr = ModelPreviewMgr::Instance();
  ModelBasePreview* made = mgr.CreateModelPreview(info.get(), kManagerScale);
  auto* ability = dynamic_cast<AbilityPlanePreview*>(made);
  // The cast gives null both when nothing was made and when the preview is of another kind.
  if (ability == nullptr) {
    // Another kind would point at the request that goes out of scope here.
    mgr.Close(made);
    return nullptr;
  }
  // Moving the pointer leaves the request at the address the manager was given, so it stays valid
  // as long as the preview holds it.
  ability->ownInfo = std::move(info);
  ability->SetColor(kRadarColor);
  return ability;
}

void AbilityPlanePreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  HOTFIX_VOID(AbilityPlanePreview, CreateModelPreview, _info);
  ModelBasePreview::CreateModelPreview(_info);
  engine::GameObject* model = engine::GameObject::Create("Ability", GetGameObject());
  modelGO = model;
  SetCameraLocalPosition({0.0f, 0.0f, -3.0f});
  LocalAssetMgr::Template plane = LocalAssetMgr::Instance().LoadUI("AbilityPlane");
  engine::GameObject* drawing = plane ? engine::UITemplate::Instantiate(plane->bytes(), model, "ui/AbilityPlane") : nullptr;
  // The preview stays open without its drawing; abilityEffect stays empty, so later colours do
  // nothing.
  if (drawing == nullptr) {
    ELOG_WARN("ability preview: no AbilityPlane template");
    return;
  }
  drawing->SetActive(true);
  abilityEffect = drawing->GetComponentInChildren<UIAbilityEffect>(true);
  if (UIAbilityEffect* effect = abilityEffect.Get()) effect->Scale = static_cast<float>(_info.param1);
}

void AbilityPlanePreview::SetColor(engine::Color _color) {
  HOTFIX_VOID(AbilityPlanePreview, SetColor, _color);
  if (UIAbilityEffect* effect = abilityEffect.Get()) effect->SetColor(_color);
}
