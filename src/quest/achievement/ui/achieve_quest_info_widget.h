#pragma once
// One row of the achievement page: the chain's current row of a type with its icon, title,
// description, progress bar, up to ten reward cells and the go, get or done button. The row's
// name orders the list: id + 1,000,000 claimable, + 2,000,000 in progress, + 3,000,000 taken.
// The get button sends the claim and stays locked until its answer or the guarded binding's
// time-out. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

class AchievementConfig;
class RewardItemWidget;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class AchieveQuestInfoWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCells = 10;

  AchieveQuestInfoWidget();
  ~AchieveQuestInfoWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const AchievementConfig* _cfg);
  void Clear() override;

  // The name that orders the row: the id plus the part for its state.
  static std::uint32_t RowName(const AchievementConfig& _cfg);
  const AchievementConfig* GetConfig() const { return achieveConfig; }
  RewardItemWidget* GetRewardCell(std::size_t _index) const { return rewardGrid[_index].get(); }

 private:
  const AchievementConfig* achieveConfig = nullptr;
  std::array<engine::ObjectRef<engine::UISprite>, 4> prefixSprites;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UIProgressBar> targetBar;
  engine::ObjectRef<engine::UILabel> targetLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCells> rewardGrid;
  engine::ObjectRef<engine::GameObject> goButton;
  engine::ObjectRef<engine::GameObject> getButton;
  engine::ObjectRef<engine::GameObject> doneButton;
};
