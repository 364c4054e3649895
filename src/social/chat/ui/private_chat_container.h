#pragma once
// The whisper panel's side area, where the player picks the partner: recent contacts (the chat
// manager's) on one tab, friends (the friend manager's) on the other. The tick of a row is the
// selection; every refresh of a list clears its ticks. The shown list stays subscribed to its
// manager until the next tab switch. Built once with the whisper panel; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/chat.pb.h"
#include "proto/friend.pb.h"
#include "social/chat/ui/chat_ui_types.h"
#include "ui/widgets/i_private_chat_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_table_template.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PrivateChatContainer;

// Rows are named so that the table's name order puts larger ids first, for every id.
std::string PrivateChatRowName(std::uint64_t _playerId);

class PrivateChatLeastItem : public ITableItemValue {
 public:
  explicit PrivateChatLeastItem(std::function<void(PrivateChatLeastItem*)> _onCheckItemAction);
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override {}
  void Refresh(const pb::MsgTalkPlayerInfo& _info);
  void SetCheck(bool _check);
  bool IsCheck() const;
  std::uint64_t GetUserId() const { return talkPlayerInfo.playerid(); }

 private:
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::GameObject> checkSprite;
  pb::MsgTalkPlayerInfo talkPlayerInfo;
  std::function<void(PrivateChatLeastItem*)> onCheckItemAction;
};

class PrivateChatFriendItem : public ITableItemValue {
 public:
  explicit PrivateChatFriendItem(std::function<void(PrivateChatFriendItem*)> _onCheckItemAction);
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override {}
  void Refresh(const pb::MsgFriendInfo& _info);
  bool IsCheck() const;
  void UnCheck();
  void SetCheck(bool _check);

 private:
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::ObjectRef<engine::GameObject> checkSprite;
  pb::MsgFriendInfo friendInfo;
  std::function<void(PrivateChatFriendItem*)> onCheckItemAction;
};

class PrivateChatLeastModule : public IPrivateChatModule {
 public:
  using Table = UITableTemplate<std::uint64_t, PrivateChatLeastItem>;
  PrivateChatLeastModule(engine::GameObject* _parentGO, std::function<void()> _onPartnerChanged);
  ~PrivateChatLeastModule() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;
  // The manager's list changed (the contacts answer every opening asks for, a new partner): the
  // partner ticked stays ticked while listed, so the answer does not undo a whisper button's pick.
  void OnPlayerLeastUserAction();
  std::uint64_t GetCheckUserId() const;
  // Ticks the rows of that player only; no redraw of the whisper panel.
  void CheckUserId(std::uint64_t _playerId);
  Table* GetTable() const { return chatItemTable.get(); }

 private:
  void onCheckItemAction(PrivateChatLeastItem* _item);
  void unsubscribe();
  std::unique_ptr<Table> chatItemTable;
  std::function<void()> onPartnerChanged;
  Subscriptions subscriptions;
};

class PrivateChatFriendModule : public IPrivateChatModule {
 public:
  using Table = UITableTemplate<std::uint64_t, PrivateChatFriendItem>;
  PrivateChatFriendModule(engine::GameObject* _parentGO, std::function<void()> _onPartnerChanged);
  ~PrivateChatFriendModule() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;
  void OnFriendUpdateAction() { Refresh(); }
  std::uint64_t GetCheckUserId() const;
  Table* GetTable() const { return chatItemTable.get(); }

 private:
  void onCheckItemAction(PrivateChatFriendItem* _item);
  void unsubscribe();
  std::unique_ptr<Table> chatItemTable;
  std::function<void()> onPartnerChanged;
  Subscriptions subscriptions;
};

class PrivateChatTabWidget {
 public:
  PrivateChatTabWidget(engine::GameObject* _parentGO, ePrivateChatUITabType _tab, std::function<void(ePrivateChatUITabType)> _onTabAction);
  void SetSelected(bool _selected);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
  std::function<void(ePrivateChatUITabType)> onTabAction;
};

class PrivateChatTabContainer {
 public:
  PrivateChatTabContainer(engine::GameObject* _parentGO, PrivateChatContainer* _privateChatContainer);
  void ShowTabInfo(ePrivateChatUITabType _tab);
  ePrivateChatUITabType GetChatTabType() const { return eTabType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  PrivateChatContainer* privateChatContainer;
  std::map<ePrivateChatUITabType, std::unique_ptr<PrivateChatTabWidget>> chatTabDict;
  ePrivateChatUITabType eTabType = ePrivateChatUITabType::ePCUITT_Least;
};

class PrivateChatContainer {
 public:
  // _onPartnerChanged redraws the whisper panel, which reads the partner through GetUserId.
  PrivateChatContainer(engine::GameObject* _parentGO, std::function<void()> _onPartnerChanged);

  template <class T>
  T* GetPrivateChatModule() const {
    for (const auto& module : privateChatModuleDict) {
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void ShowPrivateChatModule() {
    for (const auto& module : privateChatModuleDict) module->SetVisible(false);
    if (T* chosen = GetPrivateChatModule<T>()) chosen->SetVisible(true);
    if (onPartnerChanged) onPartnerChanged();
  }
  // Showing opens on the recent contacts.
  void SetVisible(bool _visible);
  std::uint64_t GetUserId() const;
  PrivateChatTabContainer* GetTabContainer() const { return tabContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void()> onPartnerChanged;
  std::unique_ptr<PrivateChatTabContainer> tabContainer;
  // The recent contacts, then the friends.
  std::vector<std::unique_ptr<IPrivateChatModule>> privateChatModuleDict;
};
