/*
 * Builds the rod model for a rod parameter under a parent node and passes triggers to its
 * animator. If the bundle does not load, the constructor logs a warning and leaves both references
 * empty, and Trigger and Release then do nothing.
 */
#include "modes/fishing/fish_rod_object.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"

std::string FishRodObject::ModelName(std::uint32_t rodParam) {
  switch (rodParam) {
    case 2:
      return "Fish-ZJ-01";
    case 3:
      return "Fish-GJ-01";
    default:
      return "Fish-CJ-01";
  }
}

FishRodObject::FishRodObject(engine::GameObject* parent, std::uint32_t rodParam) {
  const std::string model = ModelName(rodParam);
  // The model name serves as both folder and asset: parameter 3 loads "Fish-GJ-01" from
  // "model/prop/Fish-GJ-01".
  const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadBundleObject("model/prop/" + model, model);
  if (!asset) {
    ELOG_WARN("fishing: no rod model {}", model);
    return;
  }
  fishRodGO = engine::UITemplate::Instantiate(asset->bytes(), parent, "model/prop/" + model);
  fishRodAnimator = EngineExtends::GetChildControl<engine::Animator>(fishRodGO.Get(), "Fish");
}

void FishRodObject::Trigger(const std::string& name) {
  if (engine::Animator* a = fishRodAnimator.Get()) a->SetTrigger(name);
}

void FishRodObject::Release() {
  if (engine::GameObject* go = fishRodGO.Get()) engine::Destroy(go);
  fishRodGO.Reset();
  fishRodAnimator.Reset();
}
