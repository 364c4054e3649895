#pragma once
// Scrolls a repeating texture's image: each frame its UV rectangle starts at the game time
// times the speeds (texture widths and heights per second), one texture in size.
#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class UITextureUVScroll : public engine::Behaviour {
 public:
  float xSpeed = 0.0f;
  float ySpeed = 0.0f;

  UITextureUVScroll() = default;
  UITextureUVScroll(const UITextureUVScroll& o) : engine::Behaviour(o), xSpeed(o.xSpeed), ySpeed(o.ySpeed) {
    HOTFIX_CTOR(UITextureUVScroll, ctor_1, o);
  }

  // The template reader's builder for "UITextureUVScroll".
  static void RegisterTemplateComponent();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::ObjectRef<engine::UITexture> uiTexture;
};
