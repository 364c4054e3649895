/*
 * Wires a button so that a click passes the widget's index to the selectHeadImageIndex hook.
 */
#include "ui/widgets/head_button_widget.h"

#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"

HeadButtonWidget::HeadButtonWidget(std::uint32_t _headIndex, engine::UIButton* _uiButton, engine::UISprite* _markSprite)
    : headIndex(_headIndex), uiButton(_uiButton), markSprite(_markSprite) {
  if (_uiButton != nullptr) {
    // The index is captured by value and the hook is read at click time, so the handler never uses
    // the widget itself.
    UILogicToolMgr::Instance().SetButtonEvent(_uiButton, [n = _headIndex] {
      if (const auto& select = UIWidgetHooks::Instance().selectHeadImageIndex) select(n);
    });
  }
  HOTFIX_CTOR(HeadButtonWidget, ctor, _headIndex, _uiButton, _markSprite);
}
