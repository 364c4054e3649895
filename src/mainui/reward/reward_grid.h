#pragma once
// The reward list every reward screen lays out the same way: its icons in the grid under
// "RwdItemContainer/RwdScrollView", cloned from the icon template beside it, sorted by name.
#include <cstdint>
#include <memory>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "ui/widgets/ui_grid_template.h"

template <class Item>
std::unique_ptr<UIGridTemplate<std::uint32_t, Item>> MakeRewardGrid(engine::GameObject* _root) {
  return std::make_unique<UIGridTemplate<std::uint32_t, Item>>(
      EngineExtends::GetChildControl<engine::UIGrid>(_root, "RwdItemContainer/RwdScrollView/Grid"),
      EngineExtends::FindChildWithPath(_root, "RwdItemContainer/RwdScrollView/RwdItemButton", false),
      engine::UISorting::Alphabetic);
}
