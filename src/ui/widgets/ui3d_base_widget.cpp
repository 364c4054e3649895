/*
 * Manages a 3D stage object for the UI and the character model standing on it. The constructor
 * loads the stage hidden, SetVisible places and shows it, and BuildPlayer puts a model under an
 * anchor. Hiding destroys the model, so it has to be built again for the next showing. All stages
 * share one running height, POS_Y_VALUE, which keeps them apart in the world.
 */
#include "ui/widgets/ui3d_base_widget.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/instance_registry.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "ui/widgets/ui3d_object_pos_mgr.h"
#include "assets/manager/local_asset_mgr.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "ui/widgets/ui_widget_hooks.h"

// Shared by all widgets and lowered by kPosYStep on every show.
float UI3dBaseWidget::POS_Y_VALUE = UI3dBaseWidget::kFirstPosY;

namespace {

const engine::Vector3 kPlayerFacing(0.0f, 180.0f, 0.0f);

// Puts an object exactly on its parent, whatever placement it came with.
void ResetLocal(engine::Transform* t) {
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3::one());
}

// The placement starts over with every test's fresh world.
void RecordPosReset() {
  // Keeps the reset from being recorded once per widget. The callback clears the flag so that the
  // next world's first widget records it again.
  static bool recorded = false;
  if (recorded) return;
  recorded = true;
  engine::InstanceRegistry::Record([] {
    UI3dBaseWidget::POS_Y_VALUE = UI3dBaseWidget::kFirstPosY;
    recorded = false;
  });
}
}  // namespace

// The stage is loaded before the body runs, since SetVisible needs it in order to hide it.
UI3dBaseWidget::UI3dBaseWidget(const std::string& _path, const std::string& _name)
    : parentGO(UI3dObjectPosMgr::Instance().LoadGameObject(_path, _name)) {
  RecordPosReset();
  SetVisible(false);
  HOTFIX_CTOR(UI3dBaseWidget, ctor, _path, _name);
}

void UI3dBaseWidget::SetVisible(bool _isVisible) {
  HOTFIX_VOID(UI3dBaseWidget, SetVisible, _isVisible);
  engine::GameObject* stage = parentGO.Get();
  if (stage != nullptr) stage->SetActive(_isVisible);
  if (_isVisible) {
    // The first show stands at kFirstPosY, the next one kPosYStep lower, and so on. Showing the
    // same stage again also moves it to a new height.
    if (stage != nullptr) stage->transform()->SetPosition(engine::Vector3(0.0f, POS_Y_VALUE, 0.0f));
    POS_Y_VALUE -= kPosYStep;
  } else {
    Clear();
  }
}

bool UI3dBaseWidget::IsVisible() const {
  HOTFIX_RET(UI3dBaseWidget, IsVisible);
  const engine::GameObject* stage = parentGO.Get();
  return stage != nullptr && stage->activeSelf();
}

void UI3dBaseWidget::Clear() {
  HOTFIX_VOID(UI3dBaseWidget, Clear);
  if (engine::GameObject* model = modelGO.Get()) engine::Destroy(model);
  // Dropped at once, so a following Rotate or Clear finds no model.
  modelGO = nullptr;
}

// Adds _value degrees to the current rotation. The new turn is multiplied from the left, so it
// goes about the world's vertical axis even if the model is tilted.
void UI3dBaseWidget::Rotate(float _value) {
  HOTFIX_VOID(UI3dBaseWidget, Rotate, _value);
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return;
  engine::Transform* t = model->transform();
  t->SetRotation(engine::Quaternion::Euler(0.0f, _value, 0.0f) * t->rotation());
}

// Returns the player itself, while modelGO keeps the root above it, so Clear and Rotate act on
// both together. Gives null without an anchor or without a loadable model.
engine::GameObject* UI3dBaseWidget::BuildPlayer(engine::Transform* _anchor, const char* _rootName,
                                                const UICreatePlayerInfo& _creaPlayerInfo) {
  engine::Transform* anchor = _anchor;
  if (anchor == nullptr) return nullptr;
  engine::GameObject* root = engine::GameObject::Create(_rootName, anchor->gameObject());
  root->SetLayer(anchor->gameObject()->layer());
  ResetLocal(root->transform());
  // Stored before the model loads, so that after a failure the empty root is still removed by
  // Clear.
  modelGO = root;
  const auto role = static_cast<std::int32_t>(_creaPlayerInfo.roleType);
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadRole(role);
  engine::GameObject* player = asset ? engine::UITemplate::Instantiate(asset->bytes(), root, "model/role") : nullptr;
  if (player == nullptr) {
    ELOG_ERROR("UI3d stage: no character model for role {}", role);
    return nullptr;
  }
  ResetLocal(player->transform());
  // Must follow ResetLocal, which would wipe this half turn about the vertical axis.
  player->transform()->SetLocalEulerAngles(kPlayerFacing);
  // Dressing is optional: with no hook set, the model stays as instantiated.
  if (const auto& dress = UIWidgetHooks::Instance().dressAvatar) dress(player, role, _creaPlayerInfo.avatarInfo);
  return player;
}
