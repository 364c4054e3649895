/*
 * Looks up the ride in the bike table, instantiates its model under the preview object and starts
 * a steady turn about the vertical axis. The pose then depends on the ride type: a bike is turned
 * as a whole, while another ride has its animated part lifted and tilted.
 */
#include "world/preview/ride_model_preview.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/world_map_config.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/rotate.h"
#include "engine/ui/ui_template.h"
#include "world/preview/create_model_preview_info.h"

namespace {

// The object itself or the first one below it with an animator.
engine::GameObject* FirstAnimated(engine::GameObject* go) {
  engine::Animator* animator = go->GetComponentInChildren<engine::Animator>(true);
  return animator != nullptr ? animator->gameObject() : nullptr;
}

}  // namespace

void RideModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  ModelBasePreview::CreateModelPreview(_info);
  const BikeConfig* row = BikeConfigMgr::Instance().GetConfig(_info.param1);
  if (row == nullptr || !row->Model) return;
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadBicycle(*row->Model);
  engine::GameObject* model =
      asset ? engine::UITemplate::Instantiate(asset->bytes(), GetGameObject(), "model/bicycle/" + *row->Model) : nullptr;
  if (model == nullptr) {
    ELOG_WARN("model preview: ride {} has no model '{}'", _info.param1, *row->Model);
    return;
  }
  model->SetActive(true);
  // Set only once the model exists, so the earlier returns leave no model behind.
  modelGO = model;
  AddAutoRatate({0.0f, -kTurnDegreesPerSecond, 0.0f});
  if (row->RideType == eRideType::eRT_Bike) {
    model->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  } else if (engine::GameObject* board = FirstAnimated(model)) {
    // The pose goes on the animated object, not on the model root; a ride without an animator
    // keeps its loaded pose.
    board->transform()->SetLocalPosition({0.0f, 0.4f, 0.0f});
    board->transform()->SetLocalEulerAngles({-45.0f, 0.0f, 0.0f});
    // A running animator could overwrite the pose just set.
    board->GetComponent<engine::Animator>()->SetEnabled(false);
  }
}
