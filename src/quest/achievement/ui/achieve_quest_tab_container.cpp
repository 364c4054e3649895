/*
 * Builds the sub-tab buttons and carries a click from a button to the page. A widget's click calls
 * the container's ShowTabInfo, which records the type, moves the selection to that button and then
 * runs the owner's callback. Red points and the menu's visibility live in the active flags of the
 * engine objects, and IsRed and IsMenuVisible read them back from there.
 */
#include "quest/achievement/ui/achieve_quest_tab_container.h"

#include <string>
#include <utility>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_controls.h"
#include "quest/achievement/achievement_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

AchieveQuestTabWidget::AchieveQuestTabWidget(engine::GameObject* _root, eAchievementType _type,
                                             std::function<void(eAchievementType)> _onTabAction)
    : root(_root), tabType(_type), onTabAction(std::move(_onTabAction)) {
  if (_root == nullptr) return;
  selectedSprite = Child(_root, "SelectedSprite");
  noSelectedSprite = Child(_root, "NoSelectedSprite");
  redSprite = Child(_root, "RedSprite");
  const std::string name = MsgCfgTool::GetMsgByMsgId("Achievement_Tab_" + std::to_string(static_cast<std::int32_t>(_type)));
  for (const char* path : {"SelectedSprite/NameLabel", "NoSelectedSprite/NameNoSelectedLabel"}) {
    if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(_root, path)) label->SetText(name);
  }
  SetActive(redSprite.Get(), false);
  // The handler captures this, so the widget must keep its address while the button can be
  // clicked; the container's unique_ptr sees to that.
  UILogicToolMgr::Instance().SetButtonEvent(_root, "", [this] {
    if (onTabAction) onTabAction(tabType);
  });
}

void AchieveQuestTabWidget::SetSelected(bool _selected) {
  selected = _selected;
  SetActive(selectedSprite.Get(), _selected);
  SetActive(noSelectedSprite.Get(), !_selected);
}

void AchieveQuestTabWidget::SetRedSprite(bool _red) { SetActive(redSprite.Get(), _red); }

bool AchieveQuestTabWidget::IsRed() const {
  const engine::GameObject* red = redSprite.Get();
  return red != nullptr && red->activeSelf();
}

void AchieveQuestTabWidget::SetVisable(bool _visible) { SetActive(root.Get(), _visible); }

AchieveQuestTabContainer::AchieveQuestTabContainer(engine::GameObject* _root, std::function<void(eAchievementType)> _onTabAction)
    : onTabAction(std::move(_onTabAction)) {
  if (_root == nullptr) return;
  tabContainer = Child(_root, "MenuTabContainer");
  tabSprite = Child(_root, "Sprite");
  engine::GameObject* menu = tabContainer.Get();
  engine::GameObject* prefab = Child(_root, "MenuTabContainer/TabButtonPrefab");
  // Without the menu or its template no button is made, and GetTab then answers null for every
  // type.
  if (menu == nullptr || prefab == nullptr) return;
  // The first button stands at -100 and the last of the seventeen at -100 - 16 * 80 = -1380.
  float y = -100.0f;
  for (eAchievementType type : kTabTypes) {
    engine::GameObject* button = GameTool::AddChild(menu, prefab);
    button->SetName("TabButton" + std::to_string(static_cast<std::int32_t>(type)));
    button->transform()->SetLocalPosition({-45.0f, y, 0.0f});
    y -= 80.0f;
    achieveTabDict[type] = std::make_unique<AchieveQuestTabWidget>(button, type, [this](eAchievementType t) { ShowTabInfo(t); });
  }
  // The hidden menu goes with the unturned arrow; SetVisable relies on the two agreeing.
  SetActive(menu, false);
  SetActive(prefab, false);
}

void AchieveQuestTabContainer::ShowTabInfo(eAchievementType _type) {
  curAchieveType = _type;
  // Clearing all of them first leaves one selected at most. A type without a button leaves none
  // selected, yet is still recorded and passed to the callback.
  for (auto& [type, tab] : achieveTabDict) tab->SetSelected(false);
  if (AchieveQuestTabWidget* tab = GetTab(_type)) tab->SetSelected(true);
  if (onTabAction) onTabAction(_type);
}

bool AchieveQuestTabContainer::IsMenuVisible() const {
  const engine::GameObject* menu = tabContainer.Get();
  return menu != nullptr && menu->activeSelf();
}

void AchieveQuestTabContainer::SetVisable(bool _visible) {
  engine::GameObject* menu = tabContainer.Get();
  // The turn below is relative, so a repeated request has to stop here: hiding twice would leave
  // the arrow 90 degrees too far round.
  if (menu == nullptr || IsMenuVisible() == _visible) return;
  if (engine::GameObject* arrow = tabSprite.Get()) arrow->transform()->Rotate({0.0f, 0.0f, _visible ? -90.0f : 90.0f});
  SetActive(menu, _visible);
}

void AchieveQuestTabContainer::SetRedSprite(bool _red) {
  for (auto& [type, tab] : achieveTabDict) {
    // _red is a gate: false puts out every point without looking at the rows, true lets each
    // button ask about its own type.
    tab->SetRedSprite(_red && AchieveQuestInfoWidgetTool::IsHaveRedPoint(AchieveQuestInfoWidgetTool::ConfigsOfType(type)));
  }
}

AchieveQuestTabWidget* AchieveQuestTabContainer::GetTab(eAchievementType _type) const {
  const auto it = achieveTabDict.find(_type);
  return it == achieveTabDict.end() ? nullptr : it->second.get();
}
