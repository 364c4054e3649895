/*
 * Builds the NPC models shown in previews. Both classes run the base set-up, resolve a model name
 * through ModelName, instantiate the template under the preview's own node, then turn and place
 * it. modelGO is set only once a model exists, so a refused name or failed load returns early
 * without touching it.
 */
#include "npc/object/npc_model_preview.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/npc_config.h"
#include "core/util/utf8.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "ui/ui_framework_hooks.h"
#include "world/preview/create_model_preview_info.h"

namespace npc_preview {

// Guards names that are joined into asset paths: "npc_01" passes, while an empty name, "a/b" and
// "a..b" are refused.
bool IsPlainModelName(const std::string& _name) {
  return !_name.empty() && _name.find('/') == std::string::npos && _name.find('\\') == std::string::npos &&
         _name.find("..") == std::string::npos;
}

}  // namespace npc_preview

namespace {

// Null when the template was not loaded, which callers must check before using the node.
engine::GameObject* Build(const LocalAssetMgr::Template& _asset, engine::GameObject* _parent, const std::string& _source) {
  return _asset ? engine::UITemplate::Instantiate(_asset->bytes(), _parent, _source) : nullptr;
}

// The model the request names: its own name when plain, else the NPC row's model; none (logged)
// for a name that is not a plain asset name or a row that is missing.
std::optional<std::string> ModelName(const CreateModelPreviewInfo& _info, const char* _what) {
  // A requested name that is refused does not fall back to the row's model; param1 is read only
  // when param5 is empty.
  if (!_info.param5.empty()) {
    if (npc_preview::IsPlainModelName(_info.param5)) return _info.param5;
    ELOG_WARN("{}: model name '{}' is not an asset name; the preview stays empty", _what, _info.param5);
    return std::nullopt;
  }
  const NpcConfig* row = NpcConfigMgr::Instance().GetConfig(_info.param1);
  if (row == nullptr || !row->Model) return std::nullopt;
  return *row->Model;
}

// HasInstance is asked first, so the hooks are not reached before they exist.
bool VaskRunning() { return UIFrameworkHooks::HasInstance() && UIFrameworkHooks::Instance().VaskLaunchRunning(); }

}  // namespace

void NpcModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  ModelBasePreview::CreateModelPreview(_info);
  const std::optional<std::string> name = ModelName(_info, "NpcModelPreview");
  if (!name) return;
  engine::GameObject* model = nullptr;
  // Only a model named by the request takes the bundle path; a model from the NPC row is loaded by
  // LoadModel even while this state is on.
  if (!_info.param5.empty() && VaskRunning()) {
    // The lowered name serves as both the last part of the bundle path and the object name inside
    // it.
    const std::string lower = Utf8::ToLowerAscii(*name);
    model = Build(LocalAssetMgr::Instance().LoadBundleObject("model/vask/sprite/" + lower, lower), GetGameObject(),
                  "model/vask/sprite/" + lower);
    if (model != nullptr) {
      engine::Transform* t = model->transform();
      t->SetLocalPosition({0.0f, -0.13f, 0.0f});
      const engine::Vector3 s = t->localScale();
      // Negating x mirrors the model left to right and keeps its size: a scale of (1, 1, 1)
      // becomes (-1, 1, 1).
      t->SetLocalScale({-s.x, s.y, s.z});
    }
  } else {
    model = Build(LocalAssetMgr::Instance().LoadModel(*name), GetGameObject(), "model/human/" + *name);
  }
  if (model == nullptr) {
    ELOG_WARN("NpcModelPreview: no model '{}'", *name);
    return;
  }
  model->SetActive(true);
  // Applied to models from either path: half a turn about the vertical axis.
  model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  modelGO = model;
}

void NpcUpperModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  ModelBasePreview::CreateModelPreview(_info);
  const std::optional<std::string> name = ModelName(_info, "NpcUpperModelPreview");
  if (!name) return;
  engine::GameObject* model = Build(LocalAssetMgr::Instance().LoadModel(*name), GetGameObject(), "model/human/" + *name);
  if (model == nullptr) {
    ELOG_WARN("NpcUpperModelPreview: no model '{}'", *name);
    return;
  }
  model->SetActive(true);
  engine::Transform* t = model->transform();
  t->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // An offset of exactly 0 counts as not given and becomes -2.5, so a request cannot place the
  // model at height 0 itself.
  t->SetLocalPosition({0.0f, _info.offset == 0.0f ? kDefaultOffset : _info.offset, 0.0f});
  modelGO = model;
}
