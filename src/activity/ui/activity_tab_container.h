#pragma once
// The activity window's tab strip: one tab per activity type that has a button, built hidden, laid
// out by the grid in the display order, and the selection, which shows the selected type's panel
// through the window. Owned by its window; main thread only.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class Transform;
class UIGrid;
class UISprite;
class UIWidget;
}  // namespace engine

class ActivityTabWidet {
 public:
  // Binds the children of the button and hides it; the click calls the action with the type.
  ActivityTabWidet(engine::GameObject* _parentGO, eActivityType _tabType, std::function<void(eActivityType)> _onTabAction);

  void SetVisable(bool _visible);
  bool IsVisable() const;
  void SetSelected(bool _selected);
  bool IsSelected() const;
  void SetRedSprite(bool _visible);
  bool IsRedSprite() const;
  void SetLimitedTimeSprite(bool _visible);
  eActivityType GetTabType() const { return tabType; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eActivityType tabType;
  engine::ObjectRef<engine::GameObject> selectedWidget;
  engine::ObjectRef<engine::GameObject> unSelectedWidget;
  engine::ObjectRef<engine::GameObject> redSprite;
  engine::ObjectRef<engine::GameObject> limitedSprite;
  std::function<void(eActivityType)> onTabAction;
};

class ActivityTabContainer {
 public:
  using T = eActivityType;
  // The types with a tab, in creation order.
  static constexpr std::array<T, 19> kTabTypes{
      T::eATT_Rank1,       T::eATT_Rank2,          T::eATT_Miraso,        T::eATT_DailyOnePay,  T::eATT_Level,
      T::eATT_AccumulateLogin, T::eATT_InviteFriend, T::eATT_AccumulateCharge, T::eATT_DailySixPay, T::eATT_DailyOneThreeSix,
      T::eATT_PayRank,     T::eATT_DiamondCost,    T::eATT_GrowthFund,    T::eATT_DayPayAccmulate, T::eATYT_OnePay,
      T::eATYT_GiftBag,    T::eATYT_MonthCard,     T::eATYT_Food,         T::eATYT_DailySign};
  static constexpr std::array<T, 4> alwaysShowActivityTypes{T::eATYT_GiftBag, T::eATYT_MonthCard, T::eATYT_Food, T::eATYT_DailySign};
  // The display order of the tabs.
  static constexpr std::array<T, 19> sortList{
      T::eATT_DailyOneThreeSix, T::eATYT_GiftBag,   T::eATYT_MonthCard,       T::eATYT_OnePay,  T::eATT_DayPayAccmulate,
      T::eATT_DiamondCost,      T::eATT_DailySixPay, T::eATT_GrowthFund,      T::eATT_AccumulateLogin, T::eATT_PayRank,
      T::eATT_Rank1,            T::eATT_Rank2,       T::eATT_Miraso,          T::eATT_DailyOnePay, T::eATT_InviteFriend,
      T::eATT_Level,            T::eATT_AccumulateCharge, T::eATYT_Food,      T::eATYT_DailySign};
  // Hidden whatever the list says.
  static constexpr std::array<T, 2> kHiddenTypes{T::eATT_DailyOneThreeSix, T::eATYT_GiftBag};

  // _showModule shows the panel of a type (the window's ShowActivityModule); it answers false when
  // the type has no panel.
  ActivityTabContainer(engine::GameObject* _parentGO, const std::vector<eActivityType>& _welfareTypes,
                       std::function<bool(eActivityType)> _showModule);

  // Rebuilds the shown tabs for the window kind and selects the default (or priority) tab.
  void onActivityInfoAction(eActivityType defaultType, bool isWelfare);
  void ShowTabInfo(eActivityType eTabType);
  // The grid's order: numeric names by their place in sortList, other numbers after them by value,
  // names that are no number last by text. A strict weak order.
  static bool TabSort(const engine::Transform* trans1, const engine::Transform* trans2);
  ActivityTabWidet* GetActivityTabWidet(eActivityType eTabType) const;
  eActivityType GetChatTabType() const { return eTabType; }
  void RepositionNow();
  // The shown tabs in creation order.
  std::vector<eActivityType> ShownTabs() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<eActivityType, std::unique_ptr<ActivityTabWidet>> chatTabDict;
  eActivityType eTabType = eActivityType::eATT_None;
  engine::ObjectRef<engine::UIGrid> tabGrid;
  const std::vector<eActivityType>& welfareTypes;
  std::function<bool(eActivityType)> showModule;
};
