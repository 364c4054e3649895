/*
 * Shows the whispers with one friend as table rows and opens the private chat with that friend. A
 * whisper event reaches OnTalkWisperAction, which passes it to Refresh if it concerns the shown
 * friend; Refresh then matches the rows to the chat manager's lines by chat id. Events arrive only
 * between OnPreOpen and OnPreClose. The system list builds the same kind of table with the same
 * row type.
 */
#include "social/friend/ui/interaction/interact_chat_info_container.h"

#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "proto/chat.pb.h"
#include "proto/proxy_player.pb.h"
#include "social/chat/chat_tool.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/friend/manager/friend_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/ui/proxy_player_screen_hooks.h"

void InteractChatTabItem::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  chatLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ChatLabel");
}

void InteractChatTabItem::Refresh(const pb::MsgTalkContent& _content) {
  widget_tools::SetText(nameLabel, ChatTool::GetSenderName(_content, false));
  const ChatTool::LineLabel line = ChatTool::GetLineLabel(_content);
  // Set before the text and in both directions, so a row that is refreshed again does not keep the
  // markup setting of its earlier content.
  if (engine::UILabel* label = chatLabel.Get()) label->supportEncoding = line.markup;
  widget_tools::SetText(chatLabel, line.text);
}

InteractSystemInfoContainer::InteractSystemInfoContainer(engine::GameObject* _root) : InteractPanelBase(_root) {
  // Without a root no table is made, and GetTable returns null.
  if (_root == nullptr) return;
  table = std::make_unique<Table>(EngineExtends::GetChildControl<engine::UITable>(_root, "ScrollView/Table"),
                                  EngineExtends::FindChildWithPath(_root, "ScrollView/ContentWidget", false));
}

// No system lines reach this client, and an empty list leaves the rows as they are.
void InteractSystemInfoContainer::refresh() {}

InteractChatInfoContainer::InteractChatInfoContainer(engine::GameObject* _root) : InteractPanelBase(_root) {
  if (_root == nullptr) return;
  table = std::make_unique<Table>(EngineExtends::GetChildControl<engine::UITable>(_root, "ScrollView/Table"),
                                  EngineExtends::FindChildWithPath(_root, "ScrollView/ContentWidget", false));
  UILogicToolMgr::Instance().SetButtonEvent(_root, "ChatButton", [this] { OnChat(); });
}

// Covers a panel destroyed while still open: the chat event would otherwise keep calling a dead
// object.
InteractChatInfoContainer::~InteractChatInfoContainer() { OnPreClose(); }

void InteractChatInfoContainer::OnPreOpen() {
  // A second open without a close in between must not subscribe again, or each whisper would
  // refresh the rows twice.
  if (subscriptions.Empty()) subscriptions.Add(&ChatMgr::OnTalkWisperAction, this, &InteractChatInfoContainer::OnTalkWisperAction);
}

void InteractChatInfoContainer::OnPreClose() { subscriptions.Clear(); }

void InteractChatInfoContainer::OnTalkWisperAction(std::uint64_t _userId) {
  // With friend 7 shown, a whisper event for 9 is ignored; its lines stay with the chat manager
  // and are read when Refresh is called for 9.
  if (_userId == userId) Refresh(_userId);
}

void InteractChatInfoContainer::Refresh(std::uint64_t _userId) {
  // Stored ahead of the early return below, so the chat button and later events follow the new
  // friend even when no line has been exchanged yet.
  userId = _userId;
  const ChatMgr::TalkList& lines = ChatMgr::Instance().GetWisperTalkContent(_userId);
  if (lines.empty() || !table) return;
  std::vector<std::string> ids;
  ids.reserve(lines.size());
  for (const auto& line : lines) {
    if (line) ids.push_back(line->chatid());
  }
  // Rows are matched by chat id rather than rebuilt. With rows a, b, c and lines b, c, d, row a
  // goes, b and c are refreshed in place and d is added.
  table->DeleteNoInList(ids);
  for (const auto& line : lines) {
    if (!line) continue;
    InteractChatTabItem* row = table->GetValue(line->chatid());
    if (row == nullptr) row = table->Add(line->chatid(), std::make_unique<InteractChatTabItem>());
    if (row != nullptr) row->Refresh(*line);
  }
  // The layout is redone once, after all rows are added and filled, and the scroll comes last
  // because it depends on the final positions.
  table->RePositionNow();
  table->ScrollToPos({102.0f, 246.0f, 0.0f}, {0.0f, 0.0f});
}

// The chat window on its whisper tab with the friend, through the private-chat seam.
void InteractChatInfoContainer::OnChat() {
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // The hook may be unset, and calling it then would throw, so the button only logs.
  if (!hooks.chatWithPlayer) {
    ELOG_INFO("friends: no private chat in this client");
    return;
  }
  pb::MsgProxyPlayerInfoRes player;
  player.set_reqtype(pb::Normal);
  player.set_playerid(userId);
  // The friend's details are filled in only when the friend list exists and holds this id;
  // otherwise the chat opens with just the request type and the player id.
  if (const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend)) {
    if (const pb::MsgFriendInfo* f = friends->Find(userId)) {
      player.set_name(f->name());
      player.set_lv(f->lv());
      player.set_headimage(f->headimage());
      player.set_isonline(f->isonline());
      player.set_offlinetime(f->offlinetime());
      player.set_viptype(f->viptype());
    }
  }
  hooks.chatWithPlayer(player);
}
