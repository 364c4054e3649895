/*
 * Steps a sprite through a name list by comparing game time with the next due time in Update.
 * SetEnable works on the same index and due time, so switching off rewinds the cycle and switching
 * on makes a change due at once.
 */
#include "ui/widgets/ui_sprite_change_anim.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"

void UISpriteChangeAnim::Start() {
  if (!uiSprite) uiSprite = GetComponent<engine::UISprite>();
}

void UISpriteChangeAnim::SetEnable(bool _valid) {
  HOTFIX_VOID(UISpriteChangeAnim, SetEnable, _valid);
  // SetEnable may come before the first frame, so the sprite is looked up here too.
  if (!uiSprite) Start();
  isEnable = _valid;
  if (_valid) {
    // The index stays: enabling an already running cycle moves it on to the next name early.
    nextChangeTime = 0.0f;
    return;
  }
  spriteIndex = 0;
  if (engine::UISprite* sprite = uiSprite.Get(); sprite != nullptr && !spriteNameList.empty()) {
    sprite->spriteName = spriteNameList.front();
  }
}

void UISpriteChangeAnim::Update() {
  engine::UISprite* sprite = uiSprite.Get();
  if (!isEnable || sprite == nullptr || spriteNameList.empty()) return;
  const float now = engine::Time::time();
  if (now < nextChangeTime) return;
  // Wraps after the last name, and also covers a list that was shortened meanwhile.
  if (spriteIndex < 0 || static_cast<std::size_t>(spriteIndex) >= spriteNameList.size()) spriteIndex = 0;
  sprite->spriteName = spriteNameList[static_cast<std::size_t>(spriteIndex)];
  ++spriteIndex;
  // Counted from now, so a late frame delays later changes instead of skipping names.
  nextChangeTime = now + changeTimeInterval;
}

void UISpriteChangeAnim::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(UISpriteChangeAnim, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent("UISpriteChangeAnim", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* anim = go->AddComponent<UISpriteChangeAnim>();
    f.StringList("spriteNameList", anim->spriteNameList);
    f.Float("changeTimeInterval", anim->changeTimeInterval);
  });
}
