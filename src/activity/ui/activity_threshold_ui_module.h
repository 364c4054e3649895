#pragma once
// The shared shape of the charge-rebate and diamond-spending panels: rows of an activity's reward
// type 0, each with a threshold (condition1) against one running total, claimable once. Rows sort
// by name (claimable id + 1000, below threshold id + 2000, claimed id + 3000, compared as text),
// claimed first tested. A get click that would send nothing leaves the button locked until the
// answer's message next arrives. The concrete panels give the rules and subscribe to their
// manager. Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "proto/msg_types.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgActivityRewardItem;
}
class RewardItemWidget;

// What tells the two panels apart.
struct ActivityThresholdRules {
  eActivityType type = eActivityType::eATT_None;
  const char* headerPath = "";
  const char* rowPath = "";
  // The threshold text shows condition1 times this.
  float thresholdScale = 1.0f;
  MsgTypes answerType = MSG_UNKNOWN;
  std::function<float()> total;
  std::function<bool(std::uint32_t)> isClaimed;
  std::function<void(std::uint32_t)> claim;
  std::function<std::string()> header;
};

class ActivityThresholdWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCount = 4;

  explicit ActivityThresholdWidget(const ActivityThresholdRules& _rules);
  ~ActivityThresholdWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  void RefreshUI(std::uint32_t _id);

  RewardItemWidget* GetRewardWidget(std::size_t _i) const { return _i < rwdItemWigetList.size() ? rwdItemWigetList[_i].get() : nullptr; }
  engine::UILabel* GetThresholdLabel() const { return thresholdLabel.Get(); }
  engine::UIButton* GetGoButton() const { return goButton.Get(); }
  engine::UIButton* GetGetButton() const { return getButton.Get(); }
  engine::UISprite* GetRwdSprite() const { return getRwdSprite.Get(); }

 private:
  void onGetClicked();
  void onGoClicked();

  const ActivityThresholdRules& rules;
  engine::ObjectRef<engine::UILabel> thresholdLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCount> rwdItemWigetList;
  engine::ObjectRef<engine::UIButton> goButton;
  engine::ObjectRef<engine::UIButton> getButton;
  engine::ObjectRef<engine::UISprite> getRwdSprite;
  // The row of the last refresh that found its reward item.
  std::optional<std::uint32_t> atyRwdId;
};

class ActivityThresholdUIModule : public IActivityUIModule {
 public:
  ActivityThresholdUIModule(engine::GameObject* _parentGO, ActivityThresholdRules _rules);
  ~ActivityThresholdUIModule() override;

  bool IsHaveRedPoint() override;
  void Refresh() override;

  UIGridTemplate<std::uint32_t, ActivityThresholdWidget>* GetGrid() const { return widgetGrid.get(); }
  engine::UILabel* GetHeaderLabel() const { return headerLabel.Get(); }

 protected:
  // The claim answer: the row's rewards queued on the fly-out screen.
  void OnClaimAnswer(std::uint32_t _cfgId);

 private:
  ActivityThresholdRules rules;
  engine::ObjectRef<engine::UILabel> headerLabel;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityThresholdWidget>> widgetGrid;
};
