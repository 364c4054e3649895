#pragma once
// The request flow the two in-game message boxes share: a new request goes on top and is shown,
// through the main screen's opener unless it must open at once; an answer takes its request off
// and runs its action, then the request on top is shown again, or the box hides.
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/base_ui.h"
#include "ui/dialog/box_buttons.h"
#include "ui/dialog/box_request_stack.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace box_flow {

template <class PresentFn>
void Push(BaseUI& box, BoxRequestStack& requests, BoxRequest request, bool immediatelyOpen, PresentFn present) {
  requests.Push(std::move(request));
  box.CheckLoadResource();
  present(*requests.Top());
  if (immediatelyOpen || !UIDialogHooks::Instance().mainSceneOpenUI) {
    box.SetVisible(true, false);
  } else {
    UIDialogHooks::Instance().mainSceneOpenUI(&box);
  }
}

// An id no longer held (a second tap on the same box) does nothing.
template <class PresentFn>
void Answer(BaseUI& box, BoxRequestStack& requests, BoxButtons& buttons, std::uint64_t id, bool ok,
            PresentFn present) {
  std::optional<BoxRequest> r = requests.Take(id);
  if (!r) return;
  buttons.presentedId = 0;
  const auto& action = ok ? r->okAction : r->noAction;
  if (action) action();
  if (const BoxRequest* top = requests.Top()) {
    // A box the action opened is already on display; otherwise the replaced one returns.
    if (top->id != buttons.presentedId) present(*top);
    box.SetVisible(true, false);
  } else {
    box.SetVisible(false, false);
  }
}

}  // namespace box_flow
