#pragma once
// The pet side of the map screen: the collection list of a world map (every pet kind of its
// scenes, caught ones in colour, with the registered count and the claim button) and its entries,
// each with a go button that walks the player to the pet's area. Entries are made on demand and
// reused by index; the grid sorts them by node name (unregistered first, then higher rank, then
// higher base stat total). Owned by the map screen; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class FishAreaConfig;
class PetAreaConfig;
class PetAreaPetConfig;
class PetAttrWidget;
class PetConfig;
class SceneConfig;
class WorldMapConfig;
enum class eRedpointType : std::int32_t;
namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class MapPetCollectItemWidget {
 public:
  // "JLJM_Icon_Bg3" behind the pet's icon.
  static constexpr const char* kIconBgSprite = "JLJM_Icon_Bg3";

  explicit MapPetCollectItemWidget(engine::GameObject* _parentGO);
  ~MapPetCollectItemWidget();

  void Refresh(const SceneConfig* _sceneCfg, const PetAreaPetConfig* _petAreaPetCfg);
  void SetVisible(bool _visible);
  void OnClicked();
  // The area of the scene that holds the pet row (the hunting scene by today's rows).
  static const FishAreaConfig* GetFishAreaCfg(const SceneConfig* _sceneCfg, const PetAreaPetConfig* _petAreaPetCfg);
  static const PetAreaConfig* GetPetAreaCfg(const SceneConfig* _sceneCfg, const PetAreaPetConfig* _petAreaPetCfg);
  // The decimal node name the list sorts by: seven digits for ranks 1 to 5.
  static std::string SortKeyName(const PetConfig& _petCfg, bool _isRegistered);
  void TryWalk(std::int32_t _sceneId, engine::Vector3 _target);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  const PetAreaPetConfig* GetPetAreaPetConfig() const { return petAreaPetConfig; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  const SceneConfig* sceneConfig = nullptr;
  const PetAreaPetConfig* petAreaPetConfig = nullptr;
  engine::ObjectRef<engine::UILabel> nameLabel;
  std::unique_ptr<PetAttrWidget> attr1;
  std::unique_ptr<PetAttrWidget> attr2;
  engine::ObjectRef<engine::UISprite> rareSprite;
  engine::ObjectRef<engine::UIButton> goButton;
  // The pet shown as a reward item: icon, background and count.
  engine::ObjectRef<engine::UISprite> rewardIcon;
  engine::ObjectRef<engine::UISprite> rewardBg;
  engine::ObjectRef<engine::UILabel> rewardCount;
};

class MapPetCollectContainer {
 public:
  explicit MapPetCollectContainer(engine::GameObject* _parentGO);
  ~MapPetCollectContainer();

  void Refresh(const WorldMapConfig* _worldMapCfg, const SceneConfig* _sceneCfg);
  MapPetCollectItemWidget* GetMapPetCollectItemWidget(std::size_t _index);
  void OnRedpointUpdate(eRedpointType _type, bool _value);
  // The claim behind the reward button, with the counts of the last Refresh.
  void OnRewardClicked();

  const std::vector<std::unique_ptr<MapPetCollectItemWidget>>& GetItems() const { return collectItemList; }
  engine::UILabel* GetRewardProgress() const { return rewardProgress.Get(); }

 private:
  void OnRewardPressed(engine::GameObject* _go, bool _down);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::GameObject> prefabGO;
  std::vector<std::unique_ptr<MapPetCollectItemWidget>> collectItemList;
  engine::ObjectRef<engine::UIButton> rewardButton;
  engine::ObjectRef<engine::GameObject> redpoint;
  engine::ObjectRef<engine::UILabel> rewardProgress;
  const WorldMapConfig* worldMapCfg = nullptr;
  std::int32_t catchCnt = 0;
  std::int32_t totalCnt = 0;
};
