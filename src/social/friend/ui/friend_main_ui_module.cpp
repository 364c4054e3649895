/*
 * Keeps the friend rows and counters in step with the friend manager's list and sends the bulk
 * give and collect requests. Every redraw goes through Refresh, which runs at opening and again on
 * each friend update while subscribed. The bulk handlers read the manager's list directly and not
 * the rows, so they do not depend on what the grid shows. The red point check reads the manager
 * too and works without a subscription.
 */
#include "social/friend/ui/friend_main_ui_module.h"

#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

FriendMainUIModule::FriendMainUIModule(engine::GameObject* _parentGO, std::function<void()> _onFindAction) : IFriendUIModule(_parentGO) {
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/NumberTitleLabel/NumberLabel");
  friendDict = std::make_unique<FriendGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                            EngineExtends::FindChildWithPath(_parentGO, "ScrollView/FriendWidget", false),
                                            engine::UISorting::Alphabetic);
  noFriendWidget = EngineExtends::FindChildWithPath(_parentGO, "NoFriendWidget", false);
  friendNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/NumberContainer/ValueLabel");
  getNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/GetContainer/ValueLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "NoFriendWidget/AddFriendButton", [action = std::move(_onFindAction)] {
    if (action) action();
  });
  // Both bulk buttons are registered with the response message that follows their request. A
  // handler path that sends nothing therefore ends in Refuse or RefuseFormat instead of a plain
  // Hint.
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/GetAllButton", [this] { onGetAll(); }, MSG_FRIEND_GET_POWER_RES,
                                               nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/SendAllButton", [this] { onSendAll(); },
                                               MSG_FRIEND_SEND_POWER_RES, nullptr);
}

// The subscriptions point at this object, so they must be gone before it is.
FriendMainUIModule::~FriendMainUIModule() { unsubscribe(); }

void FriendMainUIModule::Refresh(bool _reposition) {
  IFriendUIModule::Refresh(_reposition);
  const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend);
  // The real count also for a full list.
  widget_tools::SetText(friendNumberLabel, FriendUITool::Ratio(FriendUITool::FriendCount(), FriendUITool::kMaxFriends));
  const std::uint32_t got = FriendUITool::TodayCollections();
  const std::uint32_t max = FriendUITool::MaxCollections();
  // Shows the collections left, not those used: 3 taken of 10 gives 7 and 10. A count above the
  // maximum gives 0, since the unsigned subtraction would wrap to a huge number.
  widget_tools::SetText(getNumberLabel, FriendUITool::Ratio(got > max ? 0u : max - got, max));
  std::vector<std::uint64_t> ids;
  // Without a list the ids stay empty, and the tab then looks the same as with no friends.
  if (friends != nullptr) {
    for (const auto& [id, info] : *friends) ids.push_back(id);
  }
  if (!friendDict) return;
  // Must come before the empty check: with no ids left this is what removes the last rows.
  friendDict->DeleteNoInList(ids);
  if (ids.empty()) {
    widget_tools::SetActive(noFriendWidget, true);
    return;
  }
  widget_tools::SetActive(noFriendWidget, false);
  for (const std::uint64_t id : ids) {
    // Rows are reused by friend id, and only an id without a row gets a new one.
    FriendMainWidget* row = friendDict->GetValue(id);
    if (row == nullptr) row = friendDict->Add(id, std::make_unique<FriendMainWidget>());
    // The list cannot be null here, because ids has entries only if it was found.
    if (row != nullptr) row->Refresh(friends->Find(id));
  }
  // Comes after the loop because each row gets its object name in its own Refresh, and the grid
  // sorts by that name.
  friendDict->RePositionNow();
  if (_reposition) friendDict->SpringBegin({14.0f, 234.0f, 0.0f}, 50.0f);
}

void FriendMainUIModule::OnPreClose() {
  IFriendUIModule::OnPreClose();
  unsubscribe();
}

void FriendMainUIModule::OnPreOpen() {
  IFriendUIModule::OnPreOpen();
  // Catches up on changes that arrived while the tab was not subscribed.
  Refresh(false);
  // A second opening without a close in between must not subscribe twice, or each event would be
  // handled twice.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&FriendMgr::OnFriendUpdateAction, this, &FriendMainUIModule::onFriendUpdateAction);
  subscriptions.Add(&FriendMgr::OnGetPowerResAction, this, &FriendMainUIModule::onGetPowerResAction);
  subscriptions.Add(&FriendMgr::OnSendPowerResAction, this, &FriendMainUIModule::onSendPowerResAction);
}

void FriendMainUIModule::unsubscribe() {
  subscriptions.Clear();
}

bool FriendMainUIModule::IsHaveRedPoint() {
  if (!FriendUITool::IsFriendFuncOpen()) return false;
  if (FriendUITool::TodayCollections() >= FriendUITool::MaxCollections()) return false;
  const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend);
  if (friends == nullptr) return false;
  for (const auto& [id, info] : *friends) {
    // The same condition that shows a row's collect button; one such friend is enough.
    if (info.iscangetpower() && !info.isgetpower()) return true;
  }
  return false;
}

void FriendMainUIModule::onFriendUpdateAction() { Refresh(false); }

// Only shows a hint with the amount of a single collection; rows and counters are redrawn through
// onFriendUpdateAction.
void FriendMainUIModule::onGetPowerResAction(const pb::MsgFriendGetPowerRes&) {
  FriendUITool::HintFormat("FriendUI_GetPowerSuccess", FriendUITool::EachCollection());
}

void FriendMainUIModule::onSendPowerResAction(const pb::MsgFriendSendPowerRes&) { FriendUITool::Hint("FriendUI_SendPowerSuccess"); }

void FriendMainUIModule::onSendAll() {
  pb::MsgFriendSendPowerReq req;
  if (const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend)) {
    for (const auto& [id, info] : *friends) {
      // Friends already given to are skipped, and the remaining ids travel in one message.
      if (!info.havesendpower()) req.add_friendid(id);
    }
  }
  if (req.friendid_size() == 0) {
    FriendUITool::Refuse("FriendUI_NoOneCanSendPower");
    return;
  }
  NetMgr::Instance().SendMsg(MSG_FRIEND_SEND_POWER_REQ, req);
}

void FriendMainUIModule::onGetAll() {
  const std::uint32_t got = FriendUITool::TodayCollections();
  const std::uint32_t max = FriendUITool::MaxCollections();
  if (got >= max) {
    FriendUITool::RefuseFormat("FriendUI_OverMaxPowerCnt", max);
    return;
  }
  pb::MsgFriendGetPowerReq req;
  if (const FriendMgr::FriendInfoDict* friends = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_Friend)) {
    for (const auto& [id, info] : *friends) {
      // The ids gathered so far count against the daily maximum. With 28 taken of 30, two ids are
      // added and the loop then stops at 28 + 2. The check above ensures room for at least one.
      if (got + static_cast<std::uint32_t>(req.friendid_size()) >= max) break;
      if (info.iscangetpower() && !info.isgetpower()) req.add_friendid(id);
    }
  }
  if (req.friendid_size() == 0) {
    FriendUITool::Refuse("FriendUI_NoOneCanGetPower");
    return;
  }
  NetMgr::Instance().SendMsg(MSG_FRIEND_GET_POWER_REQ, req);
}
