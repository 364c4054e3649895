/*
 * Lists suggested players, looks one up by name and sends friend requests to the whole list. The
 * suggestions live in FriendMgr and are keyed by name, not by id as in the other tabs; Refresh
 * mirrors them into the grid. Searches and list requests only send a message here, and their
 * results arrive through the manager's events, subscribed between OnPreOpen and OnPreClose. A
 * single search result goes to the pop-up and leaves the grid untouched.
 */
#include "social/friend/ui/friend_find_ui_module.h"

#include <vector>

#include "core/util/engine_extends.h"
#include "core/util/utf8.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {
// Game time is read in single precision: a tenth of a millisecond keeps five seconds exactly on
// the refused side.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

FriendFindUIModule::FriendFindUIModule(engine::GameObject* _parentGO) : IFriendUIModule(_parentGO) {
  searchOneContainer = std::make_unique<FriendFindSearchOneContainer>(EngineExtends::FindChildWithPath(_parentGO, "SearchOneContainer", false));
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/NumberTitleLabel/NumberLabel");
  friendDict = std::make_unique<FindGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                          EngineExtends::FindChildWithPath(_parentGO, "ScrollView/FriendWidget", false),
                                          engine::UISorting::Alphabetic);
  noPlayerWidget = EngineExtends::FindChildWithPath(_parentGO, "NoPlayerWidget", false);
  searchInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "TopContainer/NameInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "TopContainer/SearchButton", [this] { onSearch(); });
  // The refresh and apply-all buttons are bound together with the id of the reply they belong to.
  // The paths in onRefresh and onApplyAll that send nothing call Refuse or MarkRequestRefused
  // instead, since such a click brings no reply.
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/RefreshButton", [this] { onRefresh(); },
                                               MSG_FRIEND_SEARCH_PLAYER_LIST_RES, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/ApplyAllButton", [this] { onApplyAll(); },
                                               MSG_FRIEND_REQUEST_RES, nullptr);
  searchOneContainer->SetVisible(false);
}

FriendFindUIModule::~FriendFindUIModule() { unsubscribe(); }

// Finds the row placed highest by comparing local y, because the order of GetValues need not be
// the order on screen. Returns null when there is no grid or no usable row.
FriendFindWidget* FriendFindUIModule::GetTopestFindWidget() const {
  if (!friendDict) return nullptr;
  FriendFindWidget* top = nullptr;
  float topY = 0.0f;
  for (FriendFindWidget* row : friendDict->GetValues()) {
    engine::GameObject* go = row->GetGameObject();
    // Rows without an object or without player data are passed over, so the caller gets a row that
    // has both.
    if (go == nullptr || !row->GetFriendFindUserInfo().has_value()) continue;
    const float y = go->transform()->localPosition().y;
    // The null test lets the first usable row in whatever its height; comparing with the initial 0
    // alone would reject rows below zero. With rows at -120 and -40, the first is taken and the
    // second then replaces it. On equal heights the earlier row stays.
    if (top == nullptr || y > topY) {
      top = row;
      topY = y;
    }
  }
  return top;
}

void FriendFindUIModule::Refresh(bool _reposition) {
  IFriendUIModule::Refresh(_reposition);
  widget_tools::SetText(numberLabel, FriendUITool::Ratio(FriendUITool::FriendCount(), FriendUITool::kMaxFriends));
  const FriendMgr::SearchDict& players = FriendMgr::Instance().GetAllSearchPlayer();
  std::vector<std::string> names;
  for (const auto& [name, info] : players) names.push_back(name);
  if (!friendDict) return;
  // Stale names go first, so an empty result clears the grid before the notice is shown and the
  // method returns.
  friendDict->DeleteNoInList(names);
  if (names.empty()) {
    widget_tools::SetActive(noPlayerWidget, true);
    return;
  }
  widget_tools::SetActive(noPlayerWidget, false);
  for (const std::string& name : names) {
    FriendFindWidget* row = friendDict->GetValue(name);
    if (row == nullptr) row = friendDict->Add(name, std::make_unique<FriendFindWidget>());
    // The row is filled only if it exists and the name is still found, as either lookup can yield
    // null.
    if (const FriendFindUserInfo* info = players.Find(name); row != nullptr && info != nullptr) row->Refresh(*info);
  }
  friendDict->RePositionNow();
  if (_reposition) friendDict->SpringBegin({14.0f, -97.0f, 0.0f}, 50.0f);
}

void FriendFindUIModule::OnPreClose() {
  IFriendUIModule::OnPreClose();
  unsubscribe();
}

void FriendFindUIModule::OnPreOpen() {
  IFriendUIModule::OnPreOpen();
  // Only the subscribing is skipped on a repeated opening; hiding the pop-up and refreshing below
  // happen each time.
  if (subscriptions.Empty()) {
    subscriptions.Add(&FriendMgr::OnFriendUpdateAction, this, &FriendFindUIModule::onFriendUpdateAction);
    subscriptions.Add(&FriendMgr::OnSearchPlayerInfoAction, this, &FriendFindUIModule::onSearchPlayerInfoAction);
    subscriptions.Add(&FriendMgr::OnSearchOnePlayerInfoAction, this, &FriendFindUIModule::onSearchOnePlayerInfoAction);
    subscriptions.Add(&FriendMgr::OnRequestResAction, this, &FriendFindUIModule::onRequestResAction);
  }
  // A result left showing from an earlier visit is put away before the list is drawn.
  if (searchOneContainer) searchOneContainer->SetVisible(false);
  Refresh(true);
}

void FriendFindUIModule::unsubscribe() {
  subscriptions.Clear();
}

void FriendFindUIModule::onFriendUpdateAction() { Refresh(false); }

// A new set of suggestions passes true and so starts the list from its set position; the other
// events pass false and leave the scroll alone.
void FriendFindUIModule::onSearchPlayerInfoAction() { Refresh(true); }

void FriendFindUIModule::onSearchOnePlayerInfoAction(const pb::MsgFriendSearchOnePlayerRes& _msgRes) {
  if (_msgRes.errorcode() == pb::eFE_Error_OK) {
    if (searchOneContainer) searchOneContainer->Refresh(_msgRes.playerinfo());
    return;
  }
  FriendUITool::ErrorCodeHint(_msgRes.errorcode());
}

void FriendFindUIModule::onRequestResAction(const pb::MsgFriendRequestRes& _msgRes) {
  // A lone result is reported to the player, whether it came from a row or from an apply-all with
  // one name. Replies with several results only refresh the list.
  if (_msgRes.retinfo_size() == 1) {
    const std::uint32_t result = _msgRes.retinfo(0).result();
    if (result == pb::eFE_Error_OK) {
      FriendUITool::Hint("FriendUI_RequestSuccess");
    } else {
      FriendUITool::ErrorCodeHint(result);
    }
  }
  Refresh(false);
}

void FriendFindUIModule::onSearch() {
  engine::UIInput* input = searchInput.Get();
  // A missing input field is treated as an empty name and left to the name check below.
  const std::string name = input != nullptr ? input->value() : std::string();
  if (!FriendUITool::CheckSearchName(name)) return;
  pb::MsgFriendSearchOnePlayerReq req;
  req.set_playername(name);
  NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, req);
  // Cleared only after sending, so a name that fails the check stays in the field for the player
  // to correct.
  if (input != nullptr) input->SetValue(std::string());
}

void FriendFindUIModule::onRefresh() {
  // The comparison includes equality, and the slack widens the refused side: with a wait of five
  // seconds, 5.00005 elapsed is still refused and 5.001 goes through. The start time is the
  // manager's, so this method does not reset it.
  if (engine::Time::time() - FriendMgr::Instance().GetFindUserRefreshTime() <= kRefreshSeconds + kTimeSlack) {
    FriendUITool::Refuse("FriendUI_RefreshTooQuick");
    return;
  }
  NetMgr::Instance().SendMsg(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, pb::MsgFriendSearchPlayerListReq());
}

void FriendFindUIModule::onApplyAll() {
  const std::uint32_t friends = FriendUITool::FriendCount();
  // Ensures at least one free place, which the loop relies on because it tests the limit only
  // after adding a name.
  if (friends >= FriendUITool::kMaxFriends) {
    FriendUITool::Refuse("FriendUI_FriendFull");
    return;
  }
  const FriendMgr& mgr = FriendMgr::Instance();
  pb::MsgFriendRequestReq req;
  std::uint32_t added = 0;
  for (const auto& [name, info] : mgr.GetAllSearchPlayer()) {
    // A listed player who became a friend since is passed over; the rest are still asked.
    if (mgr.IsHaveFriend(pb::eFT_Friend, info.baseInfo.friendid())) continue;
    pb::MsgFriendRequestBaseInfo* ask = req.add_requestinfo();
    ask->set_requestname(name);
    ask->set_type(0);
    // Stops once the requests would fill the friend list if all were accepted. With two places
    // left, the first name brings the sum to one below the limit and the loop goes on; the second
    // reaches it and breaks. Players skipped above do not use up a place.
    if (friends + ++added >= FriendUITool::kMaxFriends) break;
  }
  // Reached with an empty list or when every listed player is already a friend. Nothing is sent,
  // so the click is marked as refused, without a hint.
  if (req.requestinfo_size() == 0) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  NetMgr::Instance().SendMsg(MSG_FRIEND_REQUEST_REQ, req);
}
