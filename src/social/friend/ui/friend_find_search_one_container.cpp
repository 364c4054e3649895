/*
 * Wraps a single find row in a pop-up that Refresh fills and shows, and that the blur button or
 * the row's own click action hides.
 */
#include "social/friend/ui/friend_find_search_one_container.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

FriendFindSearchOneContainer::FriendFindSearchOneContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  userWidget = std::make_unique<FriendFindWidget>();
  userWidget->Init(EngineExtends::FindChildWithPath(_parentGO, "FriendWidget", false));
  // This and the blur handler capture this, so the container must stay at one address while they
  // can fire; the search tab holds it through a unique_ptr.
  userWidget->OnClickAction = [this] { SetVisible(false); };
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
}

void FriendFindSearchOneContainer::SetVisible(bool _value) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
}

bool FriendFindSearchOneContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  // A reference that no longer yields an object counts as hidden.
  return go != nullptr && go->activeSelf();
}

void FriendFindSearchOneContainer::Refresh(const pb::MsgFriendBaseInfo& _playerInfo) {
  // The row is filled before the pop-up is shown, so the previous player does not appear first.
  userWidget->Refresh(FriendFindUserInfo(_playerInfo, true));
  SetVisible(true);
}
