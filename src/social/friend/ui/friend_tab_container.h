#pragma once
// The friends window's row of four tab buttons: selecting a tab marks its button and asks the
// window to show that tab's module. Main thread only.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "social/friend/ui/friend_tab_widget.h"

class FriendTabContainer {
 public:
  // _showModule: the window's switch to the module of a tab.
  FriendTabContainer(engine::GameObject* _parentGO, std::function<void(eFriendTabType)> _showModule);

  void ShowTabInfo(eFriendTabType _eTabType);
  eFriendTabType GetChatTabType() const { return eTabType; }
  FriendTabWidget* GetFriendTabWidget(eFriendTabType _tabType) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<eFriendTabType, std::unique_ptr<FriendTabWidget>> chatTabDict;
  eFriendTabType eTabType = eFriendTabType::eFTT_Main;
  std::function<void(eFriendTabType)> showModule;
};
