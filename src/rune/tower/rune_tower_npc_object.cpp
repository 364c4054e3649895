/*
 * Builds tower NPC models from their config rows, once for the figure in the scene and once for a
 * UI preview. Both go through BuildModel, which gives null when there is nothing to show. The
 * scene object then stays without a model and its methods do nothing or fall back, so callers need
 * no check of their own.
 */
#include "rune/tower/rune_tower_npc_object.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/rune_tower_config.h"
#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_template.h"
#include "npc/object/npc_model_preview.h"
#include "rune/tower/rune_tower_scene_mgr.h"
#include "world/preview/create_model_preview_info.h"

namespace {

// The row's model instantiated under the parent; none (logged) when the row names no plain asset
// or the asset is missing.
engine::GameObject* BuildModel(const RuneTowerNpcConfig* _row, engine::GameObject* _parent, const char* _who) {
  // The order matters: the row is tested before its Model, and Model before it is dereferenced.
  // The name goes into an asset path below, hence the plain-name test.
  if (_row == nullptr || !_row->Model || !npc_preview::IsPlainModelName(*_row->Model)) {
    ELOG_WARN("{}: tower NPC {} names no model", _who, _row != nullptr ? _row->ID : 0u);
    return nullptr;
  }
  const LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadModel(*_row->Model);
  engine::GameObject* model =
      asset ? engine::UITemplate::Instantiate(asset->bytes(), _parent, "model/human/" + *_row->Model) : nullptr;
  if (model == nullptr) ELOG_WARN("{}: no model '{}'", _who, *_row->Model);
  return model;
}

}  // namespace

RuneTowerNpcObject::RuneTowerNpcObject(const RuneTowerNpcConfig* _towerNpcCfg) : towerNpcCfg(_towerNpcCfg) {
  engine::GameObject* model = BuildModel(towerNpcCfg, nullptr, "RuneTowerNpcObject");
  // Both references stay empty on this path, which is the state the other methods test for.
  if (model == nullptr) return;
  gameObject = model;
  model->SetActive(true);
  GameTool::DontDestroyChildOnLoad(model);
  model->transform()->SetPosition(RuneTowerSceneMgr::kNpcPosition);
  model->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
  animator = model->GetComponentInChildren<engine::Animator>(true);
}

RuneTowerNpcObject::~RuneTowerNpcObject() { Release(); }

engine::Vector3 RuneTowerNpcObject::GetPosition() const {
  // Without a model the fixed place is returned, so callers still get a usable point to face.
  return gameObject ? gameObject->transform()->position() : RuneTowerSceneMgr::kNpcPosition;
}

void RuneTowerNpcObject::SetVisible(bool _visible) {
  if (gameObject) gameObject->SetActive(_visible);
}

void RuneTowerNpcObject::FaceTo(engine::Vector3 _target) {
  if (!gameObject) return;
  engine::Transform* t = gameObject->transform();
  // Taking the NPC's own height keeps the look direction level: an NPC at height 2 facing a target
  // at height 5 looks at height 2 and does not tilt.
  _target.y = t->position().y;
  t->LookAt(_target);
}

void RuneTowerNpcObject::SetTalk(bool _value) {
  if (!animator) return;
  animator->SetBool("IsTalk", _value);
  const float seconds = AnimatorTool::GetAnimationTime(animator.Get(), "Talk");
  // The delayed action holds the animator reference and not this, because the NPC object may be
  // deleted before the clip's time is up.
  engine::ObjectRef<engine::Animator> held = animator;
  CoDelegator::DelaySecondsAction(seconds, [held] {
    if (held) held->SetBool("IsTalk", false);
  });
}

void RuneTowerNpcObject::Release() {
  // Resetting the references afterwards makes a second call harmless, which the destructor relies
  // on after an explicit Release.
  if (engine::GameObject* go = gameObject.Get()) engine::Destroy(go);
  gameObject.Reset();
  animator.Reset();
}

void RuneTowerNpcModelPreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  // The base call comes first because its game object becomes the parent of the model below.
  ModelBasePreview::CreateModelPreview(_info);
  const RuneTowerNpcConfig* row = RuneTowerNpcConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_info.param1));
  if (row == nullptr) return;
  engine::GameObject* model = BuildModel(row, GetGameObject(), "RuneTowerNpcModelPreview");
  if (model == nullptr) return;
  modelGO = model;
  model->SetActive(true);
  // A local angle, so the half turn is relative to the preview's parent, unlike the world angles
  // used in the scene.
  model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}
