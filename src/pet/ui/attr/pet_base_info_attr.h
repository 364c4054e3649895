#pragma once
// The labels of one attribute row of the pet info screens: title, value and the rune bonus.
// Filled by the panel that owns the row.
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

struct PetBaseInfoAttr {
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> numerLabel;
  engine::ObjectRef<engine::UILabel> runeAddLabel;
};
