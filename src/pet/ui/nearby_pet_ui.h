#pragma once
// The main scene's nearby-pets panel: three slots, each a pet picture and up to three footprints,
// and a button that slides the panel out and back in. It stands with the main scene's screens
// while some slot holds a pet; the main scene's screen manager decides that. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_screens.h"
#include "ui/base_ui.h"

class NearbyPetItem {
 public:
  static constexpr std::uint32_t kMaxFootprints = 3;

  NearbyPetItem(engine::GameObject* _parentGO, std::uint32_t _index);
  // Shows the first _footprints footprints for an existing species; none outside 1 to 3.
  void Refreah(std::uint32_t _footprints, std::uint32_t _petId);
  void Clear();
  bool IsVisible() const;
  std::uint32_t GetIndex() const { return index; }
  std::uint32_t ShownFootprints() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> petSprite;
  std::vector<engine::ObjectRef<engine::UISprite>> footSpriteList;
  std::uint32_t index = 0;
};

class NearbyPetUI : public TBaseUI<NearbyPetUI>, public INearbyPetBarUI {
 public:
  static constexpr std::uint32_t kSlotCount = 3;

  void OnInitUICtrl() override;
  void Release() override;

  void OnClickSlide();
  // Slot i shows entry i (species, footprints), nearest first; the slots past the list are cleared.
  // The same list again redraws nothing.
  void RefreshSlots(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& _petFootprints);
  bool HasNearbyPets() const override { return !shownSlots.empty(); }
  bool IsExpand() const { return isExpand; }
  NearbyPetItem* GetItem(std::uint32_t _index) const;
  engine::TweenPosition* GetTween() const { return tweenPos.Get(); }
  engine::UISprite* GetArrow() const { return arrowSprite.Get(); }

 private:
  std::vector<std::unique_ptr<NearbyPetItem>> nearPetItemList;
  engine::ObjectRef<engine::UISprite> arrowSprite;
  engine::ObjectRef<engine::TweenPosition> tweenPos;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> shownSlots;
  bool isExpand = true;
};
