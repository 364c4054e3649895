#pragma once
// The store window's categories: the tab buttons, the base of a category's content and the
// point stores, which share one panel. A category's function token gates its tab. Main thread
// only.
#include <cstdint>
#include <functional>

#include "config/tables/achievement_config.h"
#include "config/tables/store_config.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

enum class eStoreCategoryType : std::int32_t {
  eSCT_None = 0,
  eSCT_Secret = 1,
  eSCT_Arena = 2,
  eSCT_Master = 3,
  eSCT_CrossLeague = 4,
  eSCT_Consorita = 5,
  eSCT_LotteryStore = 6,
  // Declared; the window builds no tab or module for it.
  eSCT_MythicalPet = 7,
  // The gift bags sold for diamonds, on the window's seventh tab.
  eSCT_GiftBag = 8,
};

class StoreUITabButton {
 public:
  // Without an object nothing is bound and the category stays eSCT_None.
  StoreUITabButton(engine::GameObject* _parentGO, eStoreCategoryType _categoryType,
                   std::function<void(eStoreCategoryType)> _onClicked);

  void SetSelected(bool _value);
  bool IsSelected() const;
  eStoreCategoryType CategoryType = eStoreCategoryType::eSCT_None;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> nameLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> nameNoSelectedLabel;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
};

class StoreUICategoryModule {
 public:
  explicit StoreUICategoryModule(eStoreCategoryType _categoryType) : CategoryType(_categoryType) {}
  virtual ~StoreUICategoryModule() = default;

  virtual void Open() {}
  virtual void Close() {}
  virtual void Clear() {}
  virtual eFunctionTokenType GetFunctokenType() const { return eFunctionTokenType::eFTT_Store; }

  const eStoreCategoryType CategoryType;
};

class StoreUICommonCategorySharedStorePanel;

// A point store: shows the one shared point-store panel (owned by the window) for its store kind.
class StoreUICommonCategoryModule : public StoreUICategoryModule {
 public:
  StoreUICommonCategoryModule(eStoreCategoryType _categoryType, StoreUICommonCategorySharedStorePanel* _sharedStorePanel,
                              eCommonStoreDef _commonStoreDef);

  void Open() override;
  void Close() override;
  void Clear() override;
  eFunctionTokenType GetFunctokenType() const override;

  eCommonStoreDef GetCommonStoreDef() const { return commonStoreDef; }

 private:
  StoreUICommonCategorySharedStorePanel* sharedStorePanel;
  eCommonStoreDef commonStoreDef;
};
