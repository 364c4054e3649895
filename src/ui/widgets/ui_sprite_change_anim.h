#pragma once
// Cycles a sprite through a list of sprite names, one every changeTimeInterval seconds of game
// time, from the first frame on; disabling puts the first name back.
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class UISpriteChangeAnim : public engine::Behaviour {
 public:
  std::vector<std::string> spriteNameList;
  float changeTimeInterval = 1.0f;

  UISpriteChangeAnim() = default;
  // A copy finds its own sprite when it starts.
  UISpriteChangeAnim(const UISpriteChangeAnim& o)
      : engine::Behaviour(o),
        spriteNameList(o.spriteNameList),
        changeTimeInterval(o.changeTimeInterval),
        isEnable(o.isEnable) {
          HOTFIX_CTOR(UISpriteChangeAnim, ctor_1, o);
        }

  // Enabling changes on the next frame; disabling restarts the list and shows its first name.
  void SetEnable(bool _valid);
  bool IsEnable() const {
    HOTFIX_RET(UISpriteChangeAnim, IsEnable);
    return isEnable;
  }

  // The template reader's builder for "UISpriteChangeAnim".
  static void RegisterTemplateComponent();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::ObjectRef<engine::UISprite> uiSprite;
  float nextChangeTime = 0.0f;
  std::int32_t spriteIndex = 0;
  bool isEnable = true;
};
