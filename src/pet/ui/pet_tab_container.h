#pragma once
// The pet screen's tab bar: six tab buttons ("TabButton1".."TabButton6") for the base info,
// degree, star, train, intimacy and rune tabs. A tap or the screen's tab switch selects a tab and
// has the screen show its module; in a gym region the rune and reinforce tabs are refused with a
// hint and nothing changes. Created once with the screen's template. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

enum ePetUITabType : std::int32_t {
  ePUITT_BaseInfo = 1,
  ePUITT_Skill = 2,
  ePUITT_Rune = 3,
  ePUITT_Evolved = 4,
  ePUITT_Reinforce = 5,
  ePUITT_Degree = 6,
  ePUITT_Intimacy = 7,
  ePUITT_Star = 8,
  ePUITT_Train = 9,
};

class PetTabWidget {
 public:
  PetTabWidget(engine::GameObject* _parentGO, ePetUITabType _tabType, std::function<void(ePetUITabType)> _onTabAction);

  void SetSelected(bool _selected);
  void SetVisible(bool _visible);
  void SetRedSprite(bool _show);
  bool IsHaveRedSprite() const;
  bool IsSelected() const;
  bool IsVisible() const;
  ePetUITabType GetTabType() const { return tabType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  ePetUITabType tabType;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> nameNoSelectedLabel;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  engine::ObjectRef<engine::UISprite> noSelectedSprite;
  engine::ObjectRef<engine::UISprite> redPointSprite;
  std::function<void(ePetUITabType)> onTabAction;
};

class PetTabContainer {
 public:
  // Button n of the bar shows kTabOrder[n - 1].
  static constexpr ePetUITabType kTabOrder[6] = {ePUITT_BaseInfo, ePUITT_Degree, ePUITT_Star,
                                                 ePUITT_Train,    ePUITT_Intimacy, ePUITT_Rune};

  // `showModule` is the screen's ShowUIInfoModule.
  PetTabContainer(engine::GameObject* _parentGO, std::function<void(ePetUITabType)> _showModule);

  // None for a type without a tab (skill, evolved, reinforce).
  PetTabWidget* GetPetTabWidget(ePetUITabType _tabType);
  void ShowTabInfo(ePetUITabType _tabType);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<ePetUITabType, std::unique_ptr<PetTabWidget>> petTabDict;
  std::function<void(ePetUITabType)> showModule;
};
