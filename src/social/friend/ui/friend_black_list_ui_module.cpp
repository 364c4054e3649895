/*
 * Mirrors the manager's black list into grid rows keyed by player id, with a counter and an empty
 * notice. Refresh takes the dictionary afresh, deletes stale rows, then adds or refills the
 * others. It runs when the tab opens and on the manager's friend update event, which is subscribed
 * in OnPreOpen and released in OnPreClose or on destruction.
 */
#include "social/friend/ui/friend_black_list_ui_module.h"

#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "social/friend/manager/friend_mgr.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/widgets/widget_tools.h"

FriendBlackListUIModule::FriendBlackListUIModule(engine::GameObject* _parentGO) : IFriendUIModule(_parentGO) {
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/NumberTitleLabel/NumberLabel");
  blackListGridTable = std::make_unique<BlackListGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                                       EngineExtends::FindChildWithPath(_parentGO, "ScrollView/FriendWidget", false),
                                                       engine::UISorting::Alphabetic);
  noBlackListWidget = EngineExtends::FindChildWithPath(_parentGO, "NoBlackListWidget", false);
}

// Needed when the module is destroyed without OnPreClose, as the subscriptions hold a pointer to
// it.
FriendBlackListUIModule::~FriendBlackListUIModule() { unsubscribe(); }

void FriendBlackListUIModule::Refresh(bool _reposition) {
  IFriendUIModule::Refresh(_reposition);
  const FriendMgr::FriendInfoDict* blacked = FriendMgr::Instance().GetAllFriendInfo(pb::eFT_BlackList);
  widget_tools::SetText(numberLabel, FriendUITool::Ratio(FriendUITool::BlackListCount(), FriendUITool::kMaxBlackList));
  std::vector<std::uint64_t> ids;
  // The manager can return null for this list; that leaves ids empty and is shown like a list with
  // no entries.
  if (blacked != nullptr) {
    for (const auto& [id, info] : *blacked) ids.push_back(id);
  }
  if (!blackListGridTable) return;
  // Runs even for an empty list, so that the last row disappears before the early return below.
  blackListGridTable->DeleteNoInList(ids);
  if (ids.empty()) {
    widget_tools::SetActive(noBlackListWidget, true);
    return;
  }
  widget_tools::SetActive(noBlackListWidget, false);
  for (const std::uint64_t id : ids) {
    FriendBlackListWidget* row = blackListGridTable->GetValue(id);
    if (row == nullptr) row = blackListGridTable->Add(id, std::make_unique<FriendBlackListWidget>());
    // Dereferencing blacked needs no test here: ids is not empty at this point, and it was filled
    // only from a non-null dictionary. The row keeps the pointer it is given, so refilling
    // existing rows also renews their pointers.
    if (row != nullptr) row->Refresh(blacked->Find(id));
  }
  blackListGridTable->RePositionNow();
  if (_reposition) blackListGridTable->SpringBegin({14.0f, -143.0f, 0.0f}, 50.0f);
}

void FriendBlackListUIModule::OnPreClose() {
  IFriendUIModule::OnPreClose();
  unsubscribe();
}

void FriendBlackListUIModule::OnPreOpen() {
  IFriendUIModule::OnPreOpen();
  Refresh(true);
  // Guards against double registration when the tab is opened twice without a close.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&FriendMgr::OnFriendUpdateAction, this, &FriendBlackListUIModule::onFriendUpdateAction);
  subscriptions.Add(&FriendMgr::OnDeleteResAction, this, &FriendBlackListUIModule::onDeleteResAction);
}

void FriendBlackListUIModule::unsubscribe() {
  subscriptions.Clear();
}

void FriendBlackListUIModule::onFriendUpdateAction() { Refresh(false); }

// Shows the hint only; the rows and the counter follow from onFriendUpdateAction.
void FriendBlackListUIModule::onDeleteResAction(const pb::MsgFriendDeleteRes&) { FriendUITool::Hint("FriendUI_DeleteSuccess"); }
