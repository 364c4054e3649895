/*
 * Builds one item as a set of part copies under a common parent: the type yields the parts, each
 * is loaded and instantiated, and its materials get the outline shader. The parent is registered
 * as the model first, so the manager can scale and move it afterwards.
 */
#include "world/preview/avatar_part_model_preview.h"

#include "assets/manager/local_asset_mgr.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_template.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/preview/create_model_preview_info.h"

void AvatarPartModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  ModelBasePreview::CreateModelPreview(_info);
  engine::GameObject* model = engine::GameObject::Create("AvatarParentGO", GetGameObject());
  modelGO = model;
  const auto roleType = static_cast<std::int32_t>(_info.param1);
  for (eAvatarPartType part : AvatarTool::GetStylishAvatarType(static_cast<eStylishType>(_info.param2))) {
    LocalAssetMgr::Template asset =
        LocalAssetMgr::Instance().LoadAvatarPart(static_cast<std::int32_t>(part), _info.param3, roleType);
    engine::GameObject* copy = asset ? engine::UITemplate::Instantiate(asset->bytes(), model, "model/role/part") : nullptr;
    // A part with no asset or a failed copy is left out, and the others are still built.
    if (copy == nullptr) continue;
    copy->SetActive(true);
    for (engine::Renderer* r : copy->GetComponentsInChildren<engine::Renderer>(true)) {
      for (const auto& m : r->materials()) {
        if (m != nullptr) m->SetShader(kUnlitOutlineShader);
      }
    }
  }
  model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}
