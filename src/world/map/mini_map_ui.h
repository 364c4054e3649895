#pragma once
// The main screen's small map: the kit's mini-map view (the map manager gives it the scene's image
// and its target), the name of the world map the player is in, the red point of claimable map
// rewards while open, and a button that opens the world map. Preloaded at start-up; the main
// screen shows it while the map manager has a mini-map and the map screen is hidden. Main thread
// only.
#include <cstdint>

#include "engine/core/object.h"
#include "ui/base_ui.h"

enum class eRedpointType : std::int32_t;
namespace engine {
class GameObject;
class MiniMapView;
class UILabel;
class UITexture;
}  // namespace engine

class MiniMapUI : public TBaseUI<MiniMapUI> {
 public:
  engine::MiniMapView* GetMiniMap() const { return uiMiniMap.Get(); }
  void OnRedpointUpdate(eRedpointType _type, bool _value);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  engine::UILabel* GetSceneNameLabel() const { return sceneNameLabel.Get(); }
  engine::GameObject* GetRedpoint() const { return redpoint.Get(); }

 private:
  engine::ObjectRef<engine::MiniMapView> uiMiniMap;
  engine::ObjectRef<engine::UILabel> sceneNameLabel;
  engine::ObjectRef<engine::UITexture> mapTexture;
  engine::ObjectRef<engine::GameObject> redpoint;
  bool subscribed = false;
};
