#pragma once
// The chat window's parts below the channel panels: one tab button, the row of five tabs, a
// panel's input with its send button, and a panel's scrolling line list. Built once with the
// window; main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_bar.h"
#include "social/chat/ui/chat_ui_types.h"
#include "ui/widgets/ui_table_template.h"

namespace engine {
class UIInput;
class UILabel;
class UISprite;
}  // namespace engine

class ChatTabWidget {
 public:
  ChatTabWidget(engine::GameObject* _parentGO, eChatUITabType _tabType, std::function<void(eChatUITabType)> _onTabAction);
  void SetSelected(bool _selected);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eChatUITabType tabType;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
  std::function<void(eChatUITabType)> onTabAction;
};

class ChatTabContianer {
 public:
  // _showModule shows the tab's panel on the window.
  ChatTabContianer(engine::GameObject* _parentGO, std::function<void(eChatUITabType)> _showModule);
  void ShowTabInfo(eChatUITabType _eTabType);
  eChatUITabType GetChatTabType() const { return eTabType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<eChatUITabType, std::unique_ptr<ChatTabWidget>> chatTabDict;
  eChatUITabType eTabType = eChatUITabType::eCUITT_CrossServer;
  std::function<void(eChatUITabType)> showModule;
};

class ChatSendContainer {
 public:
  ChatSendContainer(engine::GameObject* _parentGO, std::int32_t _chatChannelType, std::function<void(engine::UIInput*)> _onSendButtonAction);
  void Clear();
  engine::UIInput* GetInput() const { return chatInput.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::int32_t chatChannelType;
  engine::ObjectRef<engine::UIInput> chatInput;
  std::function<void(engine::UIInput*)> onSendButtonAction;
};

// A panel's line list: the table "Table" and the row template "ChatWidget" under the panel's
// "ScrollView", with the panel's vertical "ScrollBar" beside it.
template <class TItem>
class ChatItemContainer {
 public:
  using Table = UITableTemplate<std::string, TItem>;

  explicit ChatItemContainer(engine::GameObject* _scrollViewGO);
  Table* GetChatTable() const { return chatTable.get(); }
  engine::UIScrollBar* GetScrollBar() const { return scrollBar.Get(); }
  // Lays the rows out now; a short list at the top or a list at its end then goes to the end.
  void Refresh();
  // One frame later, once the rows are laid out.
  void ScrollToEnd();

 private:
  engine::ObjectRef<engine::GameObject> scrollViewGO;
  engine::ObjectRef<engine::UIScrollBar> scrollBar;
  std::unique_ptr<Table> chatTable;
};

namespace chat_ui_detail {
// Where the list's panel springs to show its end, for content of that height.
float EndPositionY(float contentHeight);
engine::UIScrollBar* FindScrollBar(engine::GameObject* _scrollViewGO);
void ScrollToEnd(engine::GameObject* _scrollViewGO);
}  // namespace chat_ui_detail

template <class TItem>
ChatItemContainer<TItem>::ChatItemContainer(engine::GameObject* _scrollViewGO) : scrollViewGO(_scrollViewGO) {
  engine::Transform* table = _scrollViewGO->transform()->Find("Table");
  engine::Transform* row = _scrollViewGO->transform()->Find("ChatWidget");
  chatTable = std::make_unique<Table>(table != nullptr ? table->gameObject()->template GetComponent<engine::UITable>() : nullptr,
                                      row != nullptr ? row->gameObject() : nullptr);
  scrollBar = chat_ui_detail::FindScrollBar(_scrollViewGO);
}

template <class TItem>
void ChatItemContainer<TItem>::Refresh() {
  if (engine::UITable* table = chatTable->GetUITable()) table->Reposition();
  const engine::UIScrollBar* bar = scrollBar.Get();
  const float value = bar != nullptr ? bar->value() : 0.0f;
  if ((chatTable->GetAllGridItem().Count() <= 5 && value <= 0.0f) || value >= 1.0f) ScrollToEnd();
}

template <class TItem>
void ChatItemContainer<TItem>::ScrollToEnd() {
  chat_ui_detail::ScrollToEnd(scrollViewGO.Get());
}
