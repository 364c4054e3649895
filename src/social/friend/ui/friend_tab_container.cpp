/*
 * Builds the tab buttons and routes each click through ShowTabInfo, the one place that changes the
 * selection.
 */
#include "social/friend/ui/friend_tab_container.h"

#include <string>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

FriendTabContainer::FriendTabContainer(engine::GameObject* _parentGO, std::function<void(eFriendTabType)> _showModule)
    : parentGO(_parentGO), showModule(std::move(_showModule)) {
  for (std::int32_t tab = 1; tab <= 4; ++tab) {
    engine::GameObject* button = EngineExtends::FindChildWithPath(_parentGO, "TabButton" + std::to_string(tab), false);
    if (button == nullptr) {
      ELOG_WARN("friends: the tab row has no button {}", tab);
      // A missing button leaves no entry, so GetFriendTabWidget can return null for that tab.
      continue;
    }
    const auto type = static_cast<eFriendTabType>(tab);
    // The callback captures this, so the container must stay at its address.
    chatTabDict[type] = std::make_unique<FriendTabWidget>(button, type, [this](eFriendTabType t) { ShowTabInfo(t); });
  }
}

void FriendTabContainer::ShowTabInfo(eFriendTabType _eTabType) {
  for (const auto& [type, widget] : chatTabDict) widget->SetSelected(false);
  // Stored before showModule runs, so code called from there already reads the new tab.
  eTabType = _eTabType;
  if (FriendTabWidget* widget = GetFriendTabWidget(_eTabType)) widget->SetSelected(true);
  if (showModule) showModule(_eTabType);
}

FriendTabWidget* FriendTabContainer::GetFriendTabWidget(eFriendTabType _tabType) const {
  const auto it = chatTabDict.find(_tabType);
  return it == chatTabDict.end() ? nullptr : it->second.get();
}
