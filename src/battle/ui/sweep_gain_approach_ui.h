#pragma once
// The sweep result screen: one block per fight, titled with its number, whose reward icons pop in
// one after another, the blocks revealed in turn. While a reveal runs the screen is locked and any
// button first skips to the end. The confirm button runs the caller's action (a new sweep) and the
// screen stays open. Reveal and pop routines stop when the screen closes. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class RewardItemWidget;

namespace engine {
class UIGrid;
class UIProgressBar;
class UITable;
}  // namespace engine

class SweepGainApproachItemWidget {
 public:
  explicit SweepGainApproachItemWidget(engine::GameObject* _parentGO);
  ~SweepGainApproachItemWidget();
  SweepGainApproachItemWidget(const SweepGainApproachItemWidget&) = delete;
  SweepGainApproachItemWidget& operator=(const SweepGainApproachItemWidget&) = delete;

  void Refresh(std::int32_t _index, const std::vector<RewardItem>& _rewards, bool _final, bool _relayout);
  // Lays the grid out now; the next layout pass lays the block out and runs the action.
  void Reposition(std::function<void()> _action);
  void SetVisible(bool _visible);
  void HideWidgets(std::size_t _count);
  void Tweening(float _interval, std::size_t _count);
  // Starts the wait for the layout; the number of visible icons.
  std::size_t PrepareTweening(std::function<void()> _action);

  bool IsVisible() const;
  bool IsRepositionFinish() const { return isRespositionFinish; }
  const engine::UILabel* GetTimeLabel() const { return timeLabel.Get(); }
  bool IsFinishShown() const;
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetIcons() const { return itemList; }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::Routine popCO(float _interval, std::size_t _count);
  engine::Routine waitLayoutCO(std::function<void()> _action);
  void stopPop();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::ObjectRef<engine::GameObject> finishObject;
  engine::ObjectRef<engine::UITable> widgetTable;
  engine::ObjectRef<engine::GameObject> iconTemplate;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<RewardItemWidget>> itemList;
  bool isRespositionFinish = false;
  engine::RoutineHandle popRoutine;
  engine::RoutineHandle layoutRoutine;
  std::uint64_t gridCallback = 0;
};

class SweepGainApproachUI : public TBaseUI<SweepGainApproachUI> {
 public:
  static constexpr std::size_t kBlocksAtSetUp = 10;

  SweepGainApproachUI();
  ~SweepGainApproachUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowUI(std::vector<RewardItem> _rewards, std::function<void()> _onConfirm);
  void ShowUI(std::vector<std::vector<RewardItem>> _rewardsList, std::function<void()> _onConfirm);
  void FinishAnimation();
  void Clear();
  void DoTest1();
  void DoTest10();

  bool IsLocked() const { return lockScreen; }
  const std::vector<std::unique_ptr<SweepGainApproachItemWidget>>& GetBlocks() const { return itemList; }
  float GetScrollBarValue() const;

 private:
  void startReveal();
  SweepGainApproachItemWidget* block(std::size_t _i);
  void relayoutTable();
  engine::Routine singleCO(std::vector<RewardItem> _rewards);
  engine::Routine severalCO();
  engine::Routine finishCO();
  void onGet();
  void onClose();
  void stopReveal();
  void setScrollBar(float _value);

  engine::ObjectRef<engine::GameObject> blockTemplate;
  engine::ObjectRef<engine::GameObject> scrollView;
  engine::ObjectRef<engine::UIProgressBar> scrollBar;
  engine::ObjectRef<engine::UITable> itemTable;
  std::vector<std::unique_ptr<SweepGainApproachItemWidget>> itemList;
  bool lockScreen = false;
  engine::RoutineHandle revealRoutine;
  std::optional<std::vector<std::vector<RewardItem>>> rewardItemsList;
  std::function<void()> onConfirmAction;
};
