#pragma once
// Small null-safe helpers the dialogs share.
#include <initializer_list>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/widget_tools.h"

namespace dialog_tools {

inline void SetShown(engine::Component* c, bool shown) { widget_tools::SetActive(c, shown); }
using widget_tools::SetText;
inline void ClearClick(engine::UIButton* button) {
  if (button != nullptr) button->onClick.Clear();
}
// Hides the buttons of a box and drops their actions, so no earlier request's action survives.
inline void ResetButtons(std::initializer_list<engine::UIButton*> buttons) {
  for (engine::UIButton* b : buttons) {
    SetShown(b, false);
    ClearClick(b);
  }
}

}  // namespace dialog_tools
