#pragma once
// The map of one scene: its image in the minimap kit's world-map view with the kit's markers, zoom
// buttons, the tags of the world map's building kinds, the pet collection list and the area
// pop-up. In the area view (the player's own scene) a click on a pet or fish area pops up its pets
// and any other click walks the player to the nearest mesh point within 20; the detail view (a
// world map the player is not in) hides the markers and does not walk. Preloaded at start-up;
// hidden whenever a stage switch begins. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "config/tables/world_map_config.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_callback.h"
#include "ui/base_ui.h"

class MapPetAreaWidget;
class MapPetCollectContainer;
class SceneConfig;
enum class eRedpointType : std::int32_t;
enum eGameStage : std::int32_t;
namespace engine {
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
class WorldMapView;
}  // namespace engine

class MapUI : public TBaseUI<MapUI> {
 public:
  static constexpr std::int32_t kBuildingTagBase = 1000;
  static constexpr float kZoomAmount = 0.8f;

  MapUI();
  ~MapUI() override;

  void ShowUI(const WorldMapConfig* _worldMapCfg, engine::Vector3 _pos, const PetAreaConfig* _petAreaCfg);
  void ShowWordMapDetailUI(const WorldMapConfig* _worldMapCfg, engine::Vector3 _pos);
  void forceUpdateMap();
  void onMapClick(engine::Vector3 _worldPos);
  void OnRedpointChangeState(eRedpointType _type, bool _value);

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Run() override;

  bool IsShowDetail() const { return isShowDetail; }
  const WorldMapConfig* GetWorldMapCfg() const { return worldMapCfg; }
  const SceneConfig* GetSceneCfg() const { return sceneCfg; }
  MapPetAreaWidget* GetMapPetAreaWidget() const { return mapPetAreaWidget.get(); }
  MapPetCollectContainer* GetMapPetCollectContainer() const { return mapPetCollectContainer.get(); }
  engine::GameObject* GetBuildingTag(eMapBuildingType _type) const;

 private:
  engine::Routine forceUpdateMapImpl();
  void OnStarSwitchGameStageAction(eGameStage _target, eGameStage _current);
  void OnMapItemInfoAction() {}
  // Loads the scene's image into the world-map view; false without one.
  bool ShowMapTexture(const SceneConfig& _scene);
  void ShowBuildingTags(const WorldMapConfig& _worldMapCfg);
  void UnloadMapBundle(const SceneConfig& _scene);
  static engine::WorldMapView* View();

  engine::ObjectRef<engine::UIButton> worldButton;
  engine::ObjectRef<engine::UITexture> mapTexture;
  engine::ObjectRef<engine::UILabel> sceneNameLabel;
  engine::ObjectRef<engine::GameObject> containerTs;
  std::unique_ptr<MapPetAreaWidget> mapPetAreaWidget;
  std::unique_ptr<MapPetCollectContainer> mapPetCollectContainer;
  const WorldMapConfig* worldMapCfg = nullptr;
  const SceneConfig* sceneCfg = nullptr;
  const PetAreaConfig* petAreaCfg = nullptr;
  bool isShowDetail = false;
  std::map<eMapBuildingType, engine::ObjectRef<engine::GameObject>> mapBuildingTagDict;
  engine::ObjectRef<engine::UIGrid> mapBuildingGrid;
  engine::UICallback<engine::Vector3>::Token clickToken = 0;
  bool subscribed = false;
};
