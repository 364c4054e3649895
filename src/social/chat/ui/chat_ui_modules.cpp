/*
 * Draws the chat window's panels and sends the lines typed into them. A channel panel pulls its
 * lines from ChatMgr when opened or refreshed and matches them to existing rows by chat id, so
 * unchanged rows are kept. A press on a send button comes back through the callback given to
 * ChatSendContainer, passes that panel's own conditions and ends in SendTalkMsg with the panel's
 * channel. The world and system panels also subscribe to updates when opened, and must drop them
 * on closing or destruction because the subscriptions point at the panel.
 */
#include "social/chat/ui/chat_ui_modules.h"

#include <string>
#include <vector>

#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/loop_ports.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "social/chat/ui/private_chat_container.h"
#include "social/friend/manager/friend_mgr.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/brocast_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {

void Hint(const std::string& text) { UIDialogHooks::Instance().ShowHint(text); }
// The argument is a message id that is looked up first; text that is ready to show goes to Hint.
void HintKey(const char* key) { Hint(MsgCfgTool::GetMsgByMsgId(key)); }

// Below the channel's level: told with the level asked, and nothing is sent.
bool LevelTooLow(const char* levelKey, const char* hintKey) {
  // True means the caller must stop. With a required level of 30, level 29 shows the hint and
  // returns true, while level 30 passes.
  const std::uint32_t need = ConstValueTool::GetUInValue(levelKey);
  if (PlayerMgr::Instance().GetLevel() >= static_cast<std::int32_t>(need)) return false;
  Hint(MsgCfgTool::GetMsgCfgFormat(hintKey, need));
  return true;
}

engine::GameObject* Child(engine::GameObject* root, const char* path) { return EngineExtends::FindChildWithPath(root, path, false); }

}  // namespace

// The root must have a "ScrollView" child, because the list container dereferences it while being
// built.
ChatCommonUIModule::ChatCommonUIModule(engine::GameObject* _parentGO, pb::eChatChannalType _chatChannelType)
    : IChatUIModule(_parentGO), chatChannelType(_chatChannelType) {
  chatItemContianer = std::make_unique<ChatItemContainer<ChatCommonItemWidget>>(Child(_parentGO, "ScrollView"));
  // Its rows change only in RefreshList, which marks each row it draws anew.
  if (engine::UITable* table = chatItemContianer->GetChatTable()->GetUITable()) table->keepRowBounds = true;
}

ChatCommonUIModule::~ChatCommonUIModule() = default;

void ChatCommonUIModule::OnPreOpen() { Refresh(); }

// Virtual, so OnPreOpen also runs the override of a panel whose lines come from elsewhere, as the
// whisper panel's do.
void ChatCommonUIModule::Refresh() { RefreshList(ChatMgr::Instance().GetTalkContent(chatChannelType)); }

void ChatCommonUIModule::OnAfterOpen() {
  // The bar is set to its end before the container's Refresh, which scrolls to the end when it
  // reads a value of 1 or more. Without this, a list of more than five rows would stay where
  // ScrollToPos put it.
  if (engine::UIScrollBar* bar = chatItemContianer->GetScrollBar()) bar->SetValue(1.0f);
  chatItemContianer->GetChatTable()->ScrollToPos({-45.0f, 21.6f, 0.0f}, {0.0f, -1.8f});
  chatItemContianer->Refresh();
}

void ChatCommonUIModule::RemoveMsgId(const std::string& _chatId) {
  chatItemContianer->GetChatTable()->Remove(_chatId);
  // Lays the remaining rows out again, so that the removed one leaves no gap.
  chatItemContianer->Refresh();
}

// Brings the rows in line with the list instead of rebuilding them. With rows a, b, c and lines b,
// c, d, row a is deleted, b and c are reused and d is added. An empty list removes every row.
void ChatCommonUIModule::RefreshList(const ChatMgr::TalkList& _list) {
  auto* table = chatItemContianer->GetChatTable();
  std::vector<std::string> ids;
  ids.reserve(_list.size());
  for (const auto& line : _list) ids.push_back(line->chatid());
  table->DeleteNoInList(ids);
  for (const auto& line : _list) {
    ChatCommonItemWidget* row = table->GetValue(line->chatid());
    if (row == nullptr) row = table->Add(line->chatid(), std::make_unique<ChatCommonItemWidget>());
    // Refresh on the row reports whether it was redrawn. The table keeps row bounds, so a redrawn
    // row has to be marked or the layout would go on using its old height.
    if (row != nullptr && row->Refresh(line)) {
      if (engine::UITable* layout = table->GetUITable(); layout != nullptr && row->GetGameObject() != nullptr) {
        layout->MarkChanged(row->GetGameObject()->transform());
      }
    }
  }
  chatItemContianer->Refresh();
}

// A missing input counts as empty text, so the send handlers need no null check of their own.
std::string ChatCommonUIModule::InputText(const engine::UIInput* _input) { return _input != nullptr ? _input->value() : std::string(); }

ChatWorldUIModule::ChatWorldUIModule(engine::GameObject* _parentGO) : ChatCommonUIModule(_parentGO, pb::eCCT_CrossServer) {
  chatSendContainer = std::make_unique<ChatSendContainer>(Child(_parentGO, "SendContainer"), pb::eCCT_CrossServer,
                                                          [this](engine::UIInput* input) { onSendButtonClicked(input); });
  costDiamondLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LimitContainer/DiamondContainer/ConsumptionLabel/NumberLabel");
  leftSecondLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SendContainer/LimitButton/NewLabel");
  freeNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LimitContainer/NumberContainer/FreeLabel/NumberLabel");
  limitButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "SendContainer/LimitButton");
  sendButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "SendContainer/SendButton");
  numberContainerWidget = Child(_parentGO, "LimitContainer/NumberContainer");
  diamondContainerWidget = Child(_parentGO, "LimitContainer/DiamondContainer");
}

// TimeMgr and the chat subscription hold this panel by pointer, so both must be released even if
// it is destroyed while open.
ChatWorldUIModule::~ChatWorldUIModule() { unsubscribe(); }

void ChatWorldUIModule::OnPreOpen() {
  ChatCommonUIModule::OnPreOpen();
  // An empty subscription set also means that the timer is not registered. The test keeps a second
  // opening without a close from registering twice.
  if (subscriptions.Empty()) {
    subscriptions.Add(&ChatMgr::OnTalkInfoAction, this, &ChatWorldUIModule::OnTalkInfoAction);
    TimeMgr::Instance().RegisterTimeModule(this);
  }
  OnTalkInfoAction();
}

void ChatWorldUIModule::OnPreClose() {
  ChatCommonUIModule::OnPreClose();
  unsubscribe();
  chatSendContainer->Clear();
}

// May be called again after closing, as the destructor does; the first line then returns early.
void ChatWorldUIModule::unsubscribe() {
  if (subscriptions.Empty()) return;
  subscriptions.Clear();
  // At shutdown the time manager may be gone before this panel, and asking for the instance then
  // must be avoided.
  if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

// Shows either the free counter or the diamond price. With 5 free lines and 3 used the label reads
// "(2/5)"; at 5 used the free counter is hidden and the price appears.
void ChatWorldUIModule::OnTalkInfoAction() {
  widget_tools::SetActive(numberContainerWidget, false);
  widget_tools::SetActive(diamondContainerWidget, false);
  const std::uint32_t free = ConstValueTool::GetUInValue("ChatWorldChannelFreeCnt");
  const std::uint32_t used = ChatMgr::Instance().GetWorldTalkCnt();
  widget_tools::SetText(costDiamondLabel, std::to_string(ConstValueTool::GetUInValue("ChatWorldChannelCostDiamond")));
  // Unsigned, as the count the server keeps: more lines than free ones wrap.
  widget_tools::SetText(freeNumberLabel, StringFormat("({0}/{1})", static_cast<std::uint32_t>(free - used), free));
  widget_tools::SetActive(used < free ? numberContainerWidget : diamondContainerWidget, true);
  // Brings the send button or countdown up to date at once instead of at the next second's tick.
  OnTimeEvent(eTimeEventType::eTET_Second);
}

// Exactly one of the two buttons is meant to show: the countdown while waiting, otherwise the send
// button.
void ChatWorldUIModule::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  widget_tools::SetActive(sendButton, false);
  widget_tools::SetActive(limitButton, false);
  const float elapsed = engine::Time::time() - lastTime;
  const float wait = getNeedWaitingSeconds();
  // The last fraction of a second counts as over, so the label never reads "0s". With a wait of
  // 10, 3.4 seconds elapsed shows "6s", and 9.2 elapsed already brings the send button back.
  if (elapsed < wait && wait - elapsed >= 1.0f) {
    widget_tools::SetActive(limitButton, true);
    widget_tools::SetText(leftSecondLabel, StringFormat("{0}s", static_cast<std::int32_t>(wait - elapsed)));
  } else {
    widget_tools::SetActive(sendButton, true);
  }
}

float ChatWorldUIModule::getNeedWaitingSeconds() {
  // Read from the configuration once and then kept. A value of zero or less is not kept and is
  // read again at the next call.
  if (needWaitingSeconds <= 0.0f) needWaitingSeconds = ConstValueTool::GetFloatValue("ChatWorldChannelWaitSeconds");
  return needWaitingSeconds;
}

void ChatWorldUIModule::onSendButtonClicked(engine::UIInput* _input) {
  const std::string text = InputText(_input);
  if (!LoopPorts::IsVask()) {
    if (LevelTooLow("ChatWorldChannelLevel", "ChatUI_WorldChannelLevel")) return;
    if (!CheckIsCanSendTalkMsg(text)) return;
    // Diamonds matter only once the free lines are used up. With 5 free lines and a price of 10,
    // the sixth line needs at least 10 diamonds; the fifth needs none.
    if (ChatMgr::Instance().GetWorldTalkCnt() >= ConstValueTool::GetUInValue("ChatWorldChannelFreeCnt") &&
        CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < ConstValueTool::GetUInValue("ChatWorldChannelCostDiamond")) {
      HintKey("LackDiamond");
      return;
    }
  }
  // Starts the countdown. It comes after the checks, so a line they turn down does not make the
  // player wait.
  lastTime = engine::Time::time();
  // A changed last send time is what tells this handler that the line went out.
  const float before = GetLastSendTime();
  SendTalkMsg(text, pb::eCCT_CrossServer, 0);
  // The text stays for another try when the send was refused.
  if (GetLastSendTime() != before) chatSendContainer->Clear();
  OnTalkInfoAction();
}

ChatServerUIModule::ChatServerUIModule(engine::GameObject* _parentGO) : ChatCommonUIModule(_parentGO, pb::eCCT_ThisServer) {
  chatSendContainer = std::make_unique<ChatSendContainer>(Child(_parentGO, "SendContainer"), pb::eCCT_ThisServer,
                                                          [this](engine::UIInput* input) { onSendButtonClicked(input); });
}

void ChatServerUIModule::OnPreClose() {
  ChatCommonUIModule::OnPreClose();
  chatSendContainer->Clear();
}

// The level is checked before the text, so a player below it gets the level hint even with an
// empty input.
void ChatServerUIModule::onSendButtonClicked(engine::UIInput* _input) {
  if (!LoopPorts::IsVask() && LevelTooLow("ChatThisServerChannelLevel", "ChatUI_ThisServerChannelLevel")) return;
  const std::string text = InputText(_input);
  if (!CheckIsCanSendTalkMsg(text)) return;
  SendTalkMsg(text, pb::eCCT_ThisServer, 0);
  chatSendContainer->Clear();
}

ChatConsortiaUIModule::ChatConsortiaUIModule(engine::GameObject* _parentGO) : ChatCommonUIModule(_parentGO, pb::eCCT_Consortia) {
  chatSendContainer = std::make_unique<ChatSendContainer>(Child(_parentGO, "SendContainer"), pb::eCCT_Consortia,
                                                          [this](engine::UIInput* input) { onSendButtonClicked(input); });
}

void ChatConsortiaUIModule::OnPreClose() {
  ChatCommonUIModule::OnPreClose();
  chatSendContainer->Clear();
}

void ChatConsortiaUIModule::onSendButtonClicked(engine::UIInput* _input) {
  // Membership is checked at each press, since the player may join or leave a guild while the
  // window exists.
  if (!ConsortiaCommonModuleScript::Instance().IsJoinConsortia()) {
    HintKey("ChatUI_ConsortiaLimit");
    return;
  }
  const std::string text = InputText(_input);
  if (!CheckIsCanSendTalkMsg(text)) return;
  SendTalkMsg(text, pb::eCCT_Consortia, 0);
  chatSendContainer->Clear();
}

ChatWhipserUIModule::ChatWhipserUIModule(engine::GameObject* _parentGO) : ChatCommonUIModule(_parentGO, pb::eCCT_Whipser) {
  chatSendContainer = std::make_unique<ChatSendContainer>(Child(_parentGO, "SendContainer"), pb::eCCT_Whipser,
                                                          [this](engine::UIInput* input) { onSendButtonClicked(input); });
  // The callback redraws the lines for the selected partner. Refresh reads privateChatContainer,
  // which is set only when this construction has returned.
  privateChatContainer = std::make_unique<PrivateChatContainer>(Child(_parentGO, "PrivateChatContainer"), [this] { Refresh(); });
}

// Defined here because unique_ptr needs the full PrivateChatContainer type to delete it, and the
// header only declares that class.
ChatWhipserUIModule::~ChatWhipserUIModule() = default;

// Ignores visibility, unlike GetCurrentWisperUserId, so redrawing and sending work from the
// selection itself. 0 means that nobody is selected.
std::uint64_t ChatWhipserUIModule::selectedUserId() const { return privateChatContainer->GetUserId(); }

std::uint64_t ChatWhipserUIModule::GetCurrentWisperUserId() const { return IsVisible() ? selectedUserId() : 0; }

void ChatWhipserUIModule::Refresh() {
  const std::uint64_t partner = selectedUserId();
  if (partner == 0) {
    // Drawing an empty list clears the previous partner's lines, which would otherwise stay on
    // screen with nobody selected.
    static const ChatMgr::TalkList none;
    RefreshList(none);
    return;
  }
  RefreshList(ChatMgr::Instance().GetWisperTalkContent(partner));
}

void ChatWhipserUIModule::OnPreOpen() {
  ChatCommonUIModule::OnPreOpen();
  privateChatContainer->SetVisible(true);
}

// The order matters: the recent contacts tab is shown, the player is ticked there, and only then
// are the lines drawn, because Refresh reads the selection.
void ChatWhipserUIModule::ChatWithPlayer(std::uint64_t _playerId) {
  privateChatContainer->GetTabContainer()->ShowTabInfo(ePrivateChatUITabType::ePCUITT_Least);
  if (auto* least = privateChatContainer->GetPrivateChatModule<PrivateChatLeastModule>()) least->CheckUserId(_playerId);
  Refresh();
}

void ChatWhipserUIModule::onSendButtonClicked(engine::UIInput* _input) {
  const std::uint64_t partner = selectedUserId();
  if (partner == 0) {
    HintKey("ChatUI_NoSelectWhipserPlayer");
    return;
  }
  // A selected partner need not be a friend: the conversation can be read, but sending stops here
  // with a hint.
  if (!FriendMgr::Instance().IsHaveFriend(pb::eFT_Friend, partner)) {
    HintKey("ChatUI_FriendCanWisper");
    return;
  }
  const std::string text = InputText(_input);
  if (!CheckIsCanSendTalkMsg(text)) return;
  SendTalkMsg(text, pb::eCCT_Whipser, partner);
  chatSendContainer->Clear();
}

ChatAreaUIModule::ChatAreaUIModule(engine::GameObject* _parentGO) : ChatCommonUIModule(_parentGO, pb::eCCT_Arena) {
  chatSendContainer = std::make_unique<ChatSendContainer>(Child(_parentGO, "SendContainer"), pb::eCCT_Arena,
                                                          [this](engine::UIInput* input) { onSendButtonClicked(input); });
}

// Has no conditions of its own before SendTalkMsg. The input is cleared only if the last send time
// moved, so an unsent text stays.
void ChatAreaUIModule::onSendButtonClicked(engine::UIInput* _input) {
  const float before = GetLastSendTime();
  SendTalkMsg(InputText(_input), pb::eCCT_Arena, 0);
  if (GetLastSendTime() != before) chatSendContainer->Clear();
}

ChatSystemUIModule::ChatSystemUIModule(engine::GameObject* _parentGO) : IChatUIModule(_parentGO) {
  systemWidgetTable = std::make_unique<Table>(EngineExtends::GetChildControl<engine::UITable>(_parentGO, "ScrollView/Table"),
                                              Child(_parentGO, "ScrollView/ChatWidget"));
}

ChatSystemUIModule::~ChatSystemUIModule() { unsubscribe(); }

// Rows are keyed by the broadcast's text, having no id here. Two broadcasts with the same text
// share one row, which shows the timestamp of the later one in the list.
void ChatSystemUIModule::Refresh() {
  const std::vector<pb::MsgBrocastInfo> list = BrocastMgr::Instance().GetBrocastInfoList();
  std::vector<std::string> keys;
  keys.reserve(list.size());
  for (const auto& info : list) keys.push_back(info.brocastinfo());
  systemWidgetTable->DeleteNoInList(keys);
  for (const auto& info : list) {
    ChatSystemItemWidget* row = systemWidgetTable->GetValue(info.brocastinfo());
    if (row == nullptr) row = systemWidgetTable->Add(info.brocastinfo(), std::make_unique<ChatSystemItemWidget>());
    if (row != nullptr) row->Refresh(info.brocastinfo(), info.timestamp(), true);
  }
  if (engine::UITable* table = systemWidgetTable->GetUITable()) table->Reposition();
  // Runs at every refresh, so a broadcast arriving while the panel is open also brings the list
  // back to this position.
  systemWidgetTable->SpringBegin({-45.0f, 71.0f, 0.0f}, 50.0f);
}

void ChatSystemUIModule::OnPreOpen() {
  Refresh();
  // Reopening without a close must not subscribe twice, or each broadcast would refresh the list
  // more than once.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&BrocastMgr::OnBrocastInfoUpdateAction, this, &ChatSystemUIModule::OnBrocastInfoUpdateAction);
}

void ChatSystemUIModule::OnPreClose() {
  IChatUIModule::OnPreClose();
  unsubscribe();
}

void ChatSystemUIModule::unsubscribe() {
  subscriptions.Clear();
}
