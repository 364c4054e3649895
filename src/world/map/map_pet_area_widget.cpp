/*
 * Fills and shows a pop-up with the pets of one pet area or fish area. Both ShowUI overloads clear
 * the previous content, remember the area, place the pets and then make the root visible; a null
 * area changes nothing. At most one of the two area pointers is set at a time, and hiding the
 * pop-up resets both. Controls are looked up once in the constructor and tested before use.
 */
#include "world/map/map_pet_area_widget.h"
#include "world/map/map_widget_util.h"

#include <vector>

#include "config/tables/fish_area_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/world_map_config.h"
#include "core/util/engine_extends.h"
#include "core/util/random_tool.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/map/map_tool.h"

namespace {

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

}  // namespace

MapPetAreaWidget::MapPetAreaWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  petAreaSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AreaSprite");
  for (std::size_t i = 0; i < kPosCount; ++i) {
    // Node names count from one: index 0 is Pet1Sprite, index 9 is Pet10Sprite.
    petPosSpriteList[i] = EngineExtends::GetChildControl<engine::UISprite>(
        _parentGO, "PetPosContainer/Pet" + std::to_string(i + 1) + "Sprite");
  }
  collectAreaRatioSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "InfoButton/PetRatioSprite");
  collectInfoWidget = EngineExtends::FindChildWithPath(_parentGO, "PetCollectInfoContainer");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoButton", [this] {
    if (engine::GameObject* info = collectInfoWidget.Get()) info->SetActive(!info->activeSelf());
  });
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
}

const char* MapPetAreaWidget::RatioSpriteName(float _share) {
  // Each limit belongs to the step above it: 3 of 4 is 0.75 and gives Map_PetRateIcon70, while
  // Map_PetRateIcon100 needs a full share of 1.
  if (_share < 0.7f) return "Map_PetRateIcon0";
  if (_share < 0.8f) return "Map_PetRateIcon70";
  if (_share < 1.0f) return "Map_PetRateIcon90";
  return "Map_PetRateIcon100";
}

void MapPetAreaWidget::Clear() {
  petAreaCfg = nullptr;
  fishAreaCfg = nullptr;
  for (const auto& sprite : petPosSpriteList) {
    if (engine::UISprite* s = sprite.Get()) SetActive(s->gameObject(), false);
  }
  SetActive(collectInfoWidget.Get(), false);
}

void MapPetAreaWidget::ShowUI(const PetAreaConfig* _petAreaCfg) {
  if (_petAreaCfg == nullptr) return;
  // Has to come before the area is stored, since it resets both area pointers.
  Clear();
  petAreaCfg = _petAreaCfg;
  FillPets(_petAreaCfg->PetAreaPetCfgMgr);
  if (engine::UISprite* s = petAreaSprite.Get()) s->spriteName = "ScenePetMap_1";
  SetVisible(true);
}

void MapPetAreaWidget::ShowUI(const FishAreaConfig* _fishAreaCfg) {
  if (_fishAreaCfg == nullptr) return;
  Clear();
  fishAreaCfg = _fishAreaCfg;
  FillPets(_fishAreaCfg->PetAreaPetCfgMgr);
  if (engine::UISprite* s = petAreaSprite.Get()) s->spriteName = "ScenePetMap_5";
  SetVisible(true);
}

void MapPetAreaWidget::FillPets(const PetAreaPetConfigDict& _dict) {
  const MapTool::PetList pets = MapTool::GetNoDuplicatePetList(_dict);
  // Also keeps the division below from a zero count.
  if (pets.empty()) return;
  std::vector<engine::UISprite*> all;
  for (const auto& sprite : petPosSpriteList) all.push_back(sprite.Get());
  // Four pets take four of the ten sprites at random; ten or more use all ten, and pets past the
  // tenth get no sprite. Sprites not chosen stay hidden from Clear.
  const std::vector<engine::UISprite*> chosen =
      pets.size() < kPosCount ? RandomTool::GetListNumberValue(all, static_cast<std::uint32_t>(pets.size())) : all;
  std::size_t registered = 0;
  for (std::size_t i = 0; i < chosen.size() && i < pets.size(); ++i) {
    engine::UISprite* sprite = chosen[i];
    const bool have = MapTool::IsRegistered(pets[i]);
    if (sprite != nullptr) {
      PetTool::SetPetDexIcon(sprite, pets[i]->GetPetConfig());
      SetActive(sprite->gameObject(), true);
      sprite->isGray = !have;
    }
    if (have) ++registered;
  }
  const float share = static_cast<float>(registered) / static_cast<float>(pets.size());
  if (engine::UISprite* ratio = collectAreaRatioSprite.Get()) ratio->spriteName = RatioSpriteName(share);
}

void MapPetAreaWidget::SetVisible(bool _visible) {
  SetActive(parentGO.Get(), _visible);
  if (_visible) {
    // The collect info starts closed each time the pop-up opens, even if it was left open.
    SetActive(collectInfoWidget.Get(), false);
  } else {
    Clear();
  }
}

bool MapPetAreaWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}
