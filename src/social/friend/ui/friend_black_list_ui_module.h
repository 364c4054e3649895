#pragma once
// The black-list tab: the black-listed players and their count, and the removal hint while it
// is subscribed. Subscribed to the friend manager from its opening to the next tab's opening.
// Built once by the friends window; main thread only.
#include <cstdint>
#include <memory>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_black_list_widget.h"
#include "ui/widgets/i_friend_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
}

class FriendBlackListUIModule : public IFriendUIModule {
 public:
  using BlackListGrid = UIGridTemplate<std::uint64_t, FriendBlackListWidget>;

  explicit FriendBlackListUIModule(engine::GameObject* _parentGO);
  ~FriendBlackListUIModule() override;

  void Refresh(bool _reposition) override;
  void OnPreClose() override;
  void OnPreOpen() override;

  BlackListGrid* GetBlackListGrid() const { return blackListGridTable.get(); }

 private:
  void onFriendUpdateAction();
  void onDeleteResAction(const pb::MsgFriendDeleteRes& _msgRes);
  void unsubscribe();

  engine::ObjectRef<engine::UILabel> numberLabel;
  std::unique_ptr<BlackListGrid> blackListGridTable;
  engine::ObjectRef<engine::GameObject> noBlackListWidget;
  Subscriptions subscriptions;
};
