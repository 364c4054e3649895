/*
 * Moves a texture's UV rectangle every frame by total game time, using the widget that Start
 * looked up.
 */
#include "ui/widgets/ui_texture_uv_scroll.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"

void UITextureUVScroll::Start() { uiTexture = GetComponent<engine::UITexture>(); }

void UITextureUVScroll::Update() {
  engine::UITexture* texture = uiTexture.Get();
  if (texture == nullptr) return;
  const float t = engine::Time::time();
  // Taken from total time, not added up per frame, so frame length causes no drift: xSpeed 0.1 at
  // 2 seconds gives 0.2. Changing a speed midway makes the image jump.
  texture->uvRect = engine::Rect(xSpeed * t, ySpeed * t, 1.0f, 1.0f);
}

void UITextureUVScroll::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(UITextureUVScroll, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent("UITextureUVScroll", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* scroll = go->AddComponent<UITextureUVScroll>();
    f.Float("xSpeed", scroll->xSpeed);
    f.Float("ySpeed", scroll->ySpeed);
  });
}
