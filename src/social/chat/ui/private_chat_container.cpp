/*
 * Runs the side area of the whisper tab: a list of recent contacts and a list of friends behind
 * two tabs, where the ticked row of the visible list is the whisper partner. A tab press reaches
 * PrivateChatTabContainer, which has PrivateChatContainer show the matching module; opening a
 * module rebuilds its rows from its manager and subscribes to that manager's event, and closing it
 * unsubscribes. The tick is stored nowhere else than in the active state of a row's check sprite,
 * which GetUserId() reads back. A pressed row ticks itself, then its module unticks the others and
 * reports the change.
 */
#include "social/chat/ui/private_chat_container.h"

#include <limits>

#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "proto/msg_types.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/friend/manager/friend_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Both lists use the same child layout, so these two lookups serve either module's root. The row
// widget lies beside the table, not inside it.
engine::UITable* TableOf(engine::GameObject* root) { return EngineExtends::GetChildControl<engine::UITable>(root, "ScrollView/Table"); }
engine::GameObject* RowOf(engine::GameObject* root) { return EngineExtends::FindChildWithPath(root, "ScrollView/PlayerWidget", false); }

// Uses the object's own state and not that of its parents, so a tick is still found while its list
// is hidden. A missing sprite counts as not ticked.
bool Shown(const engine::ObjectRef<engine::GameObject>& go) { return go && go->activeSelf(); }

// A row click ticks the row before its module hears of it.
void BindRowButton(engine::GameObject* row, std::function<void()> onClick) {
  if (auto* button = EngineExtends::GetChildControl<engine::UIButton>(row, "WidgetButton")) {
    // Binding replaces earlier handlers, so running Init() again on the same row object does not
    // make one press count twice.
    button->onClick.Clear();
    button->onClick.Add(std::move(onClick));
  }
}

}  // namespace

std::string PrivateChatRowName(std::uint64_t _playerId) {
  // Twenty digits: equal lengths, so the name order is the reverse id order.
  const std::uint64_t key = std::numeric_limits<std::uint64_t>::max() - _playerId;
  std::string digits = std::to_string(key);
  // The largest value has 20 digits, so the padding length cannot go below zero. Without the
  // zeros, the short key of a very large id would be compared digit by digit against longer ones
  // and sort wrongly.
  return std::string(20 - digits.size(), '0') + digits;
}

PrivateChatLeastItem::PrivateChatLeastItem(std::function<void(PrivateChatLeastItem*)> _onCheckItemAction)
    : onCheckItemAction(std::move(_onCheckItemAction)) {}

// Finds the row's widgets once; Refresh() reuses them for each new record. The button's handler
// captures this, so the item must live as long as its button can be pressed.
void PrivateChatLeastItem::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HeadBg/HeadSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite", false);
  BindRowButton(_parentGO, [this] {
    // The tick comes first because the callback ends in a listener that may ask for the ticked id.
    SetCheck(true);
    if (onCheckItemAction) onCheckItemAction(this);
  });
}

// Also used on rows that stay in the list, and it clears their tick. A caller that wants to keep
// the partner must read the ticked id before and set it again afterwards.
void PrivateChatLeastItem::Refresh(const pb::MsgTalkPlayerInfo& _info) {
  talkPlayerInfo = _info;
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _info.headimage());
  widget_tools::SetText(nameLabel, PlayerText::ForLabel(_info.playername(), PlayerText::kRoleNameBytes));
  widget_tools::SetText(lvLabel, StringFormat("Lv.{0}", _info.lv()));
  SetCheck(false);
  if (engine::GameObject* go = parentGO.Get()) go->SetName(PrivateChatRowName(_info.playerid()));
}

void PrivateChatLeastItem::SetCheck(bool _check) { widget_tools::SetActive(checkSprite, _check); }
bool PrivateChatLeastItem::IsCheck() const { return Shown(checkSprite); }

PrivateChatFriendItem::PrivateChatFriendItem(std::function<void(PrivateChatFriendItem*)> _onCheckItemAction)
    : onCheckItemAction(std::move(_onCheckItemAction)) {}

void PrivateChatFriendItem::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  headSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HeadBg/HeadSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TimeLabel");
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite", false);
  BindRowButton(_parentGO, [this] {
    SetCheck(true);
    if (onCheckItemAction) onCheckItemAction(this);
  });
}

// Fills a friend row and, like the contact row, drops its tick and renames the object for sorting.
void PrivateChatFriendItem::Refresh(const pb::MsgFriendInfo& _info) {
  friendInfo = _info;
  engine::UISprite* head = headSprite.Get();
  CommonUITool::SetPlayerHeadSprite(head, _info.headimage());
  // Offline friends get a head at half brightness. The colour is set directly on the sprite, so a
  // missing head has to be skipped here.
  if (head != nullptr) head->color = _info.isonline() ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
  widget_tools::SetText(nameLabel, PlayerText::ForLabel(_info.name(), PlayerText::kRoleNameBytes));
  widget_tools::SetText(lvLabel, std::to_string(_info.lv()));
  // A leave time ahead of the server clock reads as just now.
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // With the clock at 160, a leave time of 100 gives 60 seconds. A leave time of 200 would wrap
  // around in unsigned arithmetic to a huge span, so it gives 0.
  widget_tools::SetText(timeLabel, FriendMgr::SecondsToChineseDesc(now > _info.offlinetime() ? now - _info.offlinetime() : 0u));
  SetCheck(false);
  if (engine::GameObject* go = parentGO.Get()) go->SetName(PrivateChatRowName(_info.friendid()));
}

bool PrivateChatFriendItem::IsCheck() const { return Shown(checkSprite); }
void PrivateChatFriendItem::UnCheck() { SetCheck(false); }
void PrivateChatFriendItem::SetCheck(bool _check) { widget_tools::SetActive(checkSprite, _check); }

PrivateChatLeastModule::PrivateChatLeastModule(engine::GameObject* _parentGO, std::function<void()> _onPartnerChanged)
    : IPrivateChatModule(_parentGO), onPartnerChanged(std::move(_onPartnerChanged)) {
  chatItemTable = std::make_unique<Table>(TableOf(_parentGO), RowOf(_parentGO));
  // The clear reply empties the manager's list, whose event empties this one.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "ClearAllButton", [] { ChatMgr::Instance().ClearLeastUserReq(); }, MSG_TALK_CLEAR_LEAST_USER_RES, nullptr);
}

// A module destroyed while open does not pass through OnPreClose() here, and the static event must
// not keep a handler into a dead object.
PrivateChatLeastModule::~PrivateChatLeastModule() { unsubscribe(); }

// The refresh runs on each opening, even when the subscription already exists, so an opening
// always starts without a tick.
void PrivateChatLeastModule::OnPreOpen() {
  IPrivateChatModule::OnPreOpen();
  Refresh();
  // A second opening without a close in between must not subscribe again, or one event would
  // rebuild the list twice.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&ChatMgr::OnPlayerLeastUserAction, this, &PrivateChatLeastModule::OnPlayerLeastUserAction);
}

// Changes made while the list is closed are not heard; the refresh of the next opening catches up.
void PrivateChatLeastModule::OnPreClose() {
  IPrivateChatModule::OnPreClose();
  unsubscribe();
}

void PrivateChatLeastModule::unsubscribe() {
  subscriptions.Clear();
}

// Brings the rows in line with the manager's list and reuses those that remain. With rows 30 and
// 31 and contacts 31 and 33, row 30 is deleted, 31 is refilled and 33 is added. All ticks are gone
// afterwards.
void PrivateChatLeastModule::Refresh() {
  const std::vector<pb::MsgTalkPlayerInfo>& contacts = ChatMgr::Instance().GetPlayerLeastUser();
  std::vector<std::uint64_t> ids;
  ids.reserve(contacts.size());
  for (const auto& c : contacts) ids.push_back(c.playerid());
  chatItemTable->DeleteNoInList(ids);
  for (const auto& c : contacts) {
    PrivateChatLeastItem* row = chatItemTable->GetValue(c.playerid());
    if (row == nullptr) {
      row = chatItemTable->Add(c.playerid(), std::make_unique<PrivateChatLeastItem>([this](PrivateChatLeastItem* item) { onCheckItemAction(item); }));
    }
    if (row != nullptr) row->Refresh(c);
  }
  // Must follow the loop, because Refresh() of each row sets the name that carries its sort order.
  // The scroll position is set last, on the finished layout.
  if (engine::UITable* table = chatItemTable->GetUITable()) table->Reposition();
  chatItemTable->ScrollToPos({0.0f, 496.0f, 0.0f}, {0.0f, -7.0f});
}

// Refresh() clears all ticks, so the ticked id is read first and set again at the end. If that
// contact has left the list, no row matches and there is no partner.
void PrivateChatLeastModule::OnPlayerLeastUserAction() {
  const std::uint64_t ticked = GetCheckUserId();
  Refresh();
  if (ticked != 0) CheckUserId(ticked);
}

// Returns 0 when nothing is ticked. Should several rows be ticked, the last one visited wins;
// onCheckItemAction() keeps it to one.
std::uint64_t PrivateChatLeastModule::GetCheckUserId() const {
  std::uint64_t id = 0;
  for (const auto& [key, row] : chatItemTable->GetAllGridItem()) {
    if (row->IsCheck()) id = key;
  }
  return id;
}

// Sets or clears each row by comparing ids, so an unknown id unticks them all. It does not call
// onPartnerChanged.
void PrivateChatLeastModule::CheckUserId(std::uint64_t _playerId) {
  for (const auto& [key, row] : chatItemTable->GetAllGridItem()) row->SetCheck(row->GetUserId() == _playerId);
}

// The pressed row has already ticked itself and is recognised by its address. The others are
// cleared before the callback, so a listener reads the new partner and not an old one.
void PrivateChatLeastModule::onCheckItemAction(PrivateChatLeastItem* _item) {
  for (const auto& [key, row] : chatItemTable->GetAllGridItem()) {
    if (row.get() != _item) row->SetCheck(false);
  }
  if (onPartnerChanged) onPartnerChanged();
}

PrivateChatFriendModule::PrivateChatFriendModule(engine::GameObject* _parentGO, std::function<void()> _onPartnerChanged)
    : IPrivateChatModule(_parentGO), onPartnerChanged(std::move(_onPartnerChanged)) {
  chatItemTable = std::make_unique<Table>(TableOf(_parentGO), RowOf(_parentGO));
}

PrivateChatFriendModule::~PrivateChatFriendModule() { unsubscribe(); }

// Follows the same rules as the contact list: a refresh on each opening and at most one
// subscription.
void PrivateChatFriendModule::OnPreOpen() {
  IPrivateChatModule::OnPreOpen();
  Refresh();
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&FriendMgr::OnFriendUpdateAction, this, &PrivateChatFriendModule::OnFriendUpdateAction);
}

void PrivateChatFriendModule::OnPreClose() {
  IPrivateChatModule::OnPreClose();
  unsubscribe();
}

void PrivateChatFriendModule::unsubscribe() {
  subscriptions.Clear();
}

void PrivateChatFriendModule::Refresh() {
  // Null means there is no list for this type. The ids then stay empty and the deletion below
  // removes every row.
  const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend);
  std::vector<std::uint64_t> ids;
  if (friends != nullptr) {
    // Rows are kept by the dictionary's key but looked up and added by friendid(), so the two must
    // be equal; otherwise a row would be deleted and built again on each refresh.
    for (const auto& [id, info] : *friends) ids.push_back(id);
  }
  chatItemTable->DeleteNoInList(ids);
  if (friends != nullptr) {
    for (const auto& [id, info] : *friends) {
      PrivateChatFriendItem* row = chatItemTable->GetValue(info.friendid());
      if (row == nullptr) {
        row = chatItemTable->Add(info.friendid(),
                                 std::make_unique<PrivateChatFriendItem>([this](PrivateChatFriendItem* item) { onCheckItemAction(item); }));
      }
      if (row != nullptr) row->Refresh(info);
    }
  }
  if (engine::UITable* table = chatItemTable->GetUITable()) table->Reposition();
  chatItemTable->ScrollToPos({0.0f, 493.0f, 0.0f}, {0.0f, -4.0f});
}

std::uint64_t PrivateChatFriendModule::GetCheckUserId() const {
  std::uint64_t id = 0;
  for (const auto& [key, row] : chatItemTable->GetAllGridItem()) {
    if (row->IsCheck()) id = key;
  }
  return id;
}

// As in the contact list, the other rows are cleared before the change is reported.
void PrivateChatFriendModule::onCheckItemAction(PrivateChatFriendItem* _item) {
  for (const auto& [key, row] : chatItemTable->GetAllGridItem()) {
    if (row.get() != _item) row->UnCheck();
  }
  if (onPartnerChanged) onPartnerChanged();
}

PrivateChatTabWidget::PrivateChatTabWidget(engine::GameObject* _parentGO, ePrivateChatUITabType _tab,
                                           std::function<void(ePrivateChatUITabType)> _onTabAction)
    : parentGO(_parentGO), onTabAction(std::move(_onTabAction)) {
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite", false);
  noSelectedSprite = EngineExtends::FindChildWithPath(_parentGO, "NoSelectedSprite", false);
  // The tab is captured by value, so each button reports its own tab. The handler also holds this,
  // so the widget must outlive its button's use.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "TabButton", [this, _tab] {
    if (onTabAction) onTabAction(_tab);
  });
}

void PrivateChatTabWidget::SetSelected(bool _selected) {
  widget_tools::SetActive(selectedSprite, _selected);
  widget_tools::SetActive(noSelectedSprite, !_selected);
}

PrivateChatTabContainer::PrivateChatTabContainer(engine::GameObject* _parentGO, PrivateChatContainer* _privateChatContainer)
    : parentGO(_parentGO), privateChatContainer(_privateChatContainer) {
  for (const auto tab : {ePrivateChatUITabType::ePCUITT_Least, ePrivateChatUITabType::ePCUITT_Friend}) {
    // The enum's number is part of the object's name, giving "TabWidget1" for contacts and
    // "TabWidget2" for friends; changing the enum values breaks the lookup.
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, StringFormat("TabWidget{0}", static_cast<std::int32_t>(tab)), false);
    // A tab without an object simply gets no entry, and ShowTabInfo() copes with that by searching
    // before it marks one.
    if (go == nullptr) continue;
    chatTabDict.emplace(tab, std::make_unique<PrivateChatTabWidget>(go, tab, [this](ePrivateChatUITabType t) { ShowTabInfo(t); }));
  }
}

// Clears both marks, then sets the chosen one, and has the container show the matching module. Any
// value other than the friend tab leads to the contacts.
void PrivateChatTabContainer::ShowTabInfo(ePrivateChatUITabType _tab) {
  for (const auto& [tab, widget] : chatTabDict) widget->SetSelected(false);
  eTabType = _tab;
  if (auto it = chatTabDict.find(_tab); it != chatTabDict.end()) it->second->SetSelected(true);
  if (_tab == ePrivateChatUITabType::ePCUITT_Friend) {
    privateChatContainer->ShowPrivateChatModule<PrivateChatFriendModule>();
  } else {
    privateChatContainer->ShowPrivateChatModule<PrivateChatLeastModule>();
  }
}

PrivateChatContainer::PrivateChatContainer(engine::GameObject* _parentGO, std::function<void()> _onPartnerChanged)
    : parentGO(_parentGO), onPartnerChanged(std::move(_onPartnerChanged)) {
  // Receives a pointer to this container before the modules below exist. That works because it is
  // only stored here and first used when a tab is shown.
  tabContainer = std::make_unique<PrivateChatTabContainer>(EngineExtends::FindChildWithPath(_parentGO, "TabContainer", false), this);
  // The constructor's parameter has been moved from by now, so the member is passed; each module
  // keeps its own copy of the callback.
  privateChatModuleDict.push_back(
      std::make_unique<PrivateChatLeastModule>(EngineExtends::FindChildWithPath(_parentGO, "Container/LeastContainer", false), onPartnerChanged));
  privateChatModuleDict.push_back(
      std::make_unique<PrivateChatFriendModule>(EngineExtends::FindChildWithPath(_parentGO, "Container/FriendContainer", false), onPartnerChanged));
}

// Each showing starts on the contact list, whichever tab was open before. The root is activated
// first, so the module opens inside an active object.
void PrivateChatContainer::SetVisible(bool _visible) {
  widget_tools::SetActive(parentGO.Get(), _visible);
  if (_visible) tabContainer->ShowTabInfo(ePrivateChatUITabType::ePCUITT_Least);
}

// Only the visible list counts, so a tick left in the hidden one is ignored. The result is 0 when
// neither list is visible or no row is ticked.
std::uint64_t PrivateChatContainer::GetUserId() const {
  if (auto* least = GetPrivateChatModule<PrivateChatLeastModule>(); least != nullptr && least->IsVisible()) return least->GetCheckUserId();
  if (auto* friends = GetPrivateChatModule<PrivateChatFriendModule>(); friends != nullptr && friends->IsVisible()) {
    return friends->GetCheckUserId();
  }
  return 0;
}
