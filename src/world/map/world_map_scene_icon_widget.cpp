/*
 * Binds the scene nodes of a world map icon and of a tab to their tap handlers and to the child
 * objects they show or hide. The icon looks up its config row once, on construction, and its
 * reward box check and box tap both work from that pointer. A tab keeps no flags of its own: its
 * selected and red states are read back from the active state of its child objects.
 */
#include "world/map/world_map_scene_icon_widget.h"

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/map/map_tool.h"
#include "world/map/map_ui.h"
#include "world/map/map_widget_util.h"

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

// Both handlers capture this, so the widget has to keep its address and live as long as its
// buttons can be tapped.
WorldMapSceneIconWidget::WorldMapSceneIconWidget(engine::GameObject* _parentGO, std::uint32_t _id, ClickAction _onBtnClickedAction)
    : parentGO(_parentGO), worldMapCfg(WorldMapConfigMgr::Instance().GetConfig(_id)), onBtnClickedAction(std::move(_onBtnClickedAction)) {
  if (_parentGO == nullptr) return;
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onBtnClickedAction) onBtnClickedAction(this);
  });
  boxButton = Control<engine::UIButton>(_parentGO, "BoxButton");
  if (boxButton.Get() != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(boxButton.Get(), [this] {
      if (MapUI* map = MapUI::Instance()) map->ShowUI(worldMapCfg, {}, nullptr);
    });
  }
  UpdateRedpoint();
}

// An empty scene list, a first scene id of 0 or a scene without a config row hides the box.
// Without a world map row the box is left as it stands.
void WorldMapSceneIconWidget::UpdateRedpoint() {
  engine::UIButton* box = boxButton.Get();
  if (box == nullptr || worldMapCfg == nullptr) return;
  if (worldMapCfg->SceneId.empty()) {
    SetActive(box->gameObject(), false);
    return;
  }
  const std::uint32_t first = worldMapCfg->SceneId.front();
  const SceneConfig* scene = first == 0 ? nullptr : SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(first));
  SetActive(box->gameObject(), scene != nullptr && MapTool::IsHaveMapPetDexReward(worldMapCfg, scene));
}

WorldMapTab::WorldMapTab(engine::GameObject* _parentGO)
    : uiButton(_parentGO != nullptr ? _parentGO->GetComponent<engine::UIButton>() : nullptr),
      selectSprite(Child(_parentGO, "BackSprite2")),
      unSelectedSprite(Child(_parentGO, "BackSprite1")),
      redpoint(Child(_parentGO, "Redpoint")) {}

void WorldMapTab::SetRed(bool _value) { SetActive(redpoint.Get(), _value); }

void WorldMapTab::SetSelected(bool _value) {
  SetActive(selectSprite.Get(), _value);
  // The plain sprite gets the opposite state, so the two looks never show together.
  SetActive(unSelectedSprite.Get(), !_value);
}

void WorldMapTab::SetBtnOnClicked(std::function<void()> _action) {
  if (engine::UIButton* b = uiButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(b, std::move(_action));
}

bool WorldMapTab::IsSelected() const {
  const engine::GameObject* s = selectSprite.Get();
  return s != nullptr && s->activeSelf();
}

bool WorldMapTab::IsRed() const {
  const engine::GameObject* r = redpoint.Get();
  return r != nullptr && r->activeSelf();
}
