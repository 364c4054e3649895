#pragma once
// The main scene's small chat panel: the two newest lines among the public channels, the whisper
// conversations and the broadcasts, each with its channel's marker; a button opens the chat
// window, another slides the panel out and back. It keeps no chat of its own: each refresh reads
// the chat and broadcast managers afresh. Subscribed from Init to Release; main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/broadcast.pb.h"
#include "proto/chat.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class TweenPosition;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class ChatMiniItem {
 public:
  explicit ChatMiniItem(engine::GameObject* _parentGO);
  // With _markup the label reads markup codes, so both texts come escaped where players wrote
  // them (a pet line's text carries the message table's colour codes).
  void RefreshUI(const std::string& _name, const std::string& _text, pb::eChatChannalType _channel, bool _markup = false);
  void SetVisible(bool _visible);
  void SetPositionY(std::int32_t _y);
  std::int32_t GetChatLabelHeight() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> chatLabel;
  std::map<pb::eChatChannalType, engine::ObjectRef<engine::GameObject>> chatTypeLabelDict;
};

// One candidate of a refresh: a chat line or a broadcast.
struct ChatMiniItemInfo {
  ChatMiniItemInfo(std::uint64_t _time, const pb::MsgTalkContent* _talkContent) : time(_time), talkContent(_talkContent) {}
  ChatMiniItemInfo(std::uint64_t _time, const pb::MsgBrocastInfo* _brocastInfo) : time(_time), brocastInfo(_brocastInfo) {}
  std::uint64_t time = 0;
  const pb::MsgTalkContent* talkContent = nullptr;
  const pb::MsgBrocastInfo* brocastInfo = nullptr;
};

class ChatMiniUI : public TBaseUI<ChatMiniUI> {
 public:
  static constexpr std::int32_t kFirstSlotY = 149;

  ChatMiniUI();
  ~ChatMiniUI() override;

  void Init() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void Release() override;

  // The y of the slot below one whose label is that high.
  static std::int32_t NextSlotY(std::int32_t _y, std::int32_t _labelHeight);
  bool IsShowed() const { return isShowed; }
  ChatMiniItem* GetItem(std::size_t _index) const { return _index < chatMiniItemList.size() ? chatMiniItemList[_index].get() : nullptr; }

 private:
  void onTalkMsgSyncAction(const std::vector<pb::eChatChannalType>&) { updateInfo(); }
  void OnBrocastInfoUpdateAction() { updateInfo(); }
  void updateInfo();
  void onHitShowClicked();
  void unsubscribe();

  engine::ObjectRef<engine::UIButton> hitShowButton;
  engine::ObjectRef<engine::UISprite> hitshowSprite;
  engine::ObjectRef<engine::UIButton> openChatButton;
  std::vector<std::unique_ptr<ChatMiniItem>> chatMiniItemList;
  engine::ObjectRef<engine::TweenPosition> tweenPosition;
  bool isShowed = false;
  Subscriptions subscriptions;
};
