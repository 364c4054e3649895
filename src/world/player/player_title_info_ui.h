#pragma once
// The player card's title screen: two tabs, the league's PvP titles and the arena's titles. The
// lists belong to the PvP subsystems above this one, so the screen asks a maker for each when it
// is built; a tab whose maker is not set stays hidden. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
}  // namespace engine
class CommonTabContainer;

// One tab's title list.
class IPlayerTitleList {
 public:
  virtual ~IPlayerTitleList() = default;
  virtual void Refresh() = 0;
};

class PlayerTitleListFactories : public Singleton<PlayerTitleListFactories> {
 public:
  // Builds the list on the tab's container object.
  using Factory = std::function<std::unique_ptr<IPlayerTitleList>(engine::GameObject* _container)>;
  Factory leagueTitleList;
  Factory arenaTitleList;
};

class PlayerTitleInfoUI : public TBaseUI<PlayerTitleInfoUI> {
 public:
  static constexpr std::int32_t kLeagueTab = 0;
  static constexpr std::int32_t kArenaTab = 1;

  PlayerTitleInfoUI();
  ~PlayerTitleInfoUI() override;

  void ShowUI() { SetVisible(true, false); }
  bool HasTab(std::int32_t _tab) const;
  std::int32_t GetSelectedTab() const { return selectedTab; }
  void OnSelectTab(std::int32_t _tab);

  void OnInitUICtrl() override;
  void OnPreOpen() override;

 private:
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::array<engine::ObjectRef<engine::GameObject>, 2> tabButtons;
  std::array<engine::ObjectRef<engine::GameObject>, 2> containers;
  std::array<std::unique_ptr<IPlayerTitleList>, 2> lists;
  std::int32_t selectedTab = -1;
};
