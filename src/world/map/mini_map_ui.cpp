/*
 * Shows the small map with the name of the player's current map and a red point, and leads to the
 * world map through its button. OnInitUICtrl looks up the controls once, OnPreOpen fills them and
 * subscribes to red point changes, and OnPreClose undoes the subscription.
 */
#include "world/map/mini_map_ui.h"

#include <string>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/minimap_kit.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/map/map_widget_util.h"
#include "world/map/world_map_ui.h"
#include "world/walk/walk_mgr.h"

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

void MiniMapUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  uiMiniMap = root != nullptr ? root->GetComponent<engine::MiniMapView>() : nullptr;
  sceneNameLabel = Control<engine::UILabel>(root, "_Content/TitleWidget/SceneNameLabel");
  mapTexture = Control<engine::UITexture>(root, "_MiniMapTexture");
  redpoint = Child(root, "_Content/TitleWidget/Redpoint");
  UILogicToolMgr::Instance().SetButtonEvent(root, "_Content/MapButton", [this] {
    // Hides itself first, then opens the world map.
    SetVisible(false, false);
    if (WorldMapUI* world = WorldMapUI::Instance()) world->ShowUI(false, nullptr, nullptr);
  });
}

void MiniMapUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  const WorldMapConfig* map = scene == nullptr ? nullptr : WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(scene->ID));
  // Without a scene, or a map that lists it, the title and red point stay as they were and nothing
  // is subscribed; OnPreClose copes through the flag.
  if (map == nullptr) return;
  if (engine::UILabel* title = sceneNameLabel.Get()) title->SetText(map->SceneName.value_or(std::string()));
  // Reads the present value, since the event below reports later changes.
  SetActive(redpoint.Get(), RedpointMgr::Instance().GetValue(eRedpointType::Map));
  if (!subscribed) {
    subscribed = true;
    RedpointMgr::Instance().OnChangeStateAction.Add(this, &MiniMapUI::OnRedpointUpdate);
  }
}

void MiniMapUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (engine::UITexture* t = mapTexture.Get()) SetActive(t->gameObject(), true);
}

void MiniMapUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (engine::UITexture* t = mapTexture.Get()) SetActive(t->gameObject(), false);
  if (subscribed) {
    subscribed = false;
    // At shutdown the red point manager may be gone before this screen closes.
    if (RedpointMgr::HasInstance()) RedpointMgr::Instance().OnChangeStateAction.Remove(this, &MiniMapUI::OnRedpointUpdate);
  }
}

void MiniMapUI::OnRedpointUpdate(eRedpointType _type, bool _value) {
  if (_type == eRedpointType::Map) SetActive(redpoint.Get(), _value);
}
