#pragma once
// The full-screen chat window: five tabs, each showing one channel panel (world, own server,
// guild, whispers, system notices). While open it follows the chat manager's pushes; each opening
// asks for the recent contacts. Other screens open it on a whisper with a given player. The
// panels are built once with the window and live as long as it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/loop/subscriptions.h"
#include "engine/core/math.h"
#include "proto/chat.pb.h"
#include "social/chat/chat_tool.h"
#include "social/chat/ui/chat_ui_parts.h"
#include "social/chat/ui/chat_ui_types.h"
#include "ui/base_ui.h"
#include "ui/common/i_chat_ui_module.h"

namespace pb {
class MsgFriendInfo;
class MsgProxyPlayerInfoRes;
}  // namespace pb

class ChatUI : public TBaseUI<ChatUI> {
 public:
  static constexpr std::size_t kLineTextBytes = ChatTool::kLineTextBytes;

  ChatUI();
  ~ChatUI() override;

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void OnAfterOpen() override;

  // Opens the window on that tab, now and at later plain openings.
  void Show(eChatUITabType _tabType);
  // Makes the player a recent contact and opens the window on the whisper with him.
  void ChatWithPlayer(const pb::MsgFriendInfo& _friendInfo);
  void ChatWithPlayer(const pb::MsgProxyPlayerInfoRes& _playerInfo);

  eChatUITabType GetCurChatType() const;
  static pb::eChatChannalType GetChatChannelType(eChatUITabType _tabType);

  template <class T>
  T* GetChatModule() const {
    for (const auto& module : chatUIModuleDict) {
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void ShowChatModule() {
    for (const auto& module : chatUIModuleDict) module->SetVisible(false);
    if (T* chosen = GetChatModule<T>()) chosen->SetVisible(true);
  }
  // The horizontal pixel offset of the window's anchor (the engine has no anchor component).
  engine::Vector2 GetAnchorOffset() const { return uiAnchor; }

 private:
  void showTabModule(eChatUITabType _tabType);
  void openOnWhisper(std::uint64_t _playerId);
  void OnTalkMsgSyncAction(const std::vector<pb::eChatChannalType>& _channels);
  void OnTalkWisperAction(std::uint64_t _playerId);
  void OnTalkMsgDeleteAction(const std::string& _chatId);
  void OnTalkErrorAction(std::uint32_t _code);
  void unsubscribe();

  std::unique_ptr<ChatTabContianer> chatTabContainer;
  engine::Vector2 uiAnchor;
  // One panel per class, in the order world, own server, whisper, system, guild.
  std::vector<std::unique_ptr<IChatUIModule>> chatUIModuleDict;
  eChatUITabType curTabType = eChatUITabType::eCUITT_CrossServer;
  // A whisper opened by ChatWithPlayer, selected once the window shows its tab.
  std::uint64_t pendingWhisper = 0;
  Subscriptions subscriptions;
};
