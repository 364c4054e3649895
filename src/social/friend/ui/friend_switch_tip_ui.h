#pragma once
// A small screen of one line of text that the friend interaction panels show; its blur button
// closes it. Main thread only.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}

class FriendSwitchTipUI : public TBaseUI<FriendSwitchTipUI> {
 public:
  void OnInitUICtrl() override;
  // An empty or absent text leaves the screen as it is.
  void ShowUI(const std::optional<std::string>& _tip);

 private:
  engine::ObjectRef<engine::UILabel> tipLabel;
};
