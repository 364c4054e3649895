/*
 * Wires the chat window's tab buttons, send inputs and list scrolling to the objects under their
 * roots. A tab press goes from ChatTabWidget to ChatTabContianer::ShowTabInfo, which moves the
 * highlight and then asks the window to show the panel. A send press hands the input to the owning
 * panel, which decides whether to send and when to clear it. Button handlers capture the part
 * itself, so a part must stay at its address while its buttons can be pressed.
 */
#include "social/chat/ui/chat_ui_parts.h"

#include <algorithm>

#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

ChatTabWidget::ChatTabWidget(engine::GameObject* _parentGO, eChatUITabType _tabType, std::function<void(eChatUITabType)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  nameNoSelectedLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameNoSelectedLabel");
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite", false);
  noSelectedSprite = EngineExtends::FindChildWithPath(_parentGO, "NoSelectedSprite", false);
  if (auto* button = _parentGO->GetComponent<engine::UIButton>()) {
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] {
      if (onTabAction) onTabAction(tabType);
    });
  }
}

// Each state has its own label and sprite, so both pairs are switched together and only one is
// visible.
void ChatTabWidget::SetSelected(bool _selected) {
  widget_tools::SetActive(nameLabel, _selected);
  widget_tools::SetActive(selectedSprite, _selected);
  widget_tools::SetActive(nameNoSelectedLabel, !_selected);
  widget_tools::SetActive(noSelectedSprite, !_selected);
}

ChatTabContianer::ChatTabContianer(engine::GameObject* _parentGO, std::function<void(eChatUITabType)> _showModule)
    : parentGO(_parentGO), showModule(std::move(_showModule)) {
  // The number in the button's name is also the tab's enum value, so "TabButton3" opens the tab
  // with value 3. A missing button is skipped; its tab can still be shown through ShowTabInfo.
  for (std::int32_t i = 1; i <= 5; ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, StringFormat("TabButton{0}", i), false);
    if (go == nullptr) continue;
    const auto tab = static_cast<eChatUITabType>(i);
    chatTabDict.emplace(tab, std::make_unique<ChatTabWidget>(go, tab, [this](eChatUITabType t) { ShowTabInfo(t); }));
  }
}

void ChatTabContianer::ShowTabInfo(eChatUITabType _eTabType) {
  // Values outside the tab range are ignored and leave the current tab as it is.
  if (_eTabType < eChatUITabType::eCUITT_CrossServer || _eTabType > eChatUITabType::eCUITT_System) return;
  for (const auto& [tab, widget] : chatTabDict) widget->SetSelected(false);
  // Stored before showModule runs, so a callback that asks for the current tab gets the new one.
  eTabType = _eTabType;
  if (auto it = chatTabDict.find(_eTabType); it != chatTabDict.end()) it->second->SetSelected(true);
  if (showModule) showModule(_eTabType);
}

ChatSendContainer::ChatSendContainer(engine::GameObject* _parentGO, std::int32_t _chatChannelType,
                                     std::function<void(engine::UIInput*)> _onSendButtonAction)
    : parentGO(_parentGO), chatChannelType(_chatChannelType), onSendButtonAction(std::move(_onSendButtonAction)) {
  chatInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "TalkInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "EmojiButton", [] {});
  tools.SetButtonEvent(_parentGO, "SendButton", [this] {
    // The input is looked up at the press and may be null if it was not found or has been
    // destroyed; the callback has to allow for that.
    if (onSendButtonAction) onSendButtonAction(chatInput.Get());
  });
}

void ChatSendContainer::Clear() {
  if (engine::UIInput* input = chatInput.Get()) input->SetValue("");
}

namespace chat_ui_detail {

// Content 1000 high gives 229. Content 700 high would give -71 and is held at 31, the lowest
// result, which applies up to a height of 802.
float EndPositionY(float contentHeight) { return std::max(contentHeight - 771.0f, 31.0f); }

// The bar is a sibling of the scroll view, so the search starts at the parent. Null is a valid
// result: the list then treats the bar's value as 0.
engine::UIScrollBar* FindScrollBar(engine::GameObject* _scrollViewGO) {
  engine::GameObject* panelRoot = _scrollViewGO != nullptr ? _scrollViewGO->parent() : nullptr;
  return panelRoot != nullptr ? EngineExtends::GetChildControl<engine::UIScrollBar>(panelRoot, "ScrollBar") : nullptr;
}

void ScrollToEnd(engine::GameObject* _scrollViewGO) {
  // The view may be destroyed during the frame's delay, so the action holds a reference it can
  // test instead of a raw pointer.
  engine::ObjectRef<engine::GameObject> view(_scrollViewGO);
  CoDelegator::DelayFrameAction([view] {
    engine::GameObject* go = view.Get();
    if (go == nullptr) return;
    const auto* scroll = go->GetComponent<engine::UIScrollView>();
    if (scroll == nullptr) return;
    engine::SpringPanel::Begin(go, {-45.0f, EndPositionY(scroll->bounds().height), 0.0f}, 100.0f);
  });
}

}  // namespace chat_ui_detail
