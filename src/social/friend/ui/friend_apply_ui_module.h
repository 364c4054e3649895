#pragma once
// The requests tab: the friend requests waiting for an answer, accept or refuse one or all, and
// the counters. It answers the tab's red point (a request pending). Subscribed to the friend
// manager from its opening to the next tab's opening. Built once by the friends window; main
// thread only.
#include <cstdint>
#include <memory>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_apply_widget.h"
#include "ui/widgets/i_friend_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
}

class FriendApplyUIModule : public IFriendUIModule {
 public:
  using ApplyGrid = UIGridTemplate<std::uint64_t, FriendApplyWidget>;

  explicit FriendApplyUIModule(engine::GameObject* _parentGO);
  ~FriendApplyUIModule() override;

  void Refresh(bool _reposition) override;
  void OnPreClose() override;
  void OnPreOpen() override;
  bool IsHaveRedPoint() override;

  ApplyGrid* GetApplyGrid() const { return friendGridTable.get(); }

 private:
  void onFriendUpdateAction();
  void onFriendApplyAction();
  void onResponseResAction(const pb::MsgFriendResponseRes& _msgRes);
  void onAnswerAll(bool _accept);
  void unsubscribe();

  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UILabel> applyNumberLabel;
  std::unique_ptr<ApplyGrid> friendGridTable;
  engine::ObjectRef<engine::GameObject> noApplyerWidget;
  Subscriptions subscriptions;
};
