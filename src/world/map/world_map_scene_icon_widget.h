#pragma once
// One world map's icon on the world map screen, and the screen's two tabs. The icon forwards a tap
// to the screen and its optional reward box opens the map screen on its world map; a tab shows
// its selected or plain look and a red point. Owned by the world map screen; main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

class WorldMapConfig;
namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

class WorldMapSceneIconWidget {
 public:
  using ClickAction = std::function<void(WorldMapSceneIconWidget*)>;

  WorldMapSceneIconWidget(engine::GameObject* _parentGO, std::uint32_t _id, ClickAction _onBtnClickedAction);

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  const WorldMapConfig* GetWorldMapConfig() const { return worldMapCfg; }
  // The reward box shows while the map's first scene holds a collection reward to claim.
  void UpdateRedpoint();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  const WorldMapConfig* worldMapCfg = nullptr;
  ClickAction onBtnClickedAction;
  engine::ObjectRef<engine::UIButton> boxButton;
};

class WorldMapTab {
 public:
  explicit WorldMapTab(engine::GameObject* _parentGO);

  void SetRed(bool _value);
  void SetSelected(bool _value);
  // The action becomes the button's only tap action.
  void SetBtnOnClicked(std::function<void()> _action);
  bool IsSelected() const;
  bool IsRed() const;

 private:
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::GameObject> selectSprite;
  engine::ObjectRef<engine::GameObject> unSelectedSprite;
  engine::ObjectRef<engine::GameObject> redpoint;
};
