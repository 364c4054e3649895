/*
 * Runs the full chat window: a tab bar picks which module is on view, and events from the chat
 * manager are passed on to the modules they concern. The window listens only from OnPreOpen to
 * OnPreClose, so anything that arrives while it is closed is left to the manager, and the chosen
 * tab is shown anew at the next opening. Requests to open on a tab or a whisper partner work in
 * both states: an open window switches at once, a closed one remembers the wish and OnPreOpen
 * carries it out.
 */
#include "social/chat/ui/chat_ui.h"

#include <algorithm>

#include "boot/ui/background_ui.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "proto/friend.pb.h"
#include "proto/proxy_player.pb.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/chat/ui/chat_ui_modules.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

ChatUI::ChatUI() = default;

ChatUI::~ChatUI() { unsubscribe(); }

void ChatUI::OnInitUICtrl() {
  HOTFIX_VOID(ChatUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The tab bar reports a chosen tab through this callback; it holds a bare pointer to the window,
  // which owns the bar.
  chatTabContainer = std::make_unique<ChatTabContianer>(EngineExtends::FindChildWithPath(root, "Container/TabContainer", false),
                                                        [this](eChatUITabType t) { showTabModule(t); });
  auto at = [root](const char* path) { return EngineExtends::FindChildWithPath(root, path, false); };
  chatUIModuleDict.push_back(std::make_unique<ChatWorldUIModule>(at("Container/ContentContainer/WorldContainer")));
  chatUIModuleDict.push_back(std::make_unique<ChatServerUIModule>(at("Container/ContentContainer/ServerContainer")));
  chatUIModuleDict.push_back(std::make_unique<ChatWhipserUIModule>(at("Container/ContentContainer/PrivateContainer")));
  chatUIModuleDict.push_back(std::make_unique<ChatSystemUIModule>(at("Container/ContentContainer/SystemContainer")));
  chatUIModuleDict.push_back(std::make_unique<ChatConsortiaUIModule>(at("Container/ContentContainer/ConsortiaContainer")));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "Container/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
  // A first value from the screen's safe area; OnAfterOpen sets x again at each opening, when the
  // state of the background is known.
  uiAnchor = {engine::Screen::safeArea().x, 0.0f};
}

void ChatUI::OnPreOpen() {
  HOTFIX_VOID(ChatUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // The guard keeps a repeated opening from handling each event twice. Subscribing comes before
  // the tab is shown and the request below is sent, so events raised by either reach the window.
  if (subscriptions.Empty()) {
    subscriptions.Add(&ChatMgr::OnTalkMsgSyncAction, this, &ChatUI::OnTalkMsgSyncAction);
    subscriptions.Add(&ChatMgr::OnTalkWisperAction, this, &ChatUI::OnTalkWisperAction);
    subscriptions.Add(&ChatMgr::OnTalkMsgDeleteAction, this, &ChatUI::OnTalkMsgDeleteAction);
    subscriptions.Add(&ChatMgr::OnTalkErrorAction, this, &ChatUI::OnTalkErrorAction);
  }
  if (chatTabContainer) {
    if (pendingWhisper != 0) {
      const std::uint64_t partner = pendingWhisper;
      // Zero means that no whisper is waiting. The wish is cleared before it is carried out, so it
      // serves one opening and the next one goes back to curTabType.
      pendingWhisper = 0;
      openOnWhisper(partner);
    } else {
      chatTabContainer->ShowTabInfo(curTabType);
    }
  }
  ChatMgr::Instance().LeastUserReq();
}

void ChatUI::OnAfterOpen() {
  HOTFIX_VOID(ChatUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  const BackgroundUI& background = BackgroundUI::Instance();
  // A visible background's margin takes the place of the safe area's left edge.
  uiAnchor.x = background.IsVisible() ? static_cast<float>(background.GetMarginWidth()) : engine::Screen::safeArea().x;
}

void ChatUI::OnPreClose() {
  HOTFIX_VOID(ChatUI, OnPreClose);
  BaseUI::OnPreClose();
  unsubscribe();
}

void ChatUI::unsubscribe() {
  subscriptions.Clear();
}

void ChatUI::Show(eChatUITabType _tabType) {
  // Stored before the visibility test, because a closed window reads it in OnPreOpen to pick its
  // tab.
  curTabType = _tabType;
  if (IsVisible()) {
    if (chatTabContainer) chatTabContainer->ShowTabInfo(_tabType);
    return;
  }
  SetVisible(true, false);
}

// The manager is told of the player first, ahead of the whisper tab turning to him. A closed
// window, or one without its tab bar yet, keeps the id in pendingWhisper for OnPreOpen.
void ChatUI::ChatWithPlayer(const pb::MsgFriendInfo& _friendInfo) {
  ChatMgr::Instance().ChatWithPlayer(_friendInfo);
  if (IsVisible() && chatTabContainer) {
    openOnWhisper(_friendInfo.friendid());
    return;
  }
  pendingWhisper = _friendInfo.friendid();
  SetVisible(true, false);
}

// The same path for a player known from an information reply, with the id taken from playerid.
void ChatUI::ChatWithPlayer(const pb::MsgProxyPlayerInfoRes& _playerInfo) {
  ChatMgr::Instance().ChatWithPlayer(_playerInfo);
  if (IsVisible() && chatTabContainer) {
    openOnWhisper(_playerInfo.playerid());
    return;
  }
  pendingWhisper = _playerInfo.playerid();
  SetVisible(true, false);
}

// The caller must have checked chatTabContainer, as it is used here without a test. The tab
// switches first, then the module is given its partner.
void ChatUI::openOnWhisper(std::uint64_t _playerId) {
  chatTabContainer->ShowTabInfo(eChatUITabType::eCUITT_Whipser);
  if (auto* whisper = GetChatModule<ChatWhipserUIModule>()) whisper->ChatWithPlayer(_playerId);
}

// Until the tab bar exists, the stored tab is the answer.
eChatUITabType ChatUI::GetCurChatType() const { return chatTabContainer ? chatTabContainer->GetChatTabType() : curTabType; }

pb::eChatChannalType ChatUI::GetChatChannelType(eChatUITabType _tabType) {
  switch (_tabType) {
    case eChatUITabType::eCUITT_CrossServer: return pb::eCCT_CrossServer;
    case eChatUITabType::eCUITT_ThisServer: return pb::eCCT_ThisServer;
    case eChatUITabType::eCUITT_Consortia: return pb::eCCT_Consortia;
    case eChatUITabType::eCUITT_Whipser: return pb::eCCT_Whipser;
    // The system tab ends here: it has no talk channel, and OnTalkMsgSyncAction takes eCCT_None as
    // nothing to refresh.
    default: return pb::eCCT_None;
  }
}

void ChatUI::showTabModule(eChatUITabType _tabType) {
  switch (_tabType) {
    case eChatUITabType::eCUITT_CrossServer: ShowChatModule<ChatWorldUIModule>(); break;
    case eChatUITabType::eCUITT_ThisServer: ShowChatModule<ChatServerUIModule>(); break;
    case eChatUITabType::eCUITT_Consortia: ShowChatModule<ChatConsortiaUIModule>(); break;
    case eChatUITabType::eCUITT_Whipser: ShowChatModule<ChatWhipserUIModule>(); break;
    case eChatUITabType::eCUITT_System: ShowChatModule<ChatSystemUIModule>(); break;
  }
}

// Redraws only if the shown tab's channel is among those that changed: with the ThisServer tab
// open, a change to eCCT_Consortia alone does nothing.
void ChatUI::OnTalkMsgSyncAction(const std::vector<pb::eChatChannalType>& _channels) {
  const pb::eChatChannalType shown = GetChatChannelType(GetCurChatType());
  if (shown == pb::eCCT_None || std::find(_channels.begin(), _channels.end(), shown) == _channels.end()) return;
  for (const auto& module : chatUIModuleDict) {
    if (module->IsVisible()) module->Refresh();
  }
}

void ChatUI::OnTalkWisperAction(std::uint64_t _playerId) {
  auto* whisper = GetChatModule<ChatWhipserUIModule>();
  // A whisper from anyone but the partner on view leaves the open conversation undrawn.
  if (whisper != nullptr && whisper->IsVisible() && _playerId == whisper->GetCurrentWisperUserId()) whisper->Refresh();
}

// The event names no channel, so every visible module that derives from ChatCommonUIModule is
// asked to remove the id; the cast passes over the others.
void ChatUI::OnTalkMsgDeleteAction(const std::string& _chatId) {
  for (const auto& module : chatUIModuleDict) {
    auto* common = dynamic_cast<ChatCommonUIModule*>(module.get());
    if (common != nullptr && common->IsVisible()) common->RemoveMsgId(_chatId);
  }
}

void ChatUI::OnTalkErrorAction(std::uint32_t _code) {
  // The code becomes part of the message key: 3 looks up "ChatUI_Error3".
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ChatUI_Error" + std::to_string(_code)));
}
