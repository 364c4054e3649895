/*
 * Shows one scene's map and turns clicks on it into an area pop-up or a walk. ShowUI serves the
 * scene the player is in and hands over to ShowWordMapDetailUI when the given map does not list
 * that scene. Both choose sceneCfg, load the image, fill the tags and the pet list, and then make
 * the screen visible. OnPreOpen and OnPreClose pair the subscriptions to clicks, map info and red
 * points, with subscribed as the guard. onMapClick tests the areas of whatever sceneCfg was chosen
 * last, so that pointer must match the image on show.
 */
#include "world/map/map_ui.h"
#include "world/map/map_widget_util.h"

#include <string>

#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/local_asset_mgr.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/ui/minimap_kit.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/map_pet_area_widget.h"
#include "world/map/map_pet_collect_container.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

// The screens this one hides or watches by name; they come with the main-scene and pet screens.
void HideScreen(const char* name) {
  if (BaseUI* ui = UIMgr::Instance().GetUI(name); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
}

bool IsScreenVisible(const char* name) {
  BaseUI* ui = UIMgr::Instance().GetUI(name);
  return ui != nullptr && ui->IsVisible();
}

// Null while the walk host has no player object; onMapClick then ignores the click.
engine::GameObject* PlayerNode() {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  return player == nullptr ? nullptr : player->GetGameObject();
}

}  // namespace

MapUI::MapUI() = default;
MapUI::~MapUI() = default;

engine::WorldMapView* MapUI::View() { return engine::WorldMapView::instance(); }

// Uses find, not operator[], so asking for an unknown kind adds no entry to the dictionary and
// yields null.
engine::GameObject* MapUI::GetBuildingTag(eMapBuildingType _type) const {
  const auto it = mapBuildingTagDict.find(_type);
  return it == mapBuildingTagDict.end() ? nullptr : it->second.Get();
}

// The stage handler lives from Init to Release, not from open to close, so it also catches a
// switch that begins during the opening animation.
void MapUI::Init() {
  BaseUI::Init();
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MapUI::OnStarSwitchGameStageAction);
}

void MapUI::Release() {
  BaseUI::Release();
  if (StageMgr::HasInstance()) StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &MapUI::OnStarSwitchGameStageAction);
}

// Creates the two widgets that the rest of the class tests for null. ShowUI and
// ShowWordMapDetailUI take a missing mapPetCollectContainer as the sign that this has not run.
void MapUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  containerTs = EngineExtends::FindChildWithPath(root, "Container");
  mapTexture = GetChildControl<engine::UITexture>("Container/_MapTexture");
  sceneNameLabel = GetChildControl<engine::UILabel>("Container/UpContainer/TitleLabel");
  worldButton = GetChildControl<engine::UIButton>("Container/DownContainer/WorldButton");
  mapBuildingGrid = GetChildControl<engine::UIGrid>("Container/DownContainer/DescIconContainer/DescIconScrollView/Grid");
  mapPetAreaWidget = std::make_unique<MapPetAreaWidget>(EngineExtends::FindChildWithPath(root, "Container/TopContainer/PetAreaContainer"));
  mapPetCollectContainer =
      std::make_unique<MapPetCollectContainer>(EngineExtends::FindChildWithPath(root, "Container/BgContainer/RightContainer"));
  // Tag nodes are named by kBuildingTagBase plus the kind, so kind 3 is the node Grid/1003. The
  // loop relies on the kinds being consecutive from eMBT_Home to eMBT_BikeStore.
  for (std::int32_t k = static_cast<std::int32_t>(eMapBuildingType::eMBT_Home);
       k <= static_cast<std::int32_t>(eMapBuildingType::eMBT_BikeStore); ++k) {
    mapBuildingTagDict[static_cast<eMapBuildingType>(k)] = EngineExtends::FindChildWithPath(
        root, "Container/DownContainer/DescIconContainer/DescIconScrollView/Grid/" + std::to_string(kBuildingTagBase + k));
  }
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "Container/UpContainer/CloseButton", [this] { SetVisible(false, true); });
  tool.SetButtonEvent(root, "Container/DownContainer/WorldButton", [this] {
    // The world map screen opens in its ordinary mode (it comes with the map screens).
    if (BaseUI* world = UIMgr::Instance().GetUI("WorldMapUI")) world->SetVisible(true, true);
    SetVisible(false, true);
  });
  // The view is looked up at the moment of the click, not captured, so the zoom buttons do nothing
  // while there is no view.
  tool.SetButtonEvent(root, "Container/DownContainer/ZoomInButton", [] {
    if (engine::WorldMapView* view = View()) view->ZoomIn(kZoomAmount);
  });
  tool.SetButtonEvent(root, "Container/DownContainer/ZoomOutButton", [] {
    if (engine::WorldMapView* view = View()) view->ZoomOut(kZoomAmount);
  });
}

void MapUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  HideScreen("CurrencyUI");
  HideScreen("MainIconUI");
  if (!mapPetAreaWidget) return;
  // petAreaCfg was stored by ShowUI before it called SetVisible; it decides whether the screen
  // opens with an area already popped up.
  if (petAreaCfg != nullptr) {
    mapPetAreaWidget->ShowUI(petAreaCfg);
  } else {
    mapPetAreaWidget->SetVisible(false);
  }
  // The flag keeps a second OnPreOpen without a close between from adding the handlers twice,
  // which would answer one click two times. The click handler is a lambda, so clickToken is what
  // OnPreClose needs to remove it.
  if (!subscribed) {
    subscribed = true;
    if (engine::WorldMapView* view = View()) clickToken = view->onClick.Add([this](engine::Vector3 p) { onMapClick(p); });
    MapMgr::Instance().OnMapItemInfoAction.Add(this, &MapUI::OnMapItemInfoAction);
    RedpointMgr::Instance().OnChangeStateAction.Add(this, &MapUI::OnRedpointChangeState);
  }
}

void MapUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (engine::UITexture* t = mapTexture.Get()) SetActive(t->gameObject(), true);
  // Run may have left the container off because of PetInfoUI, so it is switched on again with each
  // opening.
  SetActive(containerTs.Get(), true);
}

void MapUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (engine::UITexture* t = mapTexture.Get()) SetActive(t->gameObject(), false);
  if (subscribed) {
    subscribed = false;
    if (engine::WorldMapView* view = View()) view->onClick.Remove(clickToken);
    clickToken = 0;
    MapMgr::Instance().OnMapItemInfoAction.Remove(this, &MapUI::OnMapItemInfoAction);
    RedpointMgr::Instance().OnChangeStateAction.Remove(this, &MapUI::OnRedpointChangeState);
  }
}

// Polls instead of listening: the container is off while PetInfoUI is visible and returns on the
// next Run after it goes. Code that hides the container for another reason is overruled here.
void MapUI::Run() {
  BaseUI::Run();
  engine::GameObject* root = parentGO.Get();
  if (root == nullptr || !root->activeInHierarchy()) return;
  SetActive(containerTs.Get(), !IsScreenVisible("PetInfoUI"));
}

void MapUI::OnStarSwitchGameStageAction(eGameStage, eGameStage) {
  // Also while it is still opening: the close waits in the screen's queue.
  if (IsVisible() || IsUIAnimating()) SetVisible(false, false);
}

void MapUI::OnRedpointChangeState(eRedpointType _type, bool _value) {
  if (mapPetCollectContainer) mapPetCollectContainer->OnRedpointUpdate(_type, _value);
}

// Returns before touching the view or the control when there is no image, so the previous picture
// stays in both.
bool MapUI::ShowMapTexture(const SceneConfig& _scene) {
  auto texture = LocalAssetMgr::Instance().LoadSceneMinimap(_scene.Scene.value_or(std::string()));
  if (!texture) return false;
  if (engine::WorldMapView* view = View()) view->materialMainTexture = texture;
  if (engine::UITexture* t = mapTexture.Get()) t->mainTexture = texture->name;
  return true;
}

void MapUI::UnloadMapBundle(const SceneConfig& _scene) {
  // For the scene Scene_Town the name built is scene/map/Scene_Town_map, which then goes through
  // ToLowerName.
  AssetBundleMgr::Instance().Unload(engine::ToLowerName("scene/map/" + _scene.Scene.value_or(std::string()) + "_map"),
                                    false);
}

// The tags keep their state from the map shown before, so they are first all hidden. With kinds
// {1, 3, 99} the tags 1001 and 1003 come on and 99, which has no tag, is skipped; the grid is then
// laid out again for the new set.
void MapUI::ShowBuildingTags(const WorldMapConfig& _worldMapCfg) {
  for (auto& [type, tag] : mapBuildingTagDict) SetActive(tag.Get(), false);
  for (std::int32_t kind : _worldMapCfg.BuildingType) {
    if (engine::GameObject* tag = GetBuildingTag(static_cast<eMapBuildingType>(kind))) SetActive(tag, true);
  }
  if (engine::UIGrid* grid = mapBuildingGrid.Get()) grid->Reposition();
}

void MapUI::ShowUI(const WorldMapConfig* _worldMapCfg, engine::Vector3, const PetAreaConfig* _petAreaCfg) {
  CheckLoadResource();
  if (!mapPetCollectContainer) return;  // the template did not load (logged there)
  isShowDetail = false;
  if (engine::UIButton* b = worldButton.Get()) SetActive(b->gameObject(), false);
  const SceneConfig* current = WalkMgr::Instance().GetSceneConfig();
  sceneCfg = current;
  petAreaCfg = _petAreaCfg;
  if (current == nullptr || !current->IsMiniMap || _worldMapCfg == nullptr) return;
  // A negative index means the map does not list the player's scene, as when the player is in 102
  // and the map lists 101. The detail view then picks its own sceneCfg in place of the one set
  // above.
  if (_worldMapCfg->GetSceneIdIndex(static_cast<std::uint32_t>(current->ID)) < 0) {
    ShowWordMapDetailUI(_worldMapCfg, engine::Vector3());
    return;
  }
  worldMapCfg = _worldMapCfg;
  if (engine::UILabel* title = sceneNameLabel.Get()) title->SetText(_worldMapCfg->SceneName.value_or(std::string()));
  // Without an image the screen is not opened by this call.
  if (!ShowMapTexture(*current)) return;
  // This merely starts the coroutine; its work comes a frame later, after the rest of this method
  // has run.
  forceUpdateMap();
  if (engine::UIGrid* grid = mapBuildingGrid.Get()) SetActive(grid->gameObject(), true);
  ShowBuildingTags(*_worldMapCfg);
  mapPetCollectContainer->Refresh(_worldMapCfg, sceneCfg);
  SetVisible(true, false);
  UnloadMapBundle(*current);
}

void MapUI::ShowWordMapDetailUI(const WorldMapConfig* _worldMapCfg, engine::Vector3) {
  CheckLoadResource();
  if (!mapPetCollectContainer) return;
  isShowDetail = true;
  if (engine::UIButton* b = worldButton.Get()) SetActive(b->gameObject(), false);
  if (_worldMapCfg == nullptr || _worldMapCfg->SceneId.empty()) return;
  sceneCfg = nullptr;
  // The search ends at the first listed scene that has a mini map.
  for (std::uint32_t id : _worldMapCfg->SceneId) {
    sceneCfg = SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(id));
    if (sceneCfg != nullptr && sceneCfg->IsMiniMap) break;
  }
  if (sceneCfg == nullptr) return;
  forceUpdateMap();
  worldMapCfg = _worldMapCfg;
  if (engine::UILabel* title = sceneNameLabel.Get()) title->SetText(_worldMapCfg->SceneName.value_or(std::string()));
  mapPetAreaWidget->SetVisible(false);
  if (!ShowMapTexture(*sceneCfg)) return;
  ShowBuildingTags(*_worldMapCfg);
  mapPetCollectContainer->Refresh(_worldMapCfg, sceneCfg);
  SetVisible(true, false);
  UnloadMapBundle(*sceneCfg);
}

void MapUI::forceUpdateMap() { CoDelegator::Coroutine(forceUpdateMapImpl()); }

engine::Routine MapUI::forceUpdateMapImpl() {
  co_await engine::NextFrame();
  engine::GameObject* root = parentGO.Get();
  engine::GameObject* icons = root == nullptr ? nullptr : EngineExtends::FindChildWithPath(root, "Container/_MapIcons");
  if (icons == nullptr) co_return;
  // The markers depend on the scene, not on isShowDetail: a detail view opened on the player's own
  // scene shows them too. Comparing pointers works because both sides point into the scene
  // configuration.
  SetActive(icons, sceneCfg != nullptr && sceneCfg == WalkMgr::Instance().GetSceneConfig());
  // Hidden and shown again so that the view and the widgets under it lay themselves out anew.
  SetActive(containerTs.Get(), false);
  SetActive(containerTs.Get(), true);
}

// Pet areas are tried first, then fish areas, then the walk, so a point in both kinds of area pops
// up the pet area. The polygons are tested on x and z alone; the player's height is taken over for
// the mesh search at the end.
void MapUI::onMapClick(engine::Vector3 _worldPos) {
  engine::GameObject* player = PlayerNode();
  if (player == nullptr || sceneCfg == nullptr || sceneCfg->IsHuntingScene() || !mapPetAreaWidget) return;
  _worldPos.y = player->transform()->position().y;
  const engine::Vector2 ground(_worldPos.x, _worldPos.z);
  // Zero stands for no hit, here and for fishId below.
  std::uint32_t areaId = 0;
  for (const auto& [id, area] : sceneCfg->PetAreaCfgMgr.config) {
    if (area->Polygon.Contains(ground)) {
      areaId = area->AreaId;
      break;
    }
  }
  if (areaId != 0) {
    mapPetAreaWidget->ShowUI(sceneCfg->PetAreaCfgMgr.GetConfig(areaId));
    return;
  }
  std::uint32_t fishId = 0;
  for (const auto& [groupId, group] : sceneCfg->FishAreaCfgMgr.config) {
    for (const auto& fish : group) {
      if (!fish->Polygon.Contains(ground)) continue;
      fishId = fish->ID;
      break;
    }
    // The inner break leaves just the one group; this one ends the search over the groups.
    if (fishId != 0) break;
  }
  if (fishId != 0) {
    mapPetAreaWidget->ShowUI(FishAreaConfigMgr::Instance().GetConfig(fishId));
    return;
  }
  // The detail view ends here, because WalkToCurScenePosition walks in the player's scene while
  // the click was made on the map of another.
  if (isShowDetail) return;
  // The result is empty when no mesh lies within reach, and the click then has no effect.
  const auto nearest = engine::NavMesh::SamplePosition(_worldPos, AutoWalkMgr::kNearestMeshReach, engine::NavMesh::kAllAreas);
  if (nearest) AutoWalkMgr::Instance().WalkToCurScenePosition(*nearest, nullptr);
}
