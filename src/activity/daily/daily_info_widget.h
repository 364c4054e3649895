#pragma once
// One row of the quest screen's daily page. One class serves six kinds: the two month cards, the
// permanent card, the timed power and fatigue gifts and a daily task. Each kind fills the same
// template (title, description, progress, up to ten reward slots, one of three buttons) from its
// manager and names the row by its button, so the host's grid lists claimable rows first, rows in
// progress next and finished rows last. Claims go out only when the local state allows them; the
// server's answers reach the host through the managers' events. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class DailyConfig;
class MonthCardConfig;
class RewardItemWidget;

enum class eDailyIntoWidgetType : std::int32_t {
  eDIWT_MonthCard = 0,
  eDIWT_GoodMonthCard = 1,
  eDIWT_ForeverCard = 2,
  eDIWT_Power = 3,
  eDIWT_Fatigue = 4,
  eDIWT_Daily = 5,
};

class DailyInfoWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardSlots = 10;
  // The slots shown as empty frames when the list is shorter; the rest hide.
  static constexpr std::size_t kFramedSlots = 5;

  DailyInfoWidget();
  ~DailyInfoWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  // Keeps the kind and the month card row.
  void Clear() override;
  // 1 or 2 shows that background; anything outside 1 to 3 is taken as 1; 3 hides both.
  void SetIndex(std::int32_t n);
  void refreshGrid(const std::vector<RewardItem>* list);

  void RefreshDaily(const DailyConfig* cfg);
  void RefreshMonthCard(std::uint32_t cardType);
  void RefreshForeverCard();
  void RefreshPower();
  void RefreshFatigue();

  void OnGoButtonClick();
  void OnGetButtonClick();

  eDailyIntoWidgetType GetWidgetType() const { return eDailyWidgetType; }
  engine::UILabel* GetTitleLabel() const { return titleLabel.Get(); }
  engine::UILabel* GetDescLabel() const { return descLabel.Get(); }
  engine::UIProgressBar* GetBar() const { return questTargetCntBar.Get(); }
  engine::UILabel* GetBarLabel() const { return questTargetCntLabel.Get(); }
  engine::UIButton* GetGoButton() const { return goButton.Get(); }
  engine::UIButton* GetGetButton() const { return getButton.Get(); }
  engine::UIButton* GetDoneButton() const { return doneButton.Get(); }
  RewardItemWidget* GetRewardSlot(std::size_t i) const { return i < rewardGrid.size() ? rewardGrid[i].get() : nullptr; }
  engine::UISprite* GetBackground(std::size_t i) const { return i < iconSpriteList.size() ? iconSpriteList[i].Get() : nullptr; }

 private:
  enum class Button { Go, Get, Done, None };
  // Shows the button and names the row: get, done or otherwise (go or none).
  void ShowButton(Button button, std::uint32_t getName, std::uint32_t doneName, std::uint32_t otherName);
  void SetProgress(std::uint32_t cur, std::uint32_t target);
  void SetTexts(const std::string& title, const std::string& desc);

  std::array<engine::ObjectRef<engine::UISprite>, 2> iconSpriteList;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UIProgressBar> questTargetCntBar;
  engine::ObjectRef<engine::UILabel> questTargetCntLabel;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardGrid;
  engine::ObjectRef<engine::UIButton> goButton;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::UIButton> doneButton;
  eDailyIntoWidgetType eDailyWidgetType = eDailyIntoWidgetType::eDIWT_Daily;
  std::uint32_t powerId = 0;
  std::uint32_t fatigueId = 0;
  const DailyConfig* dailyCfg = nullptr;
  const MonthCardConfig* monthCardCfg = nullptr;
};
