#pragma once
// The controls every message-box template has under the same names (the text, and the ok button
// or the yes and no buttons, each with its label) and the id of the request on display. A control
// the template lacks stays null.
#include <cstdint>

#include "core/util/engine_extends.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/box_request_stack.h"
#include "ui/dialog/dialog_tools.h"

struct BoxButtons {
  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UIButton> okButton;
  engine::ObjectRef<engine::UILabel> okLabel;
  engine::ObjectRef<engine::UIButton> yesButton;
  engine::ObjectRef<engine::UILabel> yesLabel;
  engine::ObjectRef<engine::UIButton> noButton;
  engine::ObjectRef<engine::UILabel> noLabel;
  // 0 while no request is on display.
  std::uint64_t presentedId = 0;

  // Below the box's root.
  void Find(const engine::GameObject* root) {
    contentLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ContentLabel");
    okButton = EngineExtends::GetChildControl<engine::UIButton>(root, "OkButton");
    okLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "OkButton/Label");
    yesButton = EngineExtends::GetChildControl<engine::UIButton>(root, "YesButton");
    yesLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "YesButton/Label");
    noButton = EngineExtends::GetChildControl<engine::UIButton>(root, "NoButton");
    noLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NoButton/Label");
  }

  // Hides the buttons, drops their actions (so no earlier request's action survives), empties the
  // text and forgets the request on display.
  void Clear() {
    dialog_tools::ResetButtons({okButton.Get(), yesButton.Get(), noButton.Get()});
    dialog_tools::SetText(contentLabel.Get(), "");
    presentedId = 0;
  }

  // The request on top when it is not the one on display (a close that ran between a show and the
  // open cleared the box), so that it comes back; else null.
  const BoxRequest* ToPresentAgain(const BoxRequestStack& requests) const {
    const BoxRequest* top = requests.Top();
    return top != nullptr && top->id != presentedId ? top : nullptr;
  }

  // The ok button alone for a one-button box, else the yes and no buttons.
  void Show(eMessageBoxType type) {
    if (type == eMessageBoxType::eMBT_Ok) {
      dialog_tools::SetShown(okButton.Get(), true);
    } else {
      dialog_tools::SetShown(yesButton.Get(), true);
      dialog_tools::SetShown(noButton.Get(), true);
    }
  }
};
