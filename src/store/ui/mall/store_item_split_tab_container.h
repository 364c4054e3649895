#pragma once
// The split tabs under a store info module: the item kinds (drawn goods, medicines, balls, other
// goods) and the gift-bag kinds. Each tab widget sits on the container's child "TabButton<n>"
// and shows its name and selected sprite while selected, the other pair while not; a click asks
// its container to show that tab, which selects it and tells the owner. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

enum class eStoreUITabType : std::int32_t {
  eSUITT_DailyPurchase = 1,
  eSUITT_Medichine = 2,
  eSUITT_Ball = 3,
  eSUITT_Other = 4,
};

enum class eStoreUIGiftBagTabType : std::int32_t {
  eSUIGBTT_Super = 1,
  eSUIGBIT_Pet = 2,
  eSUIGBTT_Level = 3,
  eSUIGBTT_Cultivation = 4,
  eSUIGBTT_LimitTime = 5,
};

// The tab widget of either kind of split tab.
template <class TTab>
class StoreSplitTabWidget {
 public:
  StoreSplitTabWidget(engine::GameObject* _parentGO, TTab _tabType, std::function<void(TTab)> _onTabAction);

  void SetSelected(bool _value);
  void SetActive(bool _value);
  bool IsSelected() const;
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

  const TTab tabType;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> nameLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> unSelectedSprite;
  std::function<void(TTab)> onTabAction;
};

// The container of either kind: tabs 1 to kTabCount.
template <class TTab, std::int32_t kTabCount>
class StoreSplitTabContainer {
 public:
  StoreSplitTabContainer(engine::GameObject* _parentGO, std::function<void(TTab)> _onTabChangeAction);

  void ShowTabInfo(TTab _tabType);
  // Shows or hides that tab's object.
  void SetTabActive(TTab _tabType, bool _value);
  StoreSplitTabWidget<TTab>* GetTab(TTab _tabType) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<TTab, std::unique_ptr<StoreSplitTabWidget<TTab>>> mallTabDict;
  std::function<void(TTab)> onTabChangeAction;
};

using StoreItemSplitTablWidget = StoreSplitTabWidget<eStoreUITabType>;
using StoreItemSplitTabContainer = StoreSplitTabContainer<eStoreUITabType, 4>;
using StoreGiftBagSplitTablWidget = StoreSplitTabWidget<eStoreUIGiftBagTabType>;
using StoreGiftBagSplitTabContainer = StoreSplitTabContainer<eStoreUIGiftBagTabType, 5>;

extern template class StoreSplitTabWidget<eStoreUITabType>;
extern template class StoreSplitTabWidget<eStoreUIGiftBagTabType>;
extern template class StoreSplitTabContainer<eStoreUITabType, 4>;
extern template class StoreSplitTabContainer<eStoreUIGiftBagTabType, 5>;
