#pragma once
// The world map screen's panel for one tapped world map: its name and description, a detail
// button to the map screen when the map's first scene has a map image, and its buildings in a
// list 53 units a row plus 27 that scrolls from 230 units on, with the fly button of the pet centre.
// A fly asks first in a yes/no box, then sends the request and closes the world map screen; the
// server's scene change does the rest. Owned by the world map screen; main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class WorldMapConfig;
namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

class WorldMapSceneBuildingGridItem : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(std::int32_t _kind, const WorldMapConfig* _worldMapCfg);

  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UIButton* GetFlyButton() const { return flyButton.Get(); }

 private:
  void onFly();

  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UIButton> flyButton;
  const WorldMapConfig* worldMapCfg = nullptr;
};

class WorldMapSceneInfoContainer {
 public:
  static constexpr std::int32_t kRowHeight = 53;
  static constexpr std::int32_t kListPadding = 27;
  static constexpr std::int32_t kMaxListHeight = 230;

  explicit WorldMapSceneInfoContainer(engine::GameObject* _parentGO);

  void ShowUI(const WorldMapConfig* _worldMapCfg, engine::Vector3 _localPos);
  void SetVisible(bool _visible);
  bool IsVisible() const;

  const WorldMapConfig* GetWorldMapConfig() const { return worldMapCfg; }
  UIGridTemplate<std::int32_t, WorldMapSceneBuildingGridItem>* GetBuildingGrid() const { return buildingGrid.get(); }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> outerSprite;
  engine::ObjectRef<engine::UISprite> innerSprite;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::GameObject> buildingWidget;
  std::unique_ptr<UIGridTemplate<std::int32_t, WorldMapSceneBuildingGridItem>> buildingGrid;
  engine::ObjectRef<engine::UISprite> buildingBgSprite;
  engine::ObjectRef<engine::UIButton> detailButton;
  const WorldMapConfig* worldMapCfg = nullptr;
};
