#pragma once
// The reward progress widgets of the map screens' family: a progress bar with three reward boxes
// and a diamond note. No screen makes them yet; their refreshes show nothing. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/object.h"

class SceneConfig;
class WorldMapConfig;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class MapGetDiamondInfoWidget {
 public:
  explicit MapGetDiamondInfoWidget(engine::GameObject* _parentGO);
  void SetNumber(std::uint32_t _number);
  void SetVisible(bool _visible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> getDiamondLabel;
};

class MapPetRwdItem {
 public:
  // The bar's length and left end in the item's parent.
  static constexpr float kBarLength = 435.0f;
  static constexpr float kBarStart = -215.0f;

  explicit MapPetRwdItem(engine::GameObject* _parentGO);
  void Refresh(const WorldMapConfig*, std::uint32_t, std::uint32_t, std::uint32_t) {}
  void SetVisible(bool _visible);
  // Moves the item to its ratio along the bar, at a whole local x.
  void SetRatioPos(float _ratio);

  const WorldMapConfig* worldMapCfg = nullptr;
  std::uint32_t sceneIndex = 0;
  std::uint32_t index = 0;
  std::uint32_t finishCnt = 0;
  bool isGetRwd = false;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> rwdBoxSprite;
  engine::ObjectRef<engine::UISprite> rwdOpenBoxSprite;
  engine::ObjectRef<engine::UILabel> numberLabel;
};

class MapPetCollectRwdWidget {
 public:
  explicit MapPetCollectRwdWidget(engine::GameObject* _parentGO);
  ~MapPetCollectRwdWidget();
  bool IsVisible() const;
  void SetVisible(bool _visible);
  MapGetDiamondInfoWidget* GetDiamondInfoWidget() const { return getDiamondWidget.get(); }
  MapPetRwdItem* GetRwdItem(std::size_t _index) const { return mapPetRwdItemList[_index].get(); }
  void Refresh(const WorldMapConfig*, const SceneConfig*) {}

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  std::array<std::unique_ptr<MapPetRwdItem>, 3> mapPetRwdItemList;
  std::unique_ptr<MapGetDiamondInfoWidget> getDiamondWidget;
};
