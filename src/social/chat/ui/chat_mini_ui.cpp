/*
 * Keeps a two-row preview of the latest chat and broadcasts. Both manager events and each opening
 * lead to updateInfo, which gathers a few candidates from every source, sorts them by time, fills
 * the rows and then stacks them by the height of their texts. The rows only draw what they are
 * given; choosing and ordering happen in the panel. The subscriptions hold a pointer to the panel,
 * so they are dropped in Release and again in the destructor.
 */
#include "social/chat/ui/chat_mini_ui.h"

#include <algorithm>

#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "social/chat/chat_tool.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/chat/ui/chat_ui.h"
#include "ui/dialog/brocast_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"

ChatMiniItem::ChatMiniItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  chatLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ChatLabel");
  // The entry for eCCT_None marks broadcasts, which have no talk channel of their own.
  const std::pair<pb::eChatChannalType, const char*> markers[] = {
      {pb::eCCT_CrossServer, "SystemContainer/WorldTypeLabel"}, {pb::eCCT_ThisServer, "SystemContainer/ServerTypeLabel"},
      {pb::eCCT_Whipser, "SystemContainer/WhisperTypeLabel"},   {pb::eCCT_Consortia, "SystemContainer/ConsortiaTypeLabel"},
      {pb::eCCT_None, "SystemContainer/SystemTypeLabel"},
  };
  for (const auto& [channel, path] : markers) chatTypeLabelDict[channel] = EngineExtends::FindChildWithPath(_parentGO, path, false);
}

void ChatMiniItem::RefreshUI(const std::string& _name, const std::string& _text, pb::eChatChannalType _channel, bool _markup) {
  if (engine::UILabel* label = chatLabel.Get()) {
    label->supportEncoding = _markup;
    // A talk line reads "name: text"; a broadcast has no sender, so its name argument is ignored.
    label->SetText(_channel != pb::eCCT_None ? StringFormat("{0}: {1}", _name, _text) : _text);
  }
  SetVisible(true);
  // All markers go off before one goes on, as the row may have shown another channel. A channel
  // missing from the map leaves the row without a marker.
  for (const auto& [channel, marker] : chatTypeLabelDict) widget_tools::SetActive(marker.Get(), false);
  if (auto it = chatTypeLabelDict.find(_channel); it != chatTypeLabelDict.end()) widget_tools::SetActive(it->second.Get(), true);
}

void ChatMiniItem::SetVisible(bool _visible) { widget_tools::SetActive(parentGO.Get(), _visible); }

void ChatMiniItem::SetPositionY(std::int32_t _y) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  engine::Vector3 pos = go->transform()->localPosition();
  pos.y = static_cast<float>(_y);
  go->transform()->SetLocalPosition(pos);
}

// A missing label counts as height 0, which NextSlotY turns into the plain step of 55.
std::int32_t ChatMiniItem::GetChatLabelHeight() const {
  const engine::UILabel* label = chatLabel.Get();
  return label != nullptr ? label->height() : 0;
}

ChatMiniUI::ChatMiniUI() = default;

ChatMiniUI::~ChatMiniUI() { unsubscribe(); }

void ChatMiniUI::Init() {
  HOTFIX_VOID(ChatMiniUI, Init);
  BaseUI::Init();
  // A repeated Init must not subscribe again, or each event would rebuild the rows twice.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&ChatMgr::OnTalkMsgSyncAction, this, &ChatMiniUI::onTalkMsgSyncAction);
  subscriptions.Add(&BrocastMgr::OnBrocastInfoUpdateAction, this, &ChatMiniUI::OnBrocastInfoUpdateAction);
}

void ChatMiniUI::OnInitUICtrl() {
  HOTFIX_VOID(ChatMiniUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  hitShowButton = tools.SetButtonEvent(root, "Container/HideShowButton", [this] { onHitShowClicked(); });
  hitshowSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "Container/HideShowButton");
  openChatButton = tools.SetButtonEvent(root, "Container/Container/OpenChatButton", [] {
    if (ChatUI* chat = ChatUI::Instance()) chat->SetVisible(true, false);
  });
  for (std::int32_t i = 1; i <= 2; ++i) {
    chatMiniItemList.push_back(
        std::make_unique<ChatMiniItem>(EngineExtends::FindChildWithPath(root, StringFormat("Container/Container/ChatWidget{0}", i), false)));
  }
  tweenPosition = EngineExtends::GetChildControl<engine::TweenPosition>(root, "Container/Container");
  // Run once as if clicked: isShowed starts false, so this plays the tween in reverse, sets the
  // flag to true and turns the arrow to 90 degrees. It has to follow the lookups of the tween and
  // the arrow sprite.
  onHitShowClicked();
}

void ChatMiniUI::OnPreOpen() {
  HOTFIX_VOID(ChatMiniUI, OnPreOpen);
  BaseUI::OnPreOpen();
  updateInfo();
}

void ChatMiniUI::OnAfterOpen() {
  HOTFIX_VOID(ChatMiniUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
}

void ChatMiniUI::Release() {
  HOTFIX_VOID(ChatMiniUI, Release);
  unsubscribe();
  BaseUI::Release();
}

void ChatMiniUI::unsubscribe() {
  subscriptions.Clear();
}

// A label up to 45 high takes a step of 55, and each unit above that adds one. From 149, a height
// of 45 leads to 94 and a height of 67 to 149 - (55 + 22) = 72.
std::int32_t ChatMiniUI::NextSlotY(std::int32_t _y, std::int32_t _labelHeight) { return _y - (55 + std::max(0, _labelHeight - 45)); }

void ChatMiniUI::updateInfo() {
  // Hidden first, so that rows without a candidate stay hidden, including when nothing is found
  // and the method returns early.
  for (const auto& item : chatMiniItemList) item->SetVisible(false);
  std::vector<ChatMiniItemInfo> candidates;
  // Two lines per source are enough because the panel has two rows: a third line could not beat
  // the two newer ones from its own list. The lists are read from the back, where the newest lines
  // are.
  auto newestTwo = [&candidates](const ChatMgr::TalkList& list) {
    for (std::size_t i = 0; i < 2 && i < list.size(); ++i) {
      const pb::MsgTalkContent* line = list[list.size() - 1 - i].get();
      candidates.emplace_back(static_cast<std::uint64_t>(line->time()), line);
    }
  };
  ChatMgr& chat = ChatMgr::Instance();
  for (std::int32_t channel = 1; channel <= 6; ++channel) newestTwo(chat.GetTalkContent(static_cast<pb::eChatChannalType>(channel)));
  for (const auto& [partner, talk] : chat.GetAllWhisperTalkContent()) newestTwo(talk);
  // The candidates point into this local vector, so it must stay unchanged and alive until the
  // rows are filled.
  const std::vector<pb::MsgBrocastInfo> broadcasts = BrocastMgr::Instance().GetBrocastInfoList();
  for (std::size_t i = 0; i < 2 && i < broadcasts.size(); ++i) candidates.emplace_back(broadcasts[i].timestamp(), &broadcasts[i]);
  if (candidates.empty()) return;
  // The sort is stable, so lines with equal times keep the order of gathering: channels, then
  // whispers, then broadcasts.
  std::stable_sort(candidates.begin(), candidates.end(), [](const ChatMiniItemInfo& a, const ChatMiniItemInfo& b) { return a.time > b.time; });
  for (std::size_t i = 0; i < chatMiniItemList.size() && i < candidates.size(); ++i) {
    const ChatMiniItemInfo& info = candidates[i];
    if (info.talkContent != nullptr) {
      const pb::MsgTalkContent& line = *info.talkContent;
      // The sender shares the label with the text, so his name is escaped when it reads markup.
      const ChatTool::LineLabel text = ChatTool::GetLineLabel(line);
      chatMiniItemList[i]->RefreshUI(ChatTool::GetSenderName(line, text.markup), text.text, static_cast<pb::eChatChannalType>(line.type()),
                                     text.markup);
    } else {
      // The markup argument is left at its default of false, so codes in a broadcast show as plain
      // characters.
      chatMiniItemList[i]->RefreshUI("", PlayerText::ForLabel(info.brocastInfo->brocastinfo(), ChatUI::kLineTextBytes), pb::eCCT_None);
    }
  }
  // Placing waits until the texts are set, since each slot depends on the label height of the row
  // above it.
  std::int32_t y = kFirstSlotY;
  for (const auto& item : chatMiniItemList) {
    item->SetPositionY(y);
    y = NextSlotY(y, item->GetChatLabelHeight());
  }
}

// Forward slides the panel out of view and reverse brings it back. The flag flips even without a
// tween, so the arrow still turns with each click.
void ChatMiniUI::onHitShowClicked() {
  if (engine::TweenPosition* tween = tweenPosition.Get()) {
    if (isShowed) {
      tween->PlayForward();
    } else {
      tween->PlayReverse();
    }
  }
  isShowed = !isShowed;
  if (engine::UISprite* arrow = hitshowSprite.Get()) {
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, isShowed ? 90.0f : -90.0f});
  }
}
