#pragma once
// The map screen's area pop-up: the pets of one pet area or fish area (up to ten, on position
// sprites chosen at random from the current random source but kept in their fixed order), the
// registered ones in colour, and an icon for the registered share of all the area's kinds.
// Owned by the map screen; main thread only.
#include <array>
#include <string>

#include "engine/core/object.h"

class FishAreaConfig;
class PetAreaConfig;
class PetAreaPetConfigDict;
namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class MapPetAreaWidget {
 public:
  static constexpr std::size_t kPosCount = 10;

  explicit MapPetAreaWidget(engine::GameObject* _parentGO);

  void ShowUI(const PetAreaConfig* _petAreaCfg);
  void ShowUI(const FishAreaConfig* _fishAreaCfg);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  // The share icon's sprite for registered kinds over all kinds.
  static const char* RatioSpriteName(float _share);

  const PetAreaConfig* GetPetAreaCfg() const { return petAreaCfg; }
  const FishAreaConfig* GetFishAreaCfg() const { return fishAreaCfg; }
  engine::UISprite* GetPosSprite(std::size_t _index) const { return petPosSpriteList[_index].Get(); }
  engine::UISprite* GetRatioSprite() const { return collectAreaRatioSprite.Get(); }

 private:
  void Clear();
  void FillPets(const PetAreaPetConfigDict& _dict);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> petAreaSprite;
  std::array<engine::ObjectRef<engine::UISprite>, kPosCount> petPosSpriteList;
  engine::ObjectRef<engine::UISprite> collectAreaRatioSprite;
  engine::ObjectRef<engine::GameObject> collectInfoWidget;
  const PetAreaConfig* petAreaCfg = nullptr;
  const FishAreaConfig* fishAreaCfg = nullptr;
};
