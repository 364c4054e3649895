/*
 * Runs the world map screen: it builds the icons, places the markers and keeps the two tabs in
 * step with the map screen. ShowUI loads the controls, prepares the markers for the chosen mode
 * and stores the pet area before it makes the screen visible; the open callbacks then subscribe to
 * events and open the map screen on the chosen map. Tapping an icon hides the map screen, fills
 * the info panel and points the area tab at that map. Closing destroys the marker copies, removes
 * the subscriptions and hides the map screen too.
 */
#include "world/map/world_map_ui.h"

#include <string>

#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"
#include "config/tools/msg_cfg_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/map_tool.h"
#include "world/map/map_ui.h"
#include "world/map/map_widget_util.h"
#include "world/map/world_map_scene_icon_widget.h"
#include "world/map/world_map_scene_info_container.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_mgr.h"

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

namespace {

void HideMapUI() {
  MapUI* map = MapUI::Instance();
  // A map screen still in its animation may not count as visible yet, so that state is checked as
  // well.
  if (map != nullptr && (map->IsVisible() || map->IsUIAnimating())) map->SetVisible(false, false);
}

bool IsMapUIVisible() {
  MapUI* map = MapUI::Instance();
  return map != nullptr && map->IsVisible();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward declares the types
// held by unique_ptr, and deleting them needs the full types.
WorldMapUI::WorldMapUI() = default;
WorldMapUI::~WorldMapUI() = default;

// The panel goes to the side with more room: left of an icon with x above 0, else right of it. An
// icon at (100, 0) gives (-250, -150); one at (-600, -200) gives (-230, -190), as the fixed height
// applies from -160 downwards.
engine::Vector3 WorldMapUI::PanelPosition(engine::Vector3 _iconLocal) {
  const float x = _iconLocal.x + (_iconLocal.x > 0.0f ? -350.0f : 370.0f);
  const float y = _iconLocal.y > -160.0f ? _iconLocal.y - 150.0f : -190.0f;
  return {x, y, 0.0f};
}

WorldMapSceneIconWidget* WorldMapUI::GetIcon(std::uint32_t _id) const {
  const auto it = sceneIconDict.find(_id);
  return it == sceneIconDict.end() ? nullptr : it->second.get();
}

void WorldMapUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  tipWidget = Child(root, "TipContainer");
  SetActive(tipWidget.Get(), false);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BackContainer/BackButton", [this] { SetVisible(false, true); });
  MakeIcons();
  playerPosSprite = Control<engine::UISprite>(root, "SceneIconContainer/PlayerPosSprite");
  selectedSprite = Control<engine::UISprite>(root, "SceneIconContainer/SelectedSprite");
  SceneIconParentGO = Child(root, "SceneIconContainer");
  petPosSprite = Control<engine::UISprite>(root, "SceneIconContainer/PetPosSprite");
  nameLabel = Control<engine::UILabel>(root, "SceneIconContainer/NamePosGO/NameLabel");
  // The pet marker and the name tag serve as templates for ShowPetPos and stay hidden themselves;
  // only their copies are shown.
  if (engine::UISprite* s = petPosSprite.Get()) SetActive(s->gameObject(), false);
  if (engine::UILabel* l = nameLabel.Get()) SetActive(l->gameObject()->parent(), false);
  // ShowUI and OnAfterOpen take a non-null panel as the sign that the controls were set up.
  sceneInfoContainer = std::make_unique<WorldMapSceneInfoContainer>(Child(root, "SceneInfoContainer"));
  sceneInfoContainer->SetVisible(false);
  worldTab = std::make_unique<WorldMapTab>(Child(root, "BackContainer/WorldButton"));
  areaTab = std::make_unique<WorldMapTab>(Child(root, "BackContainer/AreaButton"));
  worldTab->SetBtnOnClicked([this] {
    // The map screen is hidden first, because the refresh reads its visibility to pick the
    // selected tab.
    HideMapUI();
    RefreshTabButtonState(nullptr);
  });
}

void WorldMapUI::MakeIcons() {
  engine::GameObject* root = parentGO.Get();
  // Both ends of the id range are included. An id without a config row or without a node in the
  // template gets no icon, and GetIcon returns null for it.
  const auto make = [&](std::uint32_t first, std::uint32_t last, const char* container) {
    for (std::uint32_t id = first; id <= last; ++id) {
      if (WorldMapConfigMgr::Instance().GetConfig(id) == nullptr) continue;
      engine::GameObject* node = Child(root, std::string("SceneIconContainer/") + container + "/" + std::to_string(id));
      if (node == nullptr) continue;
      // The dictionary owns the widgets through pointers, so their addresses stay fixed for the
      // tap handlers that captured them.
      sceneIconDict[id] = std::make_unique<WorldMapSceneIconWidget>(
          node, id, [this](WorldMapSceneIconWidget* icon) { onWorldMapIconWidgetClicked(icon); });
    }
  };
  make(kFirstCityId, kLastCityId, "LargeCityContainer");
  make(kFirstRoadId, kLastRoadId, "RoadContainer");
}

void WorldMapUI::ShowUI(bool _showPetDexPos, const std::vector<std::uint32_t>* _mapIds, const PetAreaConfig* _petAreaCfg) {
  CheckLoadResource();
  if (!sceneInfoContainer) return;  // the template did not load (logged there)
  // Stored before SetVisible, since OnAfterOpen reads it to choose the map and then clears it.
  petAreaConfig = _petAreaCfg;
  SetActive(tipWidget.Get(), false);
  // Every marker is hidden before the mode is applied, so nothing from an earlier call in the
  // other mode stays in view.
  if (engine::UISprite* s = playerPosSprite.Get()) SetActive(s->gameObject(), false);
  if (engine::UISprite* s = petPosSprite.Get()) SetActive(s->gameObject(), false);
  if (engine::UILabel* l = nameLabel.Get()) SetActive(l->gameObject()->parent(), false);
  curShowPetDexPos = _showPetDexPos;
  if (!_showPetDexPos) {
    ShowPlayerPos();
  } else if (_mapIds != nullptr && !_mapIds->empty()) {
    // One world map is marked too: a pet living in a single map still has a place to show.
    ShowPetPos(*_mapIds);
  } else {
    SetActive(tipWidget.Get(), true);
  }
  SetVisible(true, true);
}

void WorldMapUI::ShowPlayerPos() {
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  const WorldMapConfig* map = scene == nullptr ? nullptr : WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(scene->ID));
  WorldMapSceneIconWidget* icon = map == nullptr ? nullptr : GetIcon(map->ID);
  engine::UISprite* marker = playerPosSprite.Get();
  // A scene that no world map lists, or a map without an icon, leaves the marker hidden, as ShowUI
  // has just switched it off.
  if (icon == nullptr || icon->GetParentGO() == nullptr || marker == nullptr) return;
  engine::Transform* t = marker->transform();
  // Icon and marker have different parents, so the place is copied as a world position. The raise
  // of 35 is then added in the marker's own local units.
  t->SetPosition(icon->GetParentGO()->transform()->position());
  engine::Vector3 local = t->localPosition();
  local.y += kPlayerMarkRaise;
  t->SetLocalPosition(local);
  SetActive(marker->gameObject(), true);
  if (engine::UISprite* s = selectedSprite.Get()) SetActive(s->gameObject(), false);
  sceneInfoContainer->SetVisible(false);
}

engine::GameObject* WorldMapUI::AddCopy(engine::GameObject* _template, const std::string& _name, engine::Vector3 _pos) {
  engine::GameObject* parent = SceneIconParentGO.Get();
  if (_template == nullptr || parent == nullptr) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*_template, parent);
  copy->SetName(_name);
  copy->transform()->SetPosition(_pos);
  // The templates are hidden, so the copy is switched on explicitly.
  copy->SetActive(true);
  // The list is made with the first copy, so no list means that no copies exist. OnPreClose
  // destroys what it holds.
  if (!tempGOList) tempGOList.emplace();
  tempGOList->emplace_back(copy);
  return copy;
}

void WorldMapUI::ShowPetPos(const std::vector<std::uint32_t>& _mapIds) {
  engine::GameObject* markerTemplate = petPosSprite.Get() != nullptr ? petPosSprite->gameObject() : nullptr;
  engine::GameObject* tagTemplate = nameLabel.Get() != nullptr ? nameLabel->gameObject()->parent() : nullptr;
  // Each map with a row and an icon gets a marker and a name tag; other ids are skipped. The list
  // 1000, 4242, 2000 with no row for 4242 gives four copies.
  for (std::uint32_t id : _mapIds) {
    const WorldMapConfig* map = WorldMapConfigMgr::Instance().GetConfig(id);
    WorldMapSceneIconWidget* icon = map == nullptr ? nullptr : GetIcon(id);
    if (icon == nullptr || icon->GetParentGO() == nullptr) continue;
    const engine::Vector3 pos = icon->GetParentGO()->transform()->position();
    AddCopy(markerTemplate, "PetPosSprite_" + std::to_string(id), pos);
    engine::GameObject* tag = AddCopy(tagTemplate, "WorldMapName_" + std::to_string(id), pos);
    if (auto* label = map_widget::Control<engine::UILabel>(tag, "NameLabel")) label->SetText(map->SceneName.value_or(std::string()));
  }
}

void WorldMapUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // As the back bar opens: a running auto-walk stops.
  AutoWalkMgr::Instance().Clear(true);
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, true); });
  // The flag keeps a repeated open from adding the handlers twice and tells OnPreClose whether
  // there is anything to remove.
  if (!subscribed) {
    subscribed = true;
    UIMgr::Instance().OnOpenUIAction.Add(this, &WorldMapUI::RefreshTabButtonState);
    UIMgr::Instance().OnCloseUIAction.Add(this, &WorldMapUI::RefreshTabButtonState);
    RedpointMgr::Instance().OnChangeStateAction.Add(this, &WorldMapUI::OnRedpointChangeState);
  }
}

const WorldMapConfig* WorldMapUI::ChosenWorldMap() const {
  // A pet area whose scene has no config row gives null; there is no fallback to the player's
  // scene.
  const SceneConfig* scene = petAreaConfig != nullptr
                                 ? SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petAreaConfig->SceneId))
                                 : WalkMgr::Instance().GetSceneConfig();
  if (scene == nullptr) return nullptr;
  return WorldMapConfigMgr::Instance().GetConfigBySceneId(static_cast<std::uint32_t>(scene->ID));
}

void WorldMapUI::SetTabRedpoints(const WorldMapConfig& _worldMapCfg) {
  const SceneConfig* scene = petAreaConfig != nullptr
                                 ? SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petAreaConfig->SceneId))
                                 : WalkMgr::Instance().GetSceneConfig();
  worldTab->SetRed(RedpointMgr::Instance().GetValue(eRedpointType::Map));
  areaTab->SetRed(MapTool::IsHaveMapPetDexReward(&_worldMapCfg, scene));
}

void WorldMapUI::SetAreaTabTarget(const WorldMapConfig* _worldMapCfg) {
  // Each call replaces the tab's former action, so the tab opens the map set last: the one chosen
  // on opening, later the one tapped.
  areaTab->SetBtnOnClicked([this, _worldMapCfg] {
    if (MapUI* map = MapUI::Instance()) map->ShowUI(_worldMapCfg, {}, nullptr);
    RefreshTabButtonState(nullptr);
  });
}

void WorldMapUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (!sceneInfoContainer) return;
  const WorldMapConfig* map = ChosenWorldMap();
  if (map == nullptr) return;
  SetTabRedpoints(*map);
  // Choosing the map, the red points and this call all need the pet area, so it is cleared only
  // afterwards. From then on red point changes follow the player's current scene.
  if (MapUI* mapUI = MapUI::Instance()) mapUI->ShowUI(map, {}, petAreaConfig);
  petAreaConfig = nullptr;
  SetAreaTabTarget(map);
  // Comes after the map screen was asked to open, so that the area tab shows as selected if it is
  // visible.
  RefreshTabButtonState(nullptr);
}

void WorldMapUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (tempGOList) {
    for (auto& go : *tempGOList) {
      // A copy may already be gone with its parent; its reference then yields null and is passed
      // over.
      if (engine::GameObject* g = go.Get()) engine::Destroy(g);
    }
    tempGOList.reset();
  }
  if (subscribed) {
    subscribed = false;
    UIMgr::Instance().OnOpenUIAction.Remove(this, &WorldMapUI::RefreshTabButtonState);
    UIMgr::Instance().OnCloseUIAction.Remove(this, &WorldMapUI::RefreshTabButtonState);
    // Instance() is called only while the manager exists, so closing late does not touch one that
    // was already released.
    if (RedpointMgr::HasInstance()) RedpointMgr::Instance().OnChangeStateAction.Remove(this, &WorldMapUI::OnRedpointChangeState);
  }
  // The handlers are removed by now, so hiding the map screen does not refresh the tabs of a
  // closing screen.
  HideMapUI();
}

// Runs for any screen that opens or closes; the argument is ignored and both tabs are worked out
// anew from the map screen's visibility.
void WorldMapUI::RefreshTabButtonState(BaseUI*) {
  if (!worldTab || !areaTab) return;
  const bool mapShown = IsMapUIVisible();
  worldTab->SetSelected(!mapShown);
  areaTab->SetSelected(mapShown);
}

void WorldMapUI::OnRedpointChangeState(eRedpointType, bool) {
  if (!worldTab || !areaTab) return;
  // Type and value are ignored too: both red points are read again for the map chosen now.
  const WorldMapConfig* map = ChosenWorldMap();
  if (map != nullptr) SetTabRedpoints(*map);
}

void WorldMapUI::onWorldMapIconWidgetClicked(WorldMapSceneIconWidget* _icon) {
  if (_icon == nullptr || _icon->GetWorldMapConfig() == nullptr || _icon->GetParentGO() == nullptr) return;
  const WorldMapConfig* map = _icon->GetWorldMapConfig();
  // A map switched off in its config row only gives a hint; marker, panel and area tab keep the
  // map chosen before.
  if (!map->IsOpen) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("WorldMapUI_SceneNoOpen"));
    return;
  }
  engine::Transform* iconTs = _icon->GetParentGO()->transform();
  if (engine::UISprite* s = selectedSprite.Get()) {
    s->transform()->SetPosition(iconTs->position());
    SetActive(s->gameObject(), true);
  }
  HideMapUI();
  // The panel is placed by the icon's position within its container, while the selection sprite
  // above needs the world position.
  sceneInfoContainer->ShowUI(map, PanelPosition(iconTs->localPosition()));
  SetAreaTabTarget(map);
}
