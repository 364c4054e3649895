#pragma once
// The whisper conversation with the interaction's friend, over the chat manager's lines: it
// follows whisper events between its owner's open and close, and only the friend's. The friend
// id and the rows survive a close. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "social/friend/ui/interaction/friend_interact_panels.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_table_template.h"

namespace pb {
class MsgTalkContent;
}

class InteractChatTabItem : public ITableItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const pb::MsgTalkContent& _content);

 private:
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> chatLabel;
};

// The system information list: rows are filled as the whisper panel fills its own, but no
// source of system lines exists yet, so it stays empty.
class InteractSystemInfoContainer : public InteractPanelBase {
 public:
  using Table = UITableTemplate<std::string, InteractChatTabItem>;
  explicit InteractSystemInfoContainer(engine::GameObject* _root);
  void refresh();
  void OnPreOpen() {}
  void onPreClose() {}
  Table* GetTable() const { return table.get(); }

 private:
  std::unique_ptr<Table> table;
};

class InteractChatInfoContainer : public InteractPanelBase {
 public:
  using Table = UITableTemplate<std::string, InteractChatTabItem>;

  explicit InteractChatInfoContainer(engine::GameObject* _root);
  ~InteractChatInfoContainer();
  void Refresh(std::uint64_t _userId);
  void OnPreOpen();
  void OnPreClose();
  std::uint64_t GetUserId() const { return userId; }
  Table* GetTable() const { return table.get(); }

 private:
  void OnTalkWisperAction(std::uint64_t _userId);
  void OnChat();

  std::unique_ptr<Table> table;
  std::uint64_t userId = 0;
  Subscriptions subscriptions;
};
