/*
 * Fills the rows of the chat lists from talk messages and system texts. Each row looks up its
 * controls once in Init and keeps them as references that can be empty, so a control is tested
 * before it is touched directly. Refresh then draws into the same controls for whatever line it is
 * handed, resetting what an earlier line left there. Whether a label reads markup is decided
 * together with its text, and backgrounds are sized after the text is set, because they follow the
 * label's height.
 */
#include "social/chat/ui/chat_item_widgets.h"

#include <string>

#include "config/tools/time_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/info/pet_info_ui.h"
#include "proto/msg_types.h"
#include "social/chat/chat_tool.h"
#include "social/chat/ui/chat_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// The flag and the text come from one LineLabel and belong together: text prepared for one mode
// would show wrongly in the other, so a reused label gets both each time.
void SetLineText(engine::UILabel* label, const pb::MsgTalkContent& content) {
  if (label == nullptr) return;
  const ChatTool::LineLabel line = ChatTool::GetLineLabel(content);
  label->supportEncoding = line.markup;
  label->SetText(line.text);
}

void Place(engine::Component* c, engine::Vector3 pos) {
  if (c != nullptr) c->transform()->SetLocalPosition(pos);
}

void SetPivot(engine::UIWidget* w, engine::UIPivot pivot) {
  if (w != nullptr) w->pivot = pivot;
}

}  // namespace

// The head's handler is bound once here because it looks up msgContent at the moment of the click,
// so it follows the row to its next line. The text's handler is bound anew for each line in
// setContent.
void ChatCommonItemWidget::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  headButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "HeadButton");
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HeadButton/HeadSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ContentContainer/LvLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ContentContainer/NameLabel");
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ContentContainer/TimeLabel");
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ContentContainer/BgBgSprite");
  contentLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ContentContainer/ChatLabel");
  contentButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "ContentContainer/ChatLabel");
  if (engine::UIButton* head = headButton.Get()) {
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(head, [this] { onHeadClicked(); }, MSG_PROXYPLAYER_INFO_RES,
                                                                      nullptr);
  }
}

void ChatCommonItemWidget::onHeadClicked() {
  if (msgContent == nullptr) {
    // No request is sent for a row without a line, so the tool that wired the button to the reply
    // message is told of the refusal instead.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  const ChatUI* ui = ChatUI::Instance();
  // Without a chat window the request counts as a normal one, not a cross-server one.
  const bool cross = ui != nullptr && ui->GetCurChatType() == eChatUITabType::eCUITT_CrossServer;
  ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(msgContent->srcplayerinfo().playerid(), cross ? pb::CrossServer : pb::Normal);
}

// Sameness is judged by pointer, so an equal copy is drawn again. Null makes the row forget its
// line and returns false, leaving the controls as last drawn; the former line would then be drawn
// afresh.
bool ChatCommonItemWidget::Refresh(std::shared_ptr<const pb::MsgTalkContent> _content) {
  // The manager never changes a kept line: the same record draws the same row.
  if (_content != nullptr && _content == msgContent) return false;
  msgContent = std::move(_content);
  if (msgContent == nullptr) return false;
  const pb::MsgTalkPlayerInfo& src = msgContent->srcplayerinfo();
  const bool own = src.playerid() == PlayerMgr::Instance().GetDBID();
  Place(headButton.Get(), own ? engine::Vector3(413, 70, 0) : engine::Vector3(-308, 70, 0));
  if (engine::UISprite* bg = bgSprite.Get()) bg->transform()->SetLocalScale(own ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
  // The x values below are meant for this pivot, so both must switch together: an own name starts
  // at 132 and grows leftwards, another player's starts at -123 and grows rightwards.
  const engine::UIPivot side = own ? engine::UIPivot::Right : engine::UIPivot::Left;
  SetPivot(lvLabel.Get(), side);
  SetPivot(nameLabel.Get(), side);
  SetPivot(timeLabel.Get(), side);
  Place(lvLabel.Get(), own ? engine::Vector3(232, 94, 0) : engine::Vector3(-235, 94, 0));
  Place(nameLabel.Get(), own ? engine::Vector3(132, 96, 0) : engine::Vector3(-123, 96, 0));
  Place(timeLabel.Get(), own ? engine::Vector3(-153, 91.5f, 0) : engine::Vector3(147, 91.5f, 0));
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), src.headimage());
  widget_tools::SetText(lvLabel, StringFormat("Lv.{0}", src.lv()));
  widget_tools::SetText(nameLabel, PlayerText::ForLabel(src.playername(), PlayerText::kRoleNameBytes));
  widget_tools::SetText(timeLabel, TimeTool::SecondsToTime_HMS(msgContent->time()));
  if (engine::GameObject* go = parentGO.Get()) go->SetName(std::to_string(msgContent->time()));
  setContent();
  return true;
}

// Needs a non-null msgContent, which Refresh has checked. The text goes in before the height is
// read: a label 70 high gets a bubble of 100, one 90 high gets 120.
void ChatCommonItemWidget::setContent() {
  engine::UILabel* label = contentLabel.Get();
  SetLineText(label, *msgContent);
  if (engine::UISprite* bg = bgSprite.Get(); bg != nullptr && label != nullptr) {
    bg->SetDimensions(bg->width(), BubbleHeight(label->height()));
  }
  engine::UIButton* button = contentButton.Get();
  if (button == nullptr) return;
  // Without this the handlers of earlier lines would stay on the reused row, and one click would
  // run them all.
  button->onClick.Clear();
  // The row may be reused for another line: the handler reads the line it was made for.
  std::shared_ptr<const pb::MsgTalkContent> line = msgContent;
  // The captured pointer shares ownership, so the pet data handed to ShowUI exists during the call
  // even if the row has moved on.
  button->onClick.Add([line] {
    if (!line->has_msgpetinfo()) return;
    if (PetInfoUI* pet = PetInfoUI::Instance()) pet->ShowUI(&line->msgpetinfo());
  });
}

// A 32-bit stamp leaves a result between 5705032704 and 9999999999, ten digits in each case, so
// text order equals number order. For example, 1700000000 gives 8299999999 and 1700000001 gives
// 8299999998. The subtraction is done in 64 bits because the constant does not fit in 32.
std::string ChatSystemItemWidget::RowName(std::uint32_t _timeStamp) {
  return std::to_string(static_cast<std::int64_t>(9999999999LL) - static_cast<std::int64_t>(_timeStamp));
}

void ChatSystemItemWidget::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  contentLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ContentContainer/ChatLabel");
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ContentContainer/BgBgSprite");
  systemTypeWidget = EngineExtends::FindChildWithPath(_parentGO, "TypeContainer/SystemContainer", false);
  personalTypeWidget = EngineExtends::FindChildWithPath(_parentGO, "TypeContainer/PersonalContainer", false);
}

void ChatSystemItemWidget::Refresh(const std::string& _text, std::uint32_t _timeStamp, bool _isSystem) {
  engine::UILabel* label = contentLabel.Get();
  if (label != nullptr) {
    label->supportEncoding = false;
    label->SetText(PlayerText::ForLabel(_text, ChatUI::kLineTextBytes));
  }
  // Unlike the bubble of a talk line there is no minimum here: a label 40 high gives a background
  // of 55.
  if (engine::UISprite* bg = bgSprite.Get(); bg != nullptr && label != nullptr) bg->SetDimensions(bg->width(), label->height() + 15);
  // Both markers go off first, since a reused row may still show the other kind.
  widget_tools::SetActive(systemTypeWidget, false);
  widget_tools::SetActive(personalTypeWidget, false);
  widget_tools::SetActive(_isSystem ? systemTypeWidget : personalTypeWidget, true);
  if (engine::GameObject* go = parentGO.Get()) go->SetName(RowName(_timeStamp));
}

void ChatContentItem::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HeadSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TimeLabel");
  chatLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ChatLabel");
}

void ChatContentItem::Clear() {
  ITableItemValue::Clear();
  if (engine::UISprite* head = headSprite.Get()) {
    head->atlasName.clear();
    head->spriteName.clear();
  }
  widget_tools::SetText(nameLabel, "");
  widget_tools::SetText(timeLabel, "");
  widget_tools::SetText(chatLabel, "");
  talkContent.reset();
}

// Clear frees the row's own copy before the new one is made, so the argument must be a message
// held elsewhere. Only the text is filled in; head, name and time stay blank.
void ChatContentItem::Refresh(const pb::MsgTalkContent& _content) {
  Clear();
  talkContent = std::make_unique<pb::MsgTalkContent>(_content);
  SetLineText(chatLabel.Get(), _content);
}
