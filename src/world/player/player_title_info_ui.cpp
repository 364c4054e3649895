#include "world/player/player_title_info_ui.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace {

constexpr const char* kContainers[] = {"LeagueContainer", "ArenaContainer"};
constexpr const char* kTabButtons[] = {"TabContainer/TabButton1", "TabContainer/TabButton2"};

}  // namespace

PlayerTitleInfoUI::PlayerTitleInfoUI() = default;
PlayerTitleInfoUI::~PlayerTitleInfoUI() = default;

bool PlayerTitleInfoUI::HasTab(std::int32_t _tab) const {
  return _tab >= 0 && _tab < static_cast<std::int32_t>(lists.size()) && lists[static_cast<std::size_t>(_tab)] != nullptr;
}

void PlayerTitleInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const PlayerTitleListFactories& factories = PlayerTitleListFactories::Instance();
  const PlayerTitleListFactories::Factory* makers[] = {&factories.leagueTitleList, &factories.arenaTitleList};
  for (std::size_t i = 0; i < lists.size(); ++i) {
    containers[i] = EngineExtends::FindChildWithPath(root, kContainers[i]);
    tabButtons[i] = EngineExtends::FindChildWithPath(root, kTabButtons[i]);
    if (*makers[i] && containers[i]) lists[i] = (*makers[i])(containers[i].Get());
    if (engine::GameObject* button = tabButtons[i].Get()) button->SetActive(lists[i] != nullptr);
    if (engine::GameObject* container = containers[i].Get()) container->SetActive(false);
  }
  tabContainer = std::make_unique<CommonTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                      [this](std::int32_t index) { OnSelectTab(index); },
                                                      [this](std::int32_t index) { return HasTab(index); });
  UILogicToolMgr::Instance().SetButtonEvent(root, "BackContainer/BackButton", [this] { SetVisible(false, false); });
}

void PlayerTitleInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  const std::int32_t first = HasTab(kLeagueTab) ? kLeagueTab : HasTab(kArenaTab) ? kArenaTab : -1;
  if (first >= 0 && tabContainer) tabContainer->Select(first, true);
}

void PlayerTitleInfoUI::OnSelectTab(std::int32_t _tab) {
  if (!HasTab(_tab)) return;
  selectedTab = _tab;
  for (std::size_t i = 0; i < containers.size(); ++i) {
    if (engine::GameObject* container = containers[i].Get()) container->SetActive(static_cast<std::int32_t>(i) == _tab);
  }
  lists[static_cast<std::size_t>(_tab)]->Refresh();
}
