#pragma once
// The opponent list of a train challenge run: one card per layer of the run's period and
// difficulty, the layers beaten of all, scrolled to the layer reached; a card's reward button
// opens its reward view on the train challenge screen, and the troops button the run's team
// read-only. Without challenge information it stays closed. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

class TrainChallengeNpcGridItem;
namespace engine {
class UILabel;
}  // namespace engine

class TrainChallengeThreeUI : public TBaseUI<TrainChallengeThreeUI> {
 public:
  TrainChallengeThreeUI();
  ~TrainChallengeThreeUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  void ShowUI();
  void close();
  // Where the list springs for the layers beaten: one card of 270 per layer, the reached one in view.
  static float SpringY(std::uint32_t _curLevel);

  UIGridTemplate<std::uint32_t, TrainChallengeNpcGridItem>* GetNpcGrid() const { return npcGrid.get(); }
  engine::UILabel* GetLevelProgressLabel() const { return levelProgressLabel.Get(); }

 private:
  void releaseNpcs();

  std::unique_ptr<UIGridTemplate<std::uint32_t, TrainChallengeNpcGridItem>> npcGrid;
  engine::ObjectRef<engine::UILabel> levelProgressLabel;
};
