/*
 * Holds references to a background object and its two buttons; the constructor looks the buttons
 * up and binds them, and the getters only read them back.
 */
#pragma once
// A screen's background: its "CloseButton" and "BlurButton" both hide the screen, without the
// position animation.
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"

class BaseUI;

class CommonBgWidget {
 public:
  CommonBgWidget(engine::GameObject* _parentGO, BaseUI* _baseUI);
  CommonBgWidget(const CommonBgWidget&) = delete;
  CommonBgWidget& operator=(const CommonBgWidget&) = delete;

  // Null when the reference is empty, for example when no such child was found.
  engine::UIButton* GetCloseButton() const {
    HOTFIX_RET(CommonBgWidget, GetCloseButton);
    return closeButton.Get();
  }
  engine::UIButton* GetBlurButton() const {
    HOTFIX_RET(CommonBgWidget, GetBlurButton);
    return blurButton.Get();
  }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> closeButton;
  engine::ObjectRef<engine::UIButton> blurButton;
};
