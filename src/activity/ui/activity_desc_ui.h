#pragma once
// The small screen that shows an activity's rule text as the server sent it, unchanged. The text
// stays in the label until the next Show. A screen on the main thread.
#include <string>

#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}

class ActivityDescUI : public TBaseUI<ActivityDescUI> {
 public:
  void OnInitUICtrl() override;
  void Show(const std::string& desc);
  engine::UILabel* GetDescLabel() const { return descLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> descLabel;
};
