/*
 * Pairs an index with references to a button and a mark sprite; the constructor wires the click,
 * and the getters read back what was given.
 */
#pragma once
// One head picture of the head-picture screen: its button selects picture headIndex there.
#include <cstdint>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

class HeadButtonWidget {
 public:
  HeadButtonWidget(std::uint32_t _headIndex, engine::UIButton* _uiButton, engine::UISprite* _markSprite);
  HeadButtonWidget(const HeadButtonWidget&) = delete;
  HeadButtonWidget& operator=(const HeadButtonWidget&) = delete;

  std::uint32_t GetHeadIndex() const {
    HOTFIX_RET(HeadButtonWidget, GetHeadIndex);
    return headIndex;
  }
  engine::UISprite* GetMarkSprite() const {
    HOTFIX_RET(HeadButtonWidget, GetMarkSprite);
    // Null when no sprite was given or when it has been destroyed since, so callers must check.
    return markSprite.Get();
  }

 private:
  std::uint32_t headIndex = 0;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> markSprite;
};
