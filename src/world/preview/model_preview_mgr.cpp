/*
 * Turns a request into a running preview and later takes it apart. CreateModelPreview copies the
 * template under the common root, takes a height slot, lets the class registered for the type
 * build the model, then connects camera and UI texture through one render texture. Close reverses
 * this from the entry kept in previewToYCoordinates. Init must have run first, since without the
 * root and the template no preview is made.
 */
#include "world/preview/model_preview_mgr.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "world/actor/actor_template_components.h"
#include "world/preview/avatar_part_model_preview.h"
#include "world/preview/player_and_pet_model_preview.h"
#include "world/preview/player_model_preview.h"
#include "world/preview/ride_model_preview.h"

// The previews of the player's own things; other subsystems add theirs.
ModelPreviewMgr::ModelPreviewMgr() {
  SetPreviewClass(eMPT_Ride, [](engine::GameObject* root) { return std::make_unique<RideModelPreview>(root); });
  SetPreviewClass(ePMT_Player, [](engine::GameObject* root) { return std::make_unique<PlayerModelPreview>(root); });
  SetPreviewClass(ePMT_Stylish, [](engine::GameObject* root) { return std::make_unique<AvatarPartModelPreview>(root); });
  SetPreviewClass(ePMT_PlayerAndPet,
                  [](engine::GameObject* root) { return std::make_unique<PlayerAndPetModelPreview>(root); });
}

void ModelPreviewMgr::Init() {
  RegisterActorTemplateComponents();  // the template's camera
  // A root from an earlier Init is kept, so previews under it survive a second call.
  if (!modelParentGO) {
    engine::GameObject* root = engine::GameObject::Create(kParentName);
    engine::DontDestroyOnLoad(root);
    modelParentGO = root;
  }
  modelViewPrefab = LocalAssetMgr::Instance().LoadResource(kTemplateGroup, kTemplateName);
  if (!modelViewPrefab) ELOG_ERROR("model preview: no template '{}' in '{}'", kTemplateName, kTemplateGroup);
}

void ModelPreviewMgr::SetPreviewClass(eModelPreviewType _type, PreviewClass _class) {
  if (_class) {
    previewClasses[_type] = std::move(_class);
  } else {
    previewClasses.erase(_type);
  }
}

std::unique_ptr<ModelBasePreview> ModelPreviewMgr::createModelBasePreview(const CreateModelPreviewInfo* _info,
                                                                          engine::GameObject* _root) const {
  if (_info == nullptr || _root == nullptr || !_info->IsValid()) return nullptr;
  const auto it = previewClasses.find(_info->type);
  return it == previewClasses.end() ? nullptr : it->second(_root);
}

void ModelPreviewMgr::handleCreateInfo(CreateModelPreviewInfo& _info) const {
  if (_info.type != ePMT_Pet) return;
  if (engine::UITexture* texture = _info.uiTexture.Get()) texture->shader = kPetTextureShader;
}

std::int32_t ModelPreviewMgr::takeYCoordinate() {
  std::int32_t y = 0;
  // While fewer than 100 heights are listed, at least one of the 101 slots is free, so the search
  // ends.
  do {
    // Slot 0 gives -100, slot 1 gives -110 and slot 100 gives -1100, after which the counter
    // returns to 0.
    const std::int32_t n = nValue;
    nValue = n + 1 == kSlotCount ? 0 : n + 1;
    y = -(10 * n + 100);
  } while (usedYCoordinates.size() < kSharedSlotThreshold &&
           std::find(usedYCoordinates.begin(), usedYCoordinates.end(), y) != usedYCoordinates.end());
  usedYCoordinates.push_back(y);
  return y;
}

void ModelPreviewMgr::freeYCoordinate(std::int32_t _y) {
  const auto it = std::find(usedYCoordinates.begin(), usedYCoordinates.end(), _y);
  // A shared height is listed once per holder, so just one entry is removed and the other holder's
  // stays.
  if (it != usedYCoordinates.end()) usedYCoordinates.erase(it);
}

ModelBasePreview* ModelPreviewMgr::CreateModelPreview(CreateModelPreviewInfo* _info, float _scale) {
  if (_info == nullptr || !_info->IsValid()) return nullptr;
  handleCreateInfo(*_info);
  if (!modelViewPrefab || !modelParentGO) return nullptr;
  engine::GameObject* root = engine::UITemplate::Instantiate(modelViewPrefab->bytes(), modelParentGO.Get(),
                                                             "resources/component/UIModelView");
  if (root == nullptr) return nullptr;
  const std::int32_t y = takeYCoordinate();
  root->transform()->SetPosition({0.0f, static_cast<float>(y), 0.0f});
  std::unique_ptr<ModelBasePreview> made = createModelBasePreview(_info, root);
  if (made == nullptr) {
    // A type without a class keeps nothing: its root and slot go back at once.
    freeYCoordinate(y);
    engine::Destroy(root);
    return nullptr;
  }
  ModelBasePreview* preview = made.get();
  // The map owns the preview from here; the raw pointer stays valid because moving a unique_ptr
  // does not move the object.
  previewToYCoordinates[preview] = Live{std::move(made), y};
  preview->CreateModelPreview(*_info);
  // Scaling comes after the build because SetScale does nothing while there is no model.
  preview->SetScale(_scale);
  engine::Camera* camera = preview->GetCamera();
  const auto size = static_cast<std::int32_t>(_info->maxSize);
  // The base build step releases a texture the camera holds, so the new one is attached after it.
  if (camera != nullptr) camera->targetTexture = engine::RenderTexturePool::Instance().Get(size, size, 24);
  if (engine::UITexture* texture = _info->uiTexture.Get()) {
    texture->SetDimensions(size, size);
    texture->renderTexture = camera != nullptr ? camera->targetTexture : nullptr;
    texture->gameObject()->SetActive(true);
    texture->SetEnabled(true);
  }
  if (_info->type == ePMT_Pet) {
    if (camera != nullptr) camera->orthographicSize = 2.0f;
    preview->SetPosY(-0.5f);
  }
  preview->SetColor(_info->color);
  modelParentGO->SetActive(true);
  return preview;
}

void ModelPreviewMgr::Close(ModelBasePreview*& _preview) {
  if (_preview == nullptr) return;
  const auto it = previewToYCoordinates.find(_preview);
  // A pointer that is not in the map is only compared, not followed, and the caller's variable is
  // still cleared.
  if (it == previewToYCoordinates.end()) {
    _preview = nullptr;
    return;
  }
  // Moved out before the erase, which would otherwise destroy the preview while its texture and
  // root are still needed.
  std::unique_ptr<ModelBasePreview> owned = std::move(it->second.preview);
  freeYCoordinate(it->second.y);
  previewToYCoordinates.erase(it);
  // The texture goes back while the root, and with it the camera, still exists.
  owned->ReleaseTexture();
  if (engine::GameObject* root = owned->GetGameObject()) engine::Destroy(root);
  _preview = nullptr;
}
