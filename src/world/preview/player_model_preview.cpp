/*
 * Loads a role model by type, puts it under a new root object and dresses it through an
 * ActorAvatar. LoadRole is static so that the player-and-pet preview can use the same loading
 * step.
 */
#include "world/preview/player_model_preview.h"

#include "assets/manager/local_asset_mgr.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "world/preview/create_model_preview_info.h"

engine::GameObject* PlayerModelPreview::LoadRole(std::int32_t _roleType, engine::GameObject* _parent) {
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadRole(_roleType);
  // An asset that does not load and a copy that fails both end as null with one warning.
  engine::GameObject* role = asset ? engine::UITemplate::Instantiate(asset->bytes(), _parent, "model/role") : nullptr;
  if (role == nullptr) ELOG_WARN("model preview: no role model for role type {}", _roleType);
  return role;
}

void PlayerModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  ModelBasePreview::CreateModelPreview(_info);
  engine::GameObject* model = engine::GameObject::Create("PlayerGameObject", GetGameObject());
  modelGO = model;
  const auto roleType = static_cast<std::int32_t>(_info.param1);
  engine::GameObject* role = LoadRole(roleType, model);
  // The root is already stored in modelGO, so the preview then has an empty model and no avatar.
  if (role == nullptr) return;
  role->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  actorAvatar = std::make_unique<ActorAvatar>(role, static_cast<ePlayerRoleType>(roleType));
  if (_info.avatarInfo) actorAvatar->Refresh(*_info.avatarInfo);
  role->transform()->SetLocalPosition({0.0f, -0.13f, 0.0f});
}
