/*
 * Finds the labels and objects of a main stat or sub stat line by path and switches parts of them
 * on or off. The constructors only look things up and the visibility methods test each reference
 * before use, so a group built on null or on an incomplete template does nothing for the parts it
 * lacks.
 */
#include "rune/ui/rune_stats_groups.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

RuneMainStats::RuneMainStats(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftContainer/AttrNameLabel");
  curLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LeftContainer/CurLabel");
  nextLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RightContainer/NextLabel");
  arrowSprite = EngineExtends::FindChildWithPath(_parentGO, "ArrowSprite");
}

void RuneMainStats::SetNextVisible(bool _visible) {
  if (engine::GameObject* arrow = arrowSprite.Get()) arrow->SetActive(_visible);
  if (engine::UILabel* next = nextLabel.Get()) {
    // The label's parent is the container, so hiding it also hides whatever else sits beside the
    // label in there.
    if (engine::Transform* parent = next->transform()->parent()) parent->gameObject()->SetActive(_visible);
  }
}

RuneSubStats::RuneSubStats(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AttrNameLabel");
  curLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CurLabel");
}

void RuneSubStats::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}
