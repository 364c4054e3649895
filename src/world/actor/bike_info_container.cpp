/*
 * Shows a ride's model in a texture control through a preview that the container opens and must
 * close. Each Refresh closes the previous preview before opening another, so at most one is held.
 */
#include "world/actor/bike_info_container.h"

#include "config/tables/world_map_config.h"
#include "core/util/engine_extends.h"
#include "world/preview/model_preview_mgr.h"

BikeInfoContainer::BikeInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO != nullptr) bikeTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "BikeTexture");
}

BikeInfoContainer::~BikeInfoContainer() {
  if (modelPreview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
}

void BikeInfoContainer::Refresh(std::uint32_t _bikeCfgId) {
  // Clearing comes before the lookup, so an unknown id leaves the view empty.
  Clear();
  if (!BikeConfigMgr::Instance().IsContain(_bikeCfgId)) return;
  // The request is a member, so the pointer handed over stays valid after Refresh returns.
  request = CreateModelPreviewInfo(eMPT_Ride, _bikeCfgId);
  request.uiTexture = bikeTexture;
  modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(&request, kPreviewScale);
}

void BikeInfoContainer::Clear() {
  if (engine::UITexture* texture = bikeTexture.Get()) texture->renderTexture.reset();
  if (ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
  modelPreview = nullptr;
}
