/*
 * Keeps the server's latest record for each world map and drives the minimap kit through stage
 * switches. Pushed records land in one dictionary that the query methods read, so the answer to a
 * claim changes nothing until the next push. The start of a switch hides both map screens and
 * clears the map texture; the success step for the main stage loads the new scene's image, hands
 * it with the bounds to the controller and restarts it. When the first scene entry finishes, empty
 * view slots are filled and the mini-map is set to follow the player.
 */
#include "world/map/map_mgr.h"

#include <set>
#include <string>

#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/local_asset_mgr.h"
#include "config/tables/achievement_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "core/loop/game_process_mgr.h"
#include "core/loop/stage_mgr.h"
#include "core/services/login_events.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/minimap_kit.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"
#include "ui/base_ui.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/ui_prefabs.h"
#include "world/map/map_hosts.h"
#include "world/map/map_tool.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

constexpr const char* kMiniMapUI = "MiniMapUI";
constexpr const char* kMapUI = "MapUI";

// A screen the build has, or null: the mini-map screen comes with the main-scene screens.
BaseUI* Screen(const char* name) {
  UIMgr& ui = UIMgr::Instance();
  return ui.GetUI(name);
}

// Looks on the screen's root object itself, not on its children. Null when the screen, its root or
// the view is missing.
template <class View>
View* ViewOnScreen(const char* name) {
  BaseUI* screen = Screen(name);
  engine::GameObject* root = screen == nullptr ? nullptr : screen->GetParentGO();
  return root == nullptr ? nullptr : root->GetComponent<View>();
}

// Fallback for a view that is not on a known screen's root: the first hit among the world's roots
// and their children, or null.
template <class View>
View* FirstLoadedView() {
  for (engine::GameObject* root : engine::World::Instance().Roots()) {
    const auto views = root->GetComponentsInChildren<View>(true);
    if (!views.empty()) return views.front();
  }
  return nullptr;
}

// A scene named Scene_Town gives scene/map/scene_town_map; the whole path is lowered, not just the
// scene name.
std::string MapBundle(const SceneConfig& _scene) {
  return engine::ToLowerName("scene/map/" + _scene.Scene.value_or(std::string()) + "_map");
}

}  // namespace

void MapMgr::Init() {
  // A second Init would register each handler again and make a second controller, so it returns
  // here.
  if (initialised) return;
  initialised = true;
  MakeMapController();
  NetMgr::Instance().RegMsgAction(MSG_MAP_ITEMINFO_SYNC, this, &MapMgr::onInfoSync);
  NetMgr::Instance().RegMsgAction(MSG_MAP_GETRWD_RES, this, &MapMgr::onGetRwdRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &MapMgr::OnDisConnecAction);
  GameProcessMgr::Instance().OnFirstEnterSceneFinshedAction.Add(this, &MapMgr::OnFirstEnterSceneFinshedAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MapMgr::OnStartSwitchGameStageAction);
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Add(this, &MapMgr::OnSwitchGameStagePreSuccessAction);
}

void MapMgr::Release() {
  // Each registration made in Init has its counterpart below; a handler added there must be
  // removed here too.
  if (!initialised) return;
  initialised = false;
  NetMgr::Instance().UnRegMsgAction(MSG_MAP_ITEMINFO_SYNC, this, &MapMgr::onInfoSync);
  NetMgr::Instance().UnRegMsgAction(MSG_MAP_GETRWD_RES, this, &MapMgr::onGetRwdRes);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &MapMgr::OnDisConnecAction);
  GameProcessMgr::Instance().OnFirstEnterSceneFinshedAction.Remove(this, &MapMgr::OnFirstEnterSceneFinshedAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &MapMgr::OnStartSwitchGameStageAction);
  StageMgr::Instance().OnSwitchGameStagePreSuccessAction.Remove(this, &MapMgr::OnSwitchGameStagePreSuccessAction);
}

void MapMgr::MakeMapController() {
  engine::GameObject* node = nullptr;
  if (engine::GameObject* tpl = UIPrefabs::Instance().Load("Component", kMapControllerAsset)) {
    node = engine::Instantiate(*tpl);
  } else {
    ELOG_WARN("map: no {} template in the component resources; a bare controller is made", kMapControllerAsset);
    node = engine::GameObject::Create(kMapControllerAsset);
  }
  node->SetActive(true);
  // Kept across scene loads: the same controller is given a new image in each main scene that has
  // one.
  engine::DontDestroyOnLoad(node);
  engine::MinimapController* controller = node->GetComponent<engine::MinimapController>();
  if (controller == nullptr) controller = node->AddComponent<engine::MinimapController>();
  mapController = controller;
}

bool MapMgr::IsOpen(std::uint32_t _mapId) const {
  const auto it = msgMapItemDict.find(_mapId);
  return it != msgMapItemDict.end() && it->second.isopen();
}

bool MapMgr::IsOpenBySceneId(std::uint32_t _sceneId) const {
  return IsOpen(WorldMapConfigMgr::Instance().GetIDBySceneId(_sceneId));
}

bool MapMgr::IsGetMapRwd(std::uint32_t _mapId) const {
  const auto it = msgMapItemDict.find(_mapId);
  return it != msgMapItemDict.end() && it->second.isgetmaprwd();
}

bool MapMgr::IsGetNpcStarRwd(std::uint32_t _mapId, std::uint32_t _index) const {
  const auto it = msgMapItemDict.find(_mapId);
  if (it == msgMapItemDict.end()) return false;
  const auto& flags = it->second.isgetnpcstarrwd();
  // The index is tested first because the list may be shorter than asked for: with one flag, index
  // 1 reads false and Get is never reached.
  return _index < static_cast<std::uint32_t>(flags.size()) && flags.Get(static_cast<int>(_index));
}

bool MapMgr::IsMiniMap() const {
  const engine::MinimapController* controller = mapController.Get();
  return controller != nullptr && controller->HasMapTexture() &&
         MapHosts::Instance().IsFunctionOpen(static_cast<std::int32_t>(eFunctionTokenType::eFTT_Map));
}

void MapMgr::MapGetRwdReq(std::uint32_t _mapId) {
  pb::MsgMapGetRwdReq req;
  req.set_mapid(_mapId);
  NetMgr::Instance().SendMsg(MSG_MAP_GETRWD_REQ, req);
}

void MapMgr::UpdateRedpoint() {
  RedpointMgr::Instance().SetValue(eRedpointType::MapPetDexReward, MapTool::IsHaveMapPetDexReward(), true);
}

void MapMgr::onInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgMapItemInfoSync>(_data, "map", "map information");
  if (!msg) return;
  // A record is replaced whole, flags included, not merged. The loop ends before the event fires,
  // so listeners that query other maps of the same push read the new values.
  for (const pb::MsgMapItemInfo& info : msg->iteminfos()) msgMapItemDict[info.mapid()] = info;
  OnMapItemInfoAction.Invoke();
  UpdateRedpoint();
}

void MapMgr::onGetRwdRes(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::MsgMapGetRwdRes>(_data, "map", "map reward answer");
  if (!msg) return;
  // Listeners get a reference to a local message and must copy what they want to keep.
  OnGetRwdAction.Invoke(*msg);
  // The claim shows as taken with the next information push, not here.
  UpdateRedpoint();
}

void MapMgr::OnDisConnecAction() { msgMapItemDict.clear(); }

void MapMgr::BindViews() {
  // Only an empty slot is filled, so a view already bound stays. Called twice in a switch, since a
  // screen may come into being in between.
  if (engine::MiniMapView::instance() == nullptr) {
    if (auto* mini = ViewOnScreen<engine::MiniMapView>(kMiniMapUI)) engine::MiniMapView::SetInstance(mini);
  }
  if (engine::WorldMapView::instance() == nullptr) {
    if (auto* world = ViewOnScreen<engine::WorldMapView>(kMapUI)) engine::WorldMapView::SetInstance(world);
  }
}

void MapMgr::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
  // Animation is tested as well as visibility, so a screen caught in a transition is hidden too.
  for (const char* name : {kMiniMapUI, kMapUI}) {
    BaseUI* screen = Screen(name);
    if (screen != nullptr && (screen->IsVisible() || screen->IsUIAnimating())) screen->SetVisible(false, false);
  }
  BindViews();
  // From here until a new image is set IsMiniMap reads false, also when the next scene has no map.
  if (engine::MinimapController* controller = mapController.Get()) controller->ClearMapTexture();
}

void MapMgr::OnSwitchGameStagePreSuccessAction(eGameStage _new, eGameStage) {
  if (_new != eGS_Main) return;
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  engine::MinimapController* controller = mapController.Get();
  // These returns leave the controller without an image, since the start of the switch has cleared
  // it.
  if (scene == nullptr || !scene->IsMiniMap || controller == nullptr) return;
  const std::string sceneName = scene->Scene.value_or(std::string());
  auto texture = LocalAssetMgr::Instance().LoadSceneMinimap(sceneName);
  if (!texture) {
    if (missingImageLogged.insert(sceneName).second) ELOG_WARN("map: scene {} has no map image; no mini-map there", sceneName);
    return;
  }
  controller->SetMapTexture(std::move(texture));
  controller->SetCustomBounds(scene->BoundSize, scene->BoundCenter);
  // Box and mode are set before the recompute, which has to work from them.
  controller->boundsMode = engine::MinimapController::BoundsMode::Manual;
  controller->RecomputeBounds();
  BindViews();
  engine::MiniMapView* mini = engine::MiniMapView::instance();
  engine::WorldMapView* world = engine::WorldMapView::instance();
  if (mini != nullptr) {
    mini->controller = controller;
    mini->Restart();
  }
  if (world != nullptr) {
    world->controller = controller;
    world->Restart();
  }
  // Either view may be null here; OnFirstEnterSceneFinshedAction tries to fill such a slot later.
  // The controller restarts last, when both slots and views are set.
  controller->miniMapView = mini;
  controller->worldMapView = world;
  controller->Restart();
  AssetBundleMgr::Instance().Unload(MapBundle(*scene), false);
}

void MapMgr::OnFirstEnterSceneFinshedAction() {
  engine::MinimapController* controller = mapController.Get();
  if (controller == nullptr) return;
  if (controller->miniMapView.Get() == nullptr) controller->miniMapView = FirstLoadedView<engine::MiniMapView>();
  if (controller->worldMapView.Get() == nullptr) controller->worldMapView = FirstLoadedView<engine::WorldMapView>();
  // The view on the mini-map screen wins over the one in the controller's slot, which may come
  // from the search above.
  engine::MiniMapView* mini = ViewOnScreen<engine::MiniMapView>(kMiniMapUI);
  if (mini == nullptr) mini = controller->miniMapView.Get();
  if (mini == nullptr) return;
  mini->SetEnabled(true);
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  engine::GameObject* node = player == nullptr ? nullptr : player->GetGameObject();
  // Without a player object the target is cleared, so the view does not keep an old one.
  mini->followTarget = node == nullptr ? nullptr : node->transform();
}
