#pragma once
// The world map: an icon per world map (large cities 1000-1009, roads 2000-2021, those the table
// holds), the player's marker on the map he is in, or in pet position mode a marker and a name tag
// on each world map where a pet lives (the tip instead when the list is empty), the panel of a
// tapped map, and two tabs between this view and the map screen, which opens over it on the
// player's map (or the handed-over pet area's) once the screen has opened. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"

class PetAreaConfig;
class WorldMapConfig;
class WorldMapSceneIconWidget;
class WorldMapSceneInfoContainer;
class WorldMapTab;
enum class eRedpointType : std::int32_t;
namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class WorldMapUI : public TBaseUI<WorldMapUI> {
 public:
  static constexpr std::uint32_t kFirstCityId = 1000;
  static constexpr std::uint32_t kLastCityId = 1009;
  static constexpr std::uint32_t kFirstRoadId = 2000;
  static constexpr std::uint32_t kLastRoadId = 2021;
  static constexpr float kPlayerMarkRaise = 35.0f;

  WorldMapUI();
  ~WorldMapUI() override;

  // Pet position mode marks the maps of the list; the ordinary mode marks the player's map.
  void ShowUI(bool _showPetDexPos, const std::vector<std::uint32_t>* _mapIds, const PetAreaConfig* _petAreaCfg);
  void onWorldMapIconWidgetClicked(WorldMapSceneIconWidget* _icon);
  void RefreshTabButtonState(BaseUI* _ui);
  void OnRedpointChangeState(eRedpointType _type, bool _value);
  // The panel's place for an icon at that local position.
  static engine::Vector3 PanelPosition(engine::Vector3 _iconLocal);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  WorldMapSceneIconWidget* GetIcon(std::uint32_t _id) const;
  WorldMapSceneInfoContainer* GetSceneInfoContainer() const { return sceneInfoContainer.get(); }
  WorldMapTab* GetWorldTab() const { return worldTab.get(); }
  WorldMapTab* GetAreaTab() const { return areaTab.get(); }
  engine::UISprite* GetPlayerPosSprite() const { return playerPosSprite.Get(); }
  engine::GameObject* GetTipWidget() const { return tipWidget.Get(); }
  const std::vector<engine::ObjectRef<engine::GameObject>>* GetTempGOList() const {
    return tempGOList ? &*tempGOList : nullptr;
  }
  bool IsShowPetDexPos() const { return curShowPetDexPos; }

 private:
  void MakeIcons();
  void ShowPlayerPos();
  void ShowPetPos(const std::vector<std::uint32_t>& _mapIds);
  // The scene of the handed-over pet area, else the current scene, and the map listing it.
  const WorldMapConfig* ChosenWorldMap() const;
  void SetTabRedpoints(const WorldMapConfig& _worldMapCfg);
  void SetAreaTabTarget(const WorldMapConfig* _worldMapCfg);
  engine::GameObject* AddCopy(engine::GameObject* _template, const std::string& _name, engine::Vector3 _pos);

  std::map<std::uint32_t, std::unique_ptr<WorldMapSceneIconWidget>> sceneIconDict;
  engine::ObjectRef<engine::UISprite> playerPosSprite;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::GameObject> SceneIconParentGO;
  engine::ObjectRef<engine::UISprite> petPosSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::GameObject> tipWidget;
  std::unique_ptr<WorldMapSceneInfoContainer> sceneInfoContainer;
  std::unique_ptr<WorldMapTab> worldTab;
  std::unique_ptr<WorldMapTab> areaTab;
  bool curShowPetDexPos = false;
  std::optional<std::vector<engine::ObjectRef<engine::GameObject>>> tempGOList;
  const PetAreaConfig* petAreaConfig = nullptr;
  bool subscribed = false;
};
