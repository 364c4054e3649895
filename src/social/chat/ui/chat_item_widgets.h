#pragma once
// The rows of the chat lists. ChatCommonItemWidget draws one line as a bubble with the sender's
// head, level, name and time, mirrored to the right for the local player's own lines; its head
// asks for the sender's information, its text opens the pet of a pet line. ChatSystemItemWidget
// draws one broadcast; ChatContentItem shows only a line's text. Player texts go to labels with
// markup off. Rows are owned by their list's table template; main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "proto/chat.pb.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class ChatCommonItemWidget : public ITableItemValue {
 public:
  static constexpr std::int32_t kMinBubbleHeight = 100;
  // The bubble around a text label of that height.
  static std::int32_t BubbleHeight(std::int32_t labelHeight) { return labelHeight <= 70 ? kMinBubbleHeight : labelHeight + 30; }

  void Init(engine::GameObject* _parentGO) override;
  // True when the row was drawn anew (its size may have changed).
  bool Refresh(std::shared_ptr<const pb::MsgTalkContent> _content);
  const pb::MsgTalkContent* GetContent() const { return msgContent.get(); }

 private:
  void onHeadClicked();
  void setContent();

  std::shared_ptr<const pb::MsgTalkContent> msgContent;
  engine::ObjectRef<engine::UIButton> headButton;
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UIButton> contentButton;
};

class ChatSystemItemWidget : public ITableItemValue {
 public:
  // Newer stamps give smaller names, so the name order is newest first.
  static std::string RowName(std::uint32_t _timeStamp);

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const std::string& _text, std::uint32_t _timeStamp, bool _isSystem);

 private:
  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::GameObject> systemTypeWidget;
  engine::ObjectRef<engine::GameObject> personalTypeWidget;
};

class ChatContentItem : public ITableItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const pb::MsgTalkContent& _content);

 private:
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::ObjectRef<engine::UILabel> chatLabel;
  std::unique_ptr<pb::MsgTalkContent> talkContent;
};
