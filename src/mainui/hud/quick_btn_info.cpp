/*
 * Turns a press of the bound button into an event that carries the button's kind, and switches two
 * marks together.
 */
#include "mainui/hud/quick_btn_info.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void QuickBtnInfo::Init() {
  if (engine::UIButton* b = button.Get()) {
    // The handler keeps this, so the object must stay at its address while the button can fire.
    UILogicToolMgr::Instance().SetButtonEvent(b, [this] { onBtnClickedAction.Invoke(eQMBT); });
  }
}

void QuickBtnInfo::SetRedPoint(bool _isRedpoint) {
  if (engine::UISprite* s = redSprite.Get()) s->gameObject()->SetActive(_isRedpoint);
  if (engine::UISprite* s = noSprite.Get()) s->gameObject()->SetActive(_isRedpoint);
}
