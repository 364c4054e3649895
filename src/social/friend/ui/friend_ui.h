#pragma once
// The full-screen friends window: four tabs (friend list, search, requests, black list) on one
// row of tab buttons, the back bar, and the red points of its tabs and of the main screen's
// friend icon. Prepared at game entry, it listens to the friend manager for its whole life, so
// the icon's red point follows new requests and collectable stamina while it is closed. Opening
// asks for a suggested-player list when none is held. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/subscriptions.h"
#include "mainui/hud/main_icon_types.h"
#include "proto/friend.pb.h"
#include "social/friend/ui/friend_tab_container.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_friend_ui_module.h"

class MainUIBackWidget;

class FriendUI : public TBaseUI<FriendUI>, public IShowByTabUI {
 public:
  FriendUI();
  ~FriendUI() override;

  void Init() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void Release() override;

  // Opens the window on the tab, or switches an open window to it.
  void ShowUIByTabType(eFriendTabType _eTabType);
  // An eFriendTabType number; any other opens the friend list.
  void ShowUIByTabType(std::int32_t _tab) override;

  template <class T>
  T* GetFriendModule() const {
    for (const auto& module : friendUIModuleDict) {
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void ShowFriendModule() {
    for (const auto& module : friendUIModuleDict) module->SetVisible(false);
    if (T* chosen = GetFriendModule<T>()) chosen->SetVisible(true);
  }
  bool IsHaveRedPoint() const;

  eFriendTabType GetTabType() const { return tabType; }
  FriendTabContainer* GetTabContainer() const { return tabContainer.get(); }

 private:
  void showTabModule(eFriendTabType _eTabType);
  void updateRedSprite();
  void onFriendUpdate() { updateRedSprite(); }
  void onSearchOne(const pb::MsgFriendSearchOnePlayerRes&) { updateRedSprite(); }
  void onRequestRes(const pb::MsgFriendRequestRes&) { updateRedSprite(); }
  void onResponseRes(const pb::MsgFriendResponseRes&) { updateRedSprite(); }
  void onGetPowerRes(const pb::MsgFriendGetPowerRes&) { updateRedSprite(); }
  void unsubscribe();

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<FriendTabContainer> tabContainer;
  // In the order friend list, search, requests, black list.
  std::vector<std::unique_ptr<IFriendUIModule>> friendUIModuleDict;
  eFriendTabType tabType = eFriendTabType::eFTT_Main;
  Subscriptions subscriptions;
};
