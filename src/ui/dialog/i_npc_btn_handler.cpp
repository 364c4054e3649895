/*
 * Ties a talk button to its handler object: the constructor shows the button and puts its own
 * click handler in place of earlier ones, and the destructor takes that handler off again by its
 * token.
 */
#include "ui/dialog/i_npc_btn_handler.h"

#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_framework_hooks.h"

INpcBtnHandler::INpcBtnHandler(NpcObject* _npcObject, engine::UIButton* _uiButton, std::function<void()> _onFinishedAction)
    : npcObject(_npcObject), onFinishedAction(std::move(_onFinishedAction)), uiButton(_uiButton) {
  if (_uiButton == nullptr) return;
  uiBtnLabel = EngineExtends::GetChildControl<engine::UILabel>(_uiButton->gameObject(), "Label");
  _uiButton->gameObject()->SetActive(true);
  _uiButton->onClick.Clear();
  // Through the virtual call, so the most derived handler answers the click.
  clickToken = _uiButton->onClick.Add([this] { OnButtonClicked(); });
}

INpcBtnHandler::~INpcBtnHandler() {
  // The click handler captures this, so it must leave the button before the object is gone.
  if (engine::UIButton* button = uiButton.Get()) button->onClick.Remove(clickToken);
}

void INpcBtnHandler::OnButtonClicked() {
  const auto& hooks = UIFrameworkHooks::Instance();
  if (hooks.playSFX) hooks.playSFX("SFX_SELECT");
}

void INpcBtnHandler::SetVisible(bool _value) {
  if (engine::UIButton* button = uiButton.Get()) button->gameObject()->SetActive(_value);
  // Runs on showing even when there is no button.
  if (_value) onPreOpen();
}
