#pragma once
// The chat window's channel panels. The common panel shows the manager's lines of its channel;
// the world, own-server, guild, whisper and area panels send after their own checks and the
// base's common ones; the system panel lists the broadcasts. Each panel is built once by its
// owner on a root with the template's children; main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/loop/subscriptions.h"
#include "core/services/time_mgr.h"
#include "engine/core/object.h"
#include "proto/chat.pb.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/chat/ui/chat_item_widgets.h"
#include "social/chat/ui/chat_ui_parts.h"
#include "ui/common/i_chat_ui_module.h"

namespace engine {
class UIButton;
class UIInput;
class UILabel;
}  // namespace engine

class PrivateChatContainer;

class ChatCommonUIModule : public IChatUIModule {
 public:
  ChatCommonUIModule(engine::GameObject* _parentGO, pb::eChatChannalType _chatChannelType);
  ~ChatCommonUIModule() override;

  void OnPreOpen() override;
  void Refresh() override;
  void OnAfterOpen() override;
  void RemoveMsgId(const std::string& _chatId);

  pb::eChatChannalType GetChannelType() const { return chatChannelType; }
  ChatItemContainer<ChatCommonItemWidget>* GetItemContainer() const { return chatItemContianer.get(); }

 protected:
  // Shows the list: stale rows go, each line takes or makes the row of its id.
  void RefreshList(const ChatMgr::TalkList& _list);
  // The typed text with any surrounding line breaks a single-line input may have kept.
  static std::string InputText(const engine::UIInput* _input);

  pb::eChatChannalType chatChannelType;
  std::unique_ptr<ChatItemContainer<ChatCommonItemWidget>> chatItemContianer;
};

class ChatWorldUIModule : public ChatCommonUIModule, public ITimeModule {
 public:
  explicit ChatWorldUIModule(engine::GameObject* _parentGO);
  ~ChatWorldUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;
  // The counters: free lines left or the diamond price, then the countdown.
  void OnTalkInfoAction();
  ChatSendContainer* GetSendContainer() const { return chatSendContainer.get(); }

 private:
  void onSendButtonClicked(engine::UIInput* _input);
  float getNeedWaitingSeconds();
  void unsubscribe();

  std::unique_ptr<ChatSendContainer> chatSendContainer;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
  engine::ObjectRef<engine::UILabel> leftSecondLabel;
  engine::ObjectRef<engine::UILabel> freeNumberLabel;
  engine::ObjectRef<engine::UIButton> limitButton;
  engine::ObjectRef<engine::UIButton> sendButton;
  engine::ObjectRef<engine::GameObject> numberContainerWidget;
  engine::ObjectRef<engine::GameObject> diamondContainerWidget;
  float lastTime = -10.0f;
  float needWaitingSeconds = 0.0f;
  Subscriptions subscriptions;
};

class ChatServerUIModule : public ChatCommonUIModule {
 public:
  explicit ChatServerUIModule(engine::GameObject* _parentGO);
  void OnPreClose() override;
  ChatSendContainer* GetSendContainer() const { return chatSendContainer.get(); }

 private:
  void onSendButtonClicked(engine::UIInput* _input);
  std::unique_ptr<ChatSendContainer> chatSendContainer;
};

class ChatConsortiaUIModule : public ChatCommonUIModule {
 public:
  explicit ChatConsortiaUIModule(engine::GameObject* _parentGO);
  void OnPreClose() override;
  ChatSendContainer* GetSendContainer() const { return chatSendContainer.get(); }

 private:
  void onSendButtonClicked(engine::UIInput* _input);
  std::unique_ptr<ChatSendContainer> chatSendContainer;
};

class ChatWhipserUIModule : public ChatCommonUIModule {
 public:
  explicit ChatWhipserUIModule(engine::GameObject* _parentGO);
  ~ChatWhipserUIModule() override;

  void OnPreOpen() override;
  void Refresh() override;
  // The selected partner while the panel shows, else 0.
  std::uint64_t GetCurrentWisperUserId() const;
  // Shows the recent contacts with the player ticked, then redraws.
  void ChatWithPlayer(std::uint64_t _playerId);
  PrivateChatContainer* GetPrivateChatContainer() const { return privateChatContainer.get(); }
  ChatSendContainer* GetSendContainer() const { return chatSendContainer.get(); }

 private:
  void onSendButtonClicked(engine::UIInput* _input);
  std::uint64_t selectedUserId() const;

  std::unique_ptr<ChatSendContainer> chatSendContainer;
  std::unique_ptr<PrivateChatContainer> privateChatContainer;
};

// The arena's panel: placed by whoever hosts it, on a root with the sending panels' children.
class ChatAreaUIModule : public ChatCommonUIModule {
 public:
  explicit ChatAreaUIModule(engine::GameObject* _parentGO);
  ChatSendContainer* GetSendContainer() const { return chatSendContainer.get(); }

 private:
  void onSendButtonClicked(engine::UIInput* _input);
  std::unique_ptr<ChatSendContainer> chatSendContainer;
};

class ChatSystemUIModule : public IChatUIModule {
 public:
  using Table = UITableTemplate<std::string, ChatSystemItemWidget>;

  explicit ChatSystemUIModule(engine::GameObject* _parentGO);
  ~ChatSystemUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;
  Table* GetTable() const { return systemWidgetTable.get(); }

 private:
  void OnBrocastInfoUpdateAction() { Refresh(); }
  void unsubscribe();

  std::unique_ptr<Table> systemWidgetTable;
  Subscriptions subscriptions;
};
