/*
 * Lists the pending friend requests as grid rows keyed by player id and answers them in bulk.
 * Refresh reads FriendMgr's request dictionary afresh each time, so this module keeps no copy of
 * it; the manager's events, the opening of the tab and the replies to answers all end in Refresh.
 * Rows send their own single answers, while the two lower buttons go through onAnswerAll. Both
 * kinds of reply come back to onResponseResAction as long as the tab is subscribed, which lasts
 * from OnPreOpen to OnPreClose or destruction.
 */
#include "social/friend/ui/friend_apply_ui_module.h"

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

FriendApplyUIModule::FriendApplyUIModule(engine::GameObject* _parentGO) : IFriendUIModule(_parentGO) {
  // The paths are looked up below _parentGO, so renaming or moving a node in the layout has to be
  // matched here.
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/NumberTitleLabel/NumberLabel");
  applyNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/NumberTitleLabel/NumberLabel");
  friendGridTable = std::make_unique<ApplyGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                                EngineExtends::FindChildWithPath(_parentGO, "ScrollView/FriendWidget", false),
                                                engine::UISorting::Alphabetic);
  noApplyerWidget = EngineExtends::FindChildWithPath(_parentGO, "NoApplyWidget", false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Both handlers capture this, so the module has to live as long as these buttons can be clicked.
  tools.SetButtonEvent(_parentGO, "DownContainer/RefuseAllButton", [this] { onAnswerAll(false); });
  tools.SetButtonEvent(_parentGO, "DownContainer/AgressAllButton", [this] { onAnswerAll(true); });
}

// Covers a module destroyed while its tab is still open, when OnPreClose has not run and the
// subscriptions still point at this object.
FriendApplyUIModule::~FriendApplyUIModule() { unsubscribe(); }

void FriendApplyUIModule::Refresh(bool _reposition) {
  IFriendUIModule::Refresh(_reposition);
  const FriendMgr::ApplyDict& asks = FriendMgr::Instance().GetAllApplyUserInfo();
  widget_tools::SetText(numberLabel, FriendUITool::Ratio(FriendUITool::FriendCount(), FriendUITool::kMaxFriends));
  // Both counters are set before the grid check and the empty-list return, so they are updated
  // even when no row is drawn.
  widget_tools::SetText(applyNumberLabel, std::to_string(asks.Count()));
  std::vector<std::uint64_t> ids;
  for (const auto& [id, info] : asks) ids.push_back(id);
  if (!friendGridTable) return;
  // Rows whose request is gone are dropped before the empty check; otherwise the last answered
  // request would stay on screen beside the empty notice.
  friendGridTable->DeleteNoInList(ids);
  if (ids.empty()) {
    widget_tools::SetActive(noApplyerWidget, true);
    return;
  }
  widget_tools::SetActive(noApplyerWidget, false);
  for (const std::uint64_t id : ids) {
    FriendApplyWidget* row = friendGridTable->GetValue(id);
    // Existing rows are reused and only new ids get a widget. With rows 5 and 7 and requests 7 and
    // 9, row 5 is deleted, 7 is refilled and 9 is added.
    if (row == nullptr) row = friendGridTable->Add(id, std::make_unique<FriendApplyWidget>());
    if (row != nullptr) row->Refresh(asks.Find(id));
  }
  friendGridTable->RePositionNow();
  // Event-driven refreshes pass false, so a request arriving while the player scrolls does not
  // move the list; opening the tab passes true.
  if (_reposition) friendGridTable->SpringBegin({14.0f, -97.0f, 0.0f}, 50.0f);
}

void FriendApplyUIModule::OnPreClose() {
  IFriendUIModule::OnPreClose();
  unsubscribe();
}

void FriendApplyUIModule::OnPreOpen() {
  IFriendUIModule::OnPreOpen();
  Refresh(true);
  // Opening again without a close in between would otherwise register each handler twice and run
  // it twice per event. The refresh above still happens in that case.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&FriendMgr::OnFriendUpdateAction, this, &FriendApplyUIModule::onFriendUpdateAction);
  subscriptions.Add(&FriendMgr::OnFriendApplyAction, this, &FriendApplyUIModule::onFriendApplyAction);
  subscriptions.Add(&FriendMgr::OnResponseResAction, this, &FriendApplyUIModule::onResponseResAction);
}

void FriendApplyUIModule::unsubscribe() {
  subscriptions.Clear();
}

// Reads the manager directly, so the answer does not depend on the tab having been opened or
// subscribed.
bool FriendApplyUIModule::IsHaveRedPoint() { return FriendUITool::IsFriendFuncOpen() && !FriendMgr::Instance().GetAllApplyUserInfo().Empty(); }

void FriendApplyUIModule::onFriendUpdateAction() { Refresh(false); }

void FriendApplyUIModule::onFriendApplyAction() { Refresh(false); }

void FriendApplyUIModule::onResponseResAction(const pb::MsgFriendResponseRes& _msgRes) {
  Refresh(false);
  // Only a reply with exactly one result gets a message. Answering three requests at once brings
  // no hint of its own, just the refreshed list.
  if (_msgRes.retinfo_size() != 1) return;
  const pb::MsgFriendResponseRetInfo& ret = _msgRes.retinfo(0);
  if (ret.errorcode() == pb::eFE_Error_OK) {
    FriendUITool::Hint(ret.friendresponseinfo().isaccepted() ? "FriendUI_Apply_AgressSuccess" : "FriendUI_Apply_RejectSuccess");
  } else {
    FriendUITool::ErrorCodeHint(ret.errorcode());
  }
}

void FriendApplyUIModule::onAnswerAll(bool _accept) {
  const FriendMgr::ApplyDict& asks = FriendMgr::Instance().GetAllApplyUserInfo();
  // Tested before the friend limit, so with no requests and a full friend list the player is told
  // there is nobody to accept.
  if (asks.Empty()) {
    FriendUITool::Hint(_accept ? "FriendUI_NoAcceptPlayer" : "FriendUI_NoRejectPlayer");
    return;
  }
  // The limit concerns accepting only; refusing all still works with a full friend list.
  if (_accept && FriendUITool::FriendCount() >= FriendUITool::kMaxFriends) {
    FriendUITool::Hint("FriendUI_FriendFull");
    return;
  }
  pb::MsgFriendResponseReq req;
  for (const auto& [id, info] : asks) {
    pb::MsgFriendResponseInfo* answer = req.add_friendresponseinfo();
    answer->set_playerid(id);
    answer->set_isaccepted(_accept);
  }
  // One message carries an answer for every pending request. The rows are left alone here and
  // change when a later event calls Refresh.
  NetMgr::Instance().SendMsg(MSG_FRIEND_RESPONSE_REQ, req);
}
