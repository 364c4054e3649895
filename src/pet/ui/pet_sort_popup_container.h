#pragma once
// The one-choice sort pop-ups of the pet pickers: buttons "SortButton1" to "SortButton3" choose a
// sort type (1 the default order, 2 by level, 3 by star); choosing the type in force only closes
// the pop-up. Each picker has its own pop-up class and enumeration over the same design. Bound to
// the pop-up's object of the owning screen's layout; the screen owns it. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class PetSortPopupContainer {
 public:
  static constexpr std::int32_t kButtonCount = 3;

  // Without a callback the buttons do nothing.
  PetSortPopupContainer(engine::GameObject* _parentGO, std::function<void(std::int32_t)> _onSortAction);
  virtual ~PetSortPopupContainer() = default;
  // The buttons' handlers refer to this object.
  PetSortPopupContainer(const PetSortPopupContainer&) = delete;
  PetSortPopupContainer& operator=(const PetSortPopupContainer&) = delete;

  std::int32_t GetSortType() const { return sortType; }
  void SetVisible(bool _visible);
  bool IsVisible() const;

 private:
  void OnSortButton(std::int32_t _sortType);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void(std::int32_t)> onSortAction;
  std::int32_t sortType = 2;
};

enum class eSelectPetSortType : std::int32_t { eSPST_Level = 2, eSPST_Star = 3 };
enum class ePetNewConvertSortType : std::int32_t { ePNCST_Level = 2, ePNCST_Star = 3 };
enum class eSelectIncubatorEggSortType : std::int32_t { eSIEST_Level = 2, eSIEST_Star = 3 };

// The bag pet picker's pop-up.
class SelectPetSortContainer : public PetSortPopupContainer {
 public:
  using PetSortPopupContainer::PetSortPopupContainer;
};

// The conversion screen's pop-up.
class PetNewConvertSortContainer : public PetSortPopupContainer {
 public:
  using PetSortPopupContainer::PetSortPopupContainer;
};

// The incubator egg picker's pop-up.
class SelectIncubatorEggSortContainer : public PetSortPopupContainer {
 public:
  using PetSortPopupContainer::PetSortPopupContainer;
};
