#pragma once
// One row of the quest book's main page: the quest's type mark, title, objective, progress bar,
// ten reward cells (a rune after the list) and the go or done button. The row's name orders the
// list: type, then completed, in progress, available, each by id. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "quest/manager/quest_info.h"
#include "ui/widgets/list_item_value.h"

class RewardItemWidget;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
}  // namespace engine

class MainQuestInfoWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCells = 10;
  // Cells shown empty after the rewards, so that a row always shows this many frames.
  static constexpr std::size_t kShownCells = 5;

  MainQuestInfoWidget();
  ~MainQuestInfoWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const QuestInfoPtr& _quest, std::int32_t _index);
  void Clear() override;

  // QuestType x 100,000,000 + the status part + the quest row's id.
  static std::uint64_t RowName(const QuestInfo& _quest);
  const QuestInfoPtr& GetQuestInfo() const { return questInfo; }
  RewardItemWidget* GetRewardCell(std::size_t _index) const { return rewardGrid[_index].get(); }
  bool IsFinished() const { return finished; }

 private:
  void ClearRewards();
  void ShowRewards(const QuestRewardConfig* _reward);

  QuestInfoPtr questInfo;
  engine::ObjectRef<engine::GameObject> mainQuestSprite;
  engine::ObjectRef<engine::GameObject> branchSprite;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UIProgressBar> questTargetCntBar;
  engine::ObjectRef<engine::UILabel> questTargetCntLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCells> rewardGrid;
  engine::ObjectRef<engine::GameObject> goButton;
  engine::ObjectRef<engine::GameObject> getButton;
  engine::ObjectRef<engine::GameObject> doneButton;
  bool finished = false;
  // The reward row the cells show: a refresh with the same row leaves them as they are.
  const QuestRewardConfig* shownReward = nullptr;
  bool rewardsShown = false;
};
