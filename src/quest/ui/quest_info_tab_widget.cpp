/*
 * Binds one tab button and switches its looks, red point and click. A plain tab reports its click
 * straight to the owner's action, while the achievement tab passes it to its sub-tab menu, whose
 * choice comes back through the same action. Visibility and the red point are read from the
 * objects themselves, not from stored flags.
 */
#include "quest/ui/quest_info_tab_widget.h"

#include <utility>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "quest/achievement/ui/achieve_quest_tab_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

QuestInfoTabWidget::QuestInfoTabWidget(engine::GameObject* _root, eQuestInfoUITabType _tabType, TabAction _onTabAction)
    : root(_root), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  // With a null root nothing is bound: the tab has no click and reports itself as neither visible
  // nor red.
  if (_root == nullptr) return;
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "NameLabel");
  nameNoSelectedLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "NameNoSelectedLabel");
  selectedSprite = Child(_root, "SelectedSprite");
  noSelectedSprite = Child(_root, "NoSelectedSprite");
  redPointSprite = Child(_root, "RedSprite");
  if (_tabType == eQuestInfoUITabType::eQIUITT_Achievement) {
    engine::GameObject* menu = Child(_root, "MenuContainer");
    // The menu's own part hides and shows; its holder stays up for the arrow.
    SetActive(menu, true);
    // The menu reports only the sub-tab, so the tab type is added here before the owner is told.
    // The callback holds this widget's address, which must therefore stay fixed.
    achieveTabContainer = std::make_unique<AchieveQuestTabContainer>(menu, [this](eAchievementType _type) {
      if (onTabAction) onTabAction(tabType, static_cast<std::int32_t>(_type));
    });
  }
  SetActive(redPointSprite.Get(), false);
  UILogicToolMgr::Instance().SetButtonEvent(_root, "", [this] {
    // A click on the achievement tab starts at the catch-pet sub-tab, whichever one was shown
    // before.
    if (achieveTabContainer) {
      achieveTabContainer->ShowTabInfo(eAchievementType::eAT_CatchPet);
    } else if (onTabAction) {
      onTabAction(tabType, kAchieveCatchPet);
    }
  });
}

// Defined here, where AchieveQuestTabContainer is a complete type, as deleting it through the
// unique_ptr requires.
QuestInfoTabWidget::~QuestInfoTabWidget() = default;

void QuestInfoTabWidget::SetSelected(bool _selected) {
  selected = _selected;
  // The labels are tested first because their game object is reached through them; the sprites are
  // held as game objects already.
  if (nameLabel) SetActive(nameLabel->gameObject(), _selected);
  if (nameNoSelectedLabel) SetActive(nameNoSelectedLabel->gameObject(), !_selected);
  SetActive(selectedSprite.Get(), _selected);
  SetActive(noSelectedSprite.Get(), !_selected);
  if (achieveTabContainer) achieveTabContainer->SetVisable(_selected);
}

void QuestInfoTabWidget::SetRedSprite(bool _red) {
  SetActive(redPointSprite.Get(), _red);
  if (achieveTabContainer) achieveTabContainer->SetRedSprite(_red);
}

bool QuestInfoTabWidget::IsRed() const {
  // Reads the sprite's own active flag, so a red point set on a hidden tab still counts as red.
  const engine::GameObject* red = redPointSprite.Get();
  return red != nullptr && red->activeSelf();
}

void QuestInfoTabWidget::SetVisible(bool _visible) { SetActive(root.Get(), _visible); }

bool QuestInfoTabWidget::IsVisible() const {
  const engine::GameObject* go = root.Get();
  return go != nullptr && go->activeSelf();
}
