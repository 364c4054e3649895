#pragma once
// A sprite with its label, copied by value.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class SpriteLabelPair {
 public:
  // The sprite on the object itself and the label at "Label".
  explicit SpriteLabelPair(engine::GameObject* _parentGO);
  SpriteLabelPair(engine::UISprite* _sp, engine::UILabel* _lb);

  // A missing sprite is skipped; the label's text is set all the same.
  void Refresh(const std::string& atlasName, const std::string& spriteName, const std::string& text);

  engine::ObjectRef<engine::UISprite> sprite;
  engine::ObjectRef<engine::UILabel> label;
};
