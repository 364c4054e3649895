/*
 * Fills the panel's slots from a list of species and footprint counts, and slides the panel on a
 * button click. RefreshSlots remembers the last list, skips an equal one and hands each slot the
 * entry matching its own number; the slot then switches its footprint sprites on or off.
 * OnInitUICtrl rebuilds the slots and forgets that list, so the next refresh draws again.
 */
#include "pet/ui/nearby_pet_ui.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

NearbyPetItem::NearbyPetItem(engine::GameObject* _parentGO, std::uint32_t _index) : parentGO(_parentGO), index(_index) {
  petSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetSprite");
  // Sprite names count from 1 while the list counts from 0, so FootSprite1 is entry 0.
  for (std::uint32_t i = 1; i <= kMaxFootprints; ++i)
    footSpriteList.emplace_back(
        EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "FootContainer/FootSprite" + std::to_string(i)));
}

void NearbyPetItem::Clear() {
  for (auto& foot : footSpriteList)
    if (foot) foot->gameObject()->SetActive(false);
  if (petSprite) petSprite->spriteName.clear();
}

// Everything is cleared first, so a rejected count or species leaves no footprints from the
// previous pet.
void NearbyPetItem::Refreah(std::uint32_t _footprints, std::uint32_t _petId) {
  Clear();
  // A count above the maximum is not cut down: 4 shows none, not three.
  if (_footprints < 1 || _footprints > kMaxFootprints) return;
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petId)) == nullptr) return;
  for (std::uint32_t i = 0; i < _footprints && i < footSpriteList.size(); ++i)
    if (footSpriteList[i]) footSpriteList[i]->gameObject()->SetActive(true);
}

bool NearbyPetItem::IsVisible() const { return parentGO && parentGO->activeSelf(); }

// Counts the sprites that are switched on, so it reports what the widgets hold and not what was
// asked for.
std::uint32_t NearbyPetItem::ShownFootprints() const {
  std::uint32_t n = 0;
  for (const auto& foot : footSpriteList)
    if (foot && foot->gameObject()->activeSelf()) ++n;
  return n;
}

void NearbyPetUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  nearPetItemList.clear();
  // New slots start without content. Keeping the old list would make RefreshSlots take an equal
  // one as already drawn.
  shownSlots.clear();
  for (std::uint32_t i = 1; i <= kSlotCount; ++i) {
    engine::GameObject* slot =
        EngineExtends::FindChildWithPath(root, "Container/PetContainer/NearPetWidget" + std::to_string(i), false);
    // An absent slot is skipped, so a position in the list need not match a slot number; the item
    // keeps its own number for that reason.
    if (slot != nullptr) nearPetItemList.push_back(std::make_unique<NearbyPetItem>(slot, i));
  }
  arrowSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "Container/HideAndShowButton/ArrowSprite");
  tweenPos = EngineExtends::GetChildControl<engine::TweenPosition>(root, "Container/PetContainer");
  isExpand = true;
  UILogicToolMgr::Instance().SetButtonEvent(root, "Container/HideAndShowButton", [this] { OnClickSlide(); });
}

void NearbyPetUI::OnClickSlide() {
  // The tween takes the state before the flip, the arrow the state after it: an expanded panel
  // plays forward and its arrow turns to -1.
  if (engine::TweenPosition* tween = tweenPos.Get()) tween->Play(isExpand);
  isExpand = !isExpand;
  if (engine::UISprite* arrow = arrowSprite.Get())
    arrow->transform()->SetLocalScale({1.0f, isExpand ? 1.0f : -1.0f, 1.0f});
}

void NearbyPetUI::RefreshSlots(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& _petFootprints) {
  if (_petFootprints == shownSlots && !nearPetItemList.empty()) return;
  shownSlots = _petFootprints;
  for (const auto& item : nearPetItemList) {
    // Slot 1 takes entry 0. Entries past the last slot are remembered but not drawn.
    const std::size_t at = item->GetIndex() - 1;
    if (at < _petFootprints.size()) {
      item->Refreah(_petFootprints[at].second, _petFootprints[at].first);
    } else {
      item->Clear();
    }
  }
}

NearbyPetItem* NearbyPetUI::GetItem(std::uint32_t _index) const {
  for (const auto& item : nearPetItemList)
    if (item->GetIndex() == _index) return item.get();
  return nullptr;
}

void NearbyPetUI::Release() {
  nearPetItemList.clear();
  shownSlots.clear();
  BaseUI::Release();
}
