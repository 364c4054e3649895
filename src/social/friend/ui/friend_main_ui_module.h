#pragma once
// The friend list tab: one row per friend, the friend and collection counters, give-to-all and
// collect-all. It answers the tab's red point (stamina to collect and collections left today).
// Subscribed to the friend manager from its opening to the next tab's opening. Built once by the
// friends window; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_main_widget.h"
#include "ui/widgets/i_friend_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
}

class FriendMainUIModule : public IFriendUIModule {
 public:
  using FriendGrid = UIGridTemplate<std::uint64_t, FriendMainWidget>;

  // _onFindAction: the empty list's add button (the search tab).
  FriendMainUIModule(engine::GameObject* _parentGO, std::function<void()> _onFindAction);
  ~FriendMainUIModule() override;

  void Refresh(bool _reposition) override;
  void OnPreClose() override;
  void OnPreOpen() override;
  bool IsHaveRedPoint() override;

  FriendGrid* GetFriendGrid() const { return friendDict.get(); }

 private:
  void onFriendUpdateAction();
  void onGetPowerResAction(const pb::MsgFriendGetPowerRes& _msgRes);
  void onSendPowerResAction(const pb::MsgFriendSendPowerRes& _msgRes);
  void onSendAll();
  void onGetAll();
  void unsubscribe();

  engine::ObjectRef<engine::UILabel> numberLabel;
  std::unique_ptr<FriendGrid> friendDict;
  engine::ObjectRef<engine::GameObject> noFriendWidget;
  engine::ObjectRef<engine::UILabel> friendNumberLabel;
  engine::ObjectRef<engine::UILabel> getNumberLabel;
  Subscriptions subscriptions;
};
