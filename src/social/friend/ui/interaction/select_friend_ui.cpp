/*
 * Lists the player's friends and hands the chosen one to whoever opened the dialog. ShowUI stores
 * the caller's two callbacks and makes the dialog visible, and OnPreOpen then fills the grid. A
 * row's invite button leads to onChoose, which closes the dialog and calls the first callback; the
 * search button passes an accepted name to the second. Switching tabs and opening both end in
 * Refresh, which matches the rows to the friend list by player id.
 */
#include "social/friend/ui/interaction/select_friend_ui.h"

#include <utility>
#include <vector>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "proto/msg_types.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

// ---- row ----

void SelectFriendGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  look.Bind(_parentGO);
  badge.Bind(_parentGO);
  // The button looks up the callback and the record when it is pressed, so RefreshFriendInfo can
  // replace both without wiring the button again.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ButtonContainer/InviteButton", [this] {
    if (onInviteButtonAction) onInviteButtonAction(msgFriendInfo);
  });
}

void SelectFriendGridItem::RefreshFriendInfo(const pb::MsgFriendInfo* _info, SelectFriendAction _onInvite) {
  onInviteButtonAction = std::move(_onInvite);
  // Without a record the row takes the new callback but keeps its earlier look and copy.
  if (_info == nullptr) return;
  // A full copy, not a pointer, so the row can still hand out its friend after the friend list has
  // changed.
  msgFriendInfo = *_info;
  look.Show(_info->headimage(), _info->name(), _info->viptype(), _info->lv(), _info->isonline(), _info->offlinetime());
  // The friend record carries no friend value between the two players: the badge stays empty.
  badge.Show(0);
}

// ---- dialog ----

void SelectFriendUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectFriendUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (const auto type : {eSelectFriendTabType::eSFTT_Friend, eSelectFriendTabType::eSFTT_Nearby}) {
    // The enum's number is part of the node name: eSFTT_Friend is 1 and gives TabButton1,
    // eSFTT_Nearby gives TabButton2. Renumbering the enum would break the lookup.
    const std::string path = "Container/TabContainer/TabButton" + std::to_string(static_cast<int>(type));
    tabDic[type] = EngineExtends::FindChildWithPath(root, path, false);
    UILogicToolMgr::Instance().SetButtonEvent(root, path, [this, type] { ShowTab(type); });
  }
  grid = std::make_unique<Grid>(EngineExtends::GetChildControl<engine::UIGrid>(root, "Container/ScrollView/Grid"),
                                EngineExtends::FindChildWithPath(root, "Container/ScrollView/FriendWidget", false),
                                engine::UISorting::Alphabetic);
  searchInput = EngineExtends::GetChildControl<engine::UIInput>(root, "Container/DownContainer/NameInput");
  searchContainer = EngineExtends::FindChildWithPath(root, "Container/DownContainer/SearchOneContainer", false);
  widget_tools::SetActive(searchContainer, false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "Container/DownContainer/SearchButton", [this] { onSearch(); }, MSG_UNKNOWN, nullptr);
  tools.SetButtonEvent(root, "Container/BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "Container/BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void SelectFriendUI::ShowUI(SelectFriendAction _onInvite, std::function<void(const std::string&)> _onSearch) {
  CheckLoadResource();
  // Both callbacks are in place before the dialog becomes visible, so a choice cannot reach the
  // previous caller.
  onInviteButtonAction = std::move(_onInvite);
  onSearchPlayerAction = std::move(_onSearch);
  SetVisible(true, false);
}

void SelectFriendUI::OnPreOpen() {
  HOTFIX_VOID(SelectFriendUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // The friend list may have changed while the dialog was closed: fill it on every opening.
  const bool onFriendTab = curTabType == eSelectFriendTabType::eSFTT_Friend;
  // Exactly one refresh happens per opening. On the first, the current tab is eSFTT_NONE, so
  // ShowTab switches and refreshes. When the friend tab was already current, ShowTab returns at
  // once and the call below does the refresh instead.
  ShowTab(eSelectFriendTabType::eSFTT_Friend);
  if (onFriendTab) Refresh(curTabType);
}

void SelectFriendUI::OnPreClose() {
  HOTFIX_VOID(SelectFriendUI, OnPreClose);
  BaseUI::OnPreClose();
  widget_tools::SetActive(searchContainer, false);
}

void SelectFriendUI::ShowTab(eSelectFriendTabType _type) {
  // Pressing the current tab again does nothing. The starting value eSFTT_NONE matches neither
  // tab, so the first call always gets through.
  if (_type == curTabType) return;
  for (const auto& [type, tab] : tabDic) {
    // Each tab has two sprites and shows one of them: choosing eSFTT_Nearby turns on
    // SelectedSprite in tab 2 and UnSelectedSprite in tab 1.
    widget_tools::SetActive(EngineExtends::FindChildWithPath(tab.Get(), "SelectedSprite", false), type == _type);
    widget_tools::SetActive(EngineExtends::FindChildWithPath(tab.Get(), "UnSelectedSprite", false), type != _type);
  }
  curTabType = _type;
  Refresh(_type);
}

// Both tabs list the friends: no nearby list reaches this client.
void SelectFriendUI::Refresh(eSelectFriendTabType) {
  if (!grid) return;
  const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend);
  std::vector<std::uint64_t> ids;
  // A missing friend list counts as an empty one. The row loop below reads the list through this
  // pointer, but runs only for ids taken from it, so never with null.
  if (friends != nullptr) {
    for (const auto& [id, info] : *friends) ids.push_back(id);
  }
  grid->DeleteNoInList(ids);
  for (const std::uint64_t id : ids) {
    SelectFriendGridItem* row = grid->GetValue(id);
    if (row == nullptr) row = grid->Add(id, std::make_unique<SelectFriendGridItem>());
    // Rows get onChoose rather than the caller's callback, so that every choice passes through the
    // closing step first. A row kept from an earlier fill is given fresh data too.
    if (row != nullptr) row->RefreshFriendInfo(friends->Find(id), [this](const pb::MsgFriendInfo& info) { onChoose(info); });
  }
  grid->RePositionNow();
}

void SelectFriendUI::onChoose(const pb::MsgFriendInfo& _info) {
  // The row's record outlives the close; the callback gets a copy all the same.
  const pb::MsgFriendInfo chosen = _info;
  SetVisible(false, false);
  if (onInviteButtonAction) onInviteButtonAction(chosen);
}

void SelectFriendUI::onSearch() {
  engine::UIInput* input = searchInput.Get();
  // A missing input field is treated as an empty name and goes through the same check.
  const std::string name = input != nullptr ? input->value() : std::string();
  // A rejected name stays in the field for the player to correct; only an accepted one is cleared
  // below.
  if (!FriendUITool::CheckSearchName(name)) return;
  if (onSearchPlayerAction) onSearchPlayerAction(name);
  if (input != nullptr) input->SetValue(std::string());
}
