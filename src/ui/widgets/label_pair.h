#pragma once
// A title and a value label shown and hidden together with their parent object.
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class LabelPair {
 public:
  LabelPair(engine::UILabel* _title, engine::UILabel* _value, engine::GameObject* _parent);

  // Sets both texts and shows the pair.
  void Refresh(const std::string& _title, const std::string& _value);
  void SetVisible(bool _active);

  engine::UILabel* title() const {
    HOTFIX_RET(LabelPair, title);
    return label1.Get();
  }
  engine::UILabel* value() const {
    HOTFIX_RET(LabelPair, value);
    return label2.Get();
  }

 private:
  engine::ObjectRef<engine::GameObject> parent;
  engine::ObjectRef<engine::UILabel> label1;
  engine::ObjectRef<engine::UILabel> label2;
};
