#pragma once
// The odds-item picker of the reinforce screen's materials: the two odds items (100125, 100133),
// each shown with the count held; a pick of a held one hands its id to the callback and hides the
// picker. Showing or hiding refreshes the counts. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}
class RewardItemWidget;

class RuneReinforceAddOddsItemContainer {
 public:
  static constexpr std::array<std::uint32_t, 2> kOddsItems{100125, 100133};

  RuneReinforceAddOddsItemContainer(engine::GameObject* _parentGO, std::function<void(std::uint32_t)> _onItemClickedAction);
  ~RuneReinforceAddOddsItemContainer();

  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Refresh();
  // A click on the widget of that item: nothing unless one is held.
  void Pick(std::uint32_t _itemId);
  const RewardItemWidget* GetWidget(std::size_t _i) const { return rwdItemWidgetList[_i].get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::array<std::unique_ptr<RewardItemWidget>, 2> rwdItemWidgetList;
  std::function<void(std::uint32_t)> onItemClickedAction;
};
