#pragma once
// What the server says of every world map (open, collection reward taken, NPC star rewards
// taken), the claim of a map's collection reward, the map red points, and the minimap kit from
// scene to scene: the map controller gets the scene's map image and bounds on every entry into
// the main stage and loses them when a stage switch begins; the kit's views are bound to the
// mini-map and map screens; the mini-map follows the local player. Records are replaced map by
// map and dropped on a disconnection. A game module; main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/object.h"
#include "net/net_msg_action.h"
#include "proto/map.pb.h"

enum eGameStage : std::int32_t;
class SceneConfig;
namespace engine {
class MinimapController;
}

class MapMgr : public Singleton<MapMgr>, public IGameModule {
 public:
  // The controller's template in the component resources.
  static constexpr const char* kMapControllerAsset = "MapController";

  void Init() override;
  void Release() override;
  void Run() override {}

  // A map the server has not described reads false everywhere.
  bool IsOpen(std::uint32_t _mapId) const;
  // IsOpen of the first world map (table order) listing the scene.
  bool IsOpenBySceneId(std::uint32_t _sceneId) const;
  bool IsGetMapRwd(std::uint32_t _mapId) const;
  // False for an index beyond the record's flags.
  bool IsGetNpcStarRwd(std::uint32_t _mapId, std::uint32_t _index) const;
  // The controller holds the current scene's image and the map function is unlocked.
  bool IsMiniMap() const;
  engine::MinimapController* GetMapController() const { return mapController.Get(); }
  // Sends the claim; the collection widgets check first.
  void MapGetRwdReq(std::uint32_t _mapId);

  Event<> OnMapItemInfoAction;
  Event<const pb::MsgMapGetRwdRes&> OnGetRwdAction;

 private:
  void onInfoSync(NetMsgData _data);
  void onGetRwdRes(NetMsgData _data);
  void OnDisConnecAction();
  void OnFirstEnterSceneFinshedAction();
  void OnStartSwitchGameStageAction(eGameStage _target, eGameStage _current);
  void OnSwitchGameStagePreSuccessAction(eGameStage _new, eGameStage _last);
  void UpdateRedpoint();
  void MakeMapController();
  // Binds the kit's empty view slots to the views on the screens' roots.
  void BindViews();

  std::unordered_map<std::uint32_t, pb::MsgMapItemInfo> msgMapItemDict;
  engine::ObjectRef<engine::MinimapController> mapController;
  // Scenes whose missing image was reported, so that it is said once.
  std::set<std::string> missingImageLogged;
  bool initialised = false;
};
