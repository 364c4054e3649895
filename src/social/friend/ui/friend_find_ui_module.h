#pragma once
// The search tab: the server's suggested players, the name search with its pop-up, a new
// suggestion list at most every five seconds of game time, and a request to every listed player.
// Subscribed to the friend manager from its opening to the next tab's opening. Built once by the
// friends window; main thread only.
#include <memory>
#include <string>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_find_search_one_container.h"
#include "social/friend/ui/friend_find_widget.h"
#include "ui/widgets/i_friend_ui_module.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UIInput;
class UILabel;
}  // namespace engine

class FriendFindUIModule : public IFriendUIModule {
 public:
  using FindGrid = UIGridTemplate<std::string, FriendFindWidget>;
  // The longest name the search sends, in UTF-8 bytes, and the spacing of suggestion lists.
  static constexpr std::size_t kNameBytes = 24;
  static constexpr float kRefreshSeconds = 5.0f;

  explicit FriendFindUIModule(engine::GameObject* _parentGO);
  ~FriendFindUIModule() override;

  void Refresh(bool _reposition) override;
  void OnPreClose() override;
  void OnPreOpen() override;

  FindGrid* GetFindGrid() const { return friendDict.get(); }
  // Among the rows holding a player, the one placed highest on the screen (greatest local y; the
  // first found wins a tie); none when no row holds one.
  FriendFindWidget* GetTopestFindWidget() const;
  FriendFindSearchOneContainer* GetSearchOneContainer() const { return searchOneContainer.get(); }

 private:
  void onFriendUpdateAction();
  void onSearchPlayerInfoAction();
  void onSearchOnePlayerInfoAction(const pb::MsgFriendSearchOnePlayerRes& _msgRes);
  void onRequestResAction(const pb::MsgFriendRequestRes& _msgRes);
  void onSearch();
  void onRefresh();
  void onApplyAll();
  void unsubscribe();

  std::unique_ptr<FriendFindSearchOneContainer> searchOneContainer;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::unique_ptr<FindGrid> friendDict;
  engine::ObjectRef<engine::GameObject> noPlayerWidget;
  engine::ObjectRef<engine::UIInput> searchInput;
  Subscriptions subscriptions;
};
