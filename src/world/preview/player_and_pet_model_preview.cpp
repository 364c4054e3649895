/*
 * Builds one root object with the player and the pet as siblings below it. The player is loaded,
 * dressed and placed first, so each later exit for the pet still leaves a usable preview. The pet
 * itself comes from a hook in UIWidgetHooks, and both take their local pose from the same preview
 * row.
 */
#include "world/preview/player_and_pet_model_preview.h"

#include <exception>

#include "config/tables/pet_config.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/player_model_preview.h"

void PlayerAndPetModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  ModelBasePreview::CreateModelPreview(_info);
  engine::GameObject* model = engine::GameObject::Create("PlayerAndPetGameObject", GetGameObject());
  modelGO = model;
  // Read before the pet's own config is checked, because the player needs a placement even for an
  // unknown pet id.
  const PetPreviewConfig& place = PetPreviewConfigTool::SafeGet(_info.param1);
  const auto roleType = static_cast<std::int32_t>(_info.param4);
  if (engine::GameObject* role = PlayerModelPreview::LoadRole(roleType, model)) {
    role->SetActive(true);
    role->transform()->SetLocalEulerAngles(place.PlayerEuler);
    actorAvatar = std::make_unique<ActorAvatar>(role, static_cast<ePlayerRoleType>(roleType));
    if (_info.avatarInfo) actorAvatar->Refresh(*_info.avatarInfo);
    role->transform()->SetLocalPosition(place.PlayerPosition);
    role->transform()->SetLocalScale(engine::Vector3::one() * place.PlayerScale);
  }
  // An id without a pet row, or a hook that is not set, ends here with the player alone.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_info.param1)) == nullptr) return;
  const auto& create = UIWidgetHooks::Instance().createPetObjectSkin;
  if (!create) return;
  try {
    engine::GameObject* pet = create(_info.param1, static_cast<std::int32_t>(_info.param2), _info.param3 != 0);
    if (pet == nullptr) return;
    pet->SetActive(true);
    // Parented before the pose is set, so the row's values are relative to the shared root, as
    // they are for the player.
    pet->transform()->SetParent(model->transform(), false);
    engine::Animator* animator = pet->GetComponent<engine::Animator>();
    if (animator == nullptr) animator = pet->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    pet->transform()->SetLocalPosition(place.PositionInPlayerAndPet);
    pet->transform()->SetLocalEulerAngles(place.EulerInPlayerAndPet);
    pet->transform()->SetLocalScale(engine::Vector3::one() * place.ScaleInPlayerAndPet);
  } catch (const std::exception& e) {
    // The player stays shown without the pet.
    ELOG_WARN("model preview: pet {} not placed beside the player: {}", _info.param1, e.what());
  }
}
