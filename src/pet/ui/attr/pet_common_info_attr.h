#pragma once
// The labels of one attribute row of a pet panel: title, value, gain and (for HP and experience)
// the bar. Filled by the panel that owns the row.
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"

struct PetCommonInfoAttr {
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> numerLabel;
  engine::ObjectRef<engine::UILabel> addNumberLabel;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
};
