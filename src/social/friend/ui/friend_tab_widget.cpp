/*
 * Switches a tab button between its two looks and reports clicks. A click changes nothing here by
 * itself: it goes to the callback, and the owner answers with SetSelected.
 */
#include "social/friend/ui/friend_tab_widget.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

FriendTabWidget::FriendTabWidget(engine::GameObject* _parentGO, eFriendTabType _tabType, std::function<void(eFriendTabType)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  nameNoSelectedLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameNoSelectedLabel");
  selectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectedSprite");
  noSelectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NoSelectedSprite");
  redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onTabAction) onTabAction(tabType);
  });
}

void FriendTabWidget::SetSelected(bool _value) {
  // Label and sprite form two opposite pairs, so one call always sets both looks and no earlier
  // state matters.
  widget_tools::SetActive(nameLabel, _value);
  widget_tools::SetActive(selectedSprite, _value);
  widget_tools::SetActive(nameNoSelectedLabel, !_value);
  widget_tools::SetActive(noSelectedSprite, !_value);
}

void FriendTabWidget::SetRedSprite(bool _val) { widget_tools::SetActive(redPointSprite, _val); }

// Reads the sprite itself instead of a separate flag, so the answer cannot drift from the control.
// A button without the sprite reports false, even after SetRedSprite(true).
bool FriendTabWidget::IsRedSpriteShown() const {
  const engine::UISprite* red = redPointSprite.Get();
  return red != nullptr && red->gameObject()->activeSelf();
}
