#pragma once
// The card a long press on a rune icon shows beside the icon: the rune, its name, its main stat
// and up to four sub stats. The press's release hides it. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgRuneDataInfo;
}
class RewardItemWidget;
class RuneWidget;

class RunePressUI : public TBaseUI<RunePressUI> {
 public:
  RunePressUI();
  ~RunePressUI() override;

  void OnInitUICtrl() override;
  void Show(const pb::MsgRuneDataInfo& _rune);
  // Beside the pressed item at that place in the UI root's space, of that width.
  void SetPoition(engine::Vector3 _pos, float _itemWidth);
  // The card's place for an item at (x, y) of that width, with the card's size and the design
  // size of the screen.
  static engine::Vector3 CardPosition(engine::Vector3 _pos, float _itemWidth, float _w, float _h, float _designWidth,
                                      float _designHeight);

  const engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  const engine::UILabel* GetMainStatsLabel() const { return mainStatsLabel.Get(); }
  const engine::UILabel* GetSubStatsLabel(std::size_t _i) const { return subStatsLabelList[_i].Get(); }

 private:
  engine::ObjectRef<engine::UISprite> bgSprite;
  std::unique_ptr<RuneWidget> runeWidget;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> mainStatsLabel;
  std::array<engine::ObjectRef<engine::UILabel>, 4> subStatsLabelList;
};
