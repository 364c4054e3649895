#pragma once
// The result screen of an egg draw: a one-draw's reward popping in with its luck number, or up to
// ten rewards revealed 0.3 seconds apart on a row that grows into two rows of five, with the ten
// luck numbers. Rewards of rank 4 and 5 get a highlight. While a ten reveal runs the screen
// cannot be closed. One instance; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/lottery.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class RewardItemWidget;

class LotteryOneDrawNumberContainer {
 public:
  void Init(engine::GameObject* _parentGO);
  void SetVisible(bool _value);
  void ShowNumber(std::uint32_t _number);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> numberLabel;
};

class LotteryTenDrawNumberContainer {
 public:
  static constexpr std::size_t kNumbers = 10;
  void Init(engine::GameObject* _parentGO);
  void SetVisible(bool _value);
  void ShowNumber(const std::vector<std::uint32_t>& _numbers);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<engine::ObjectRef<engine::UILabel>> numberLabelList;
};

class LotteryRewardUI : public TBaseUI<LotteryRewardUI> {
 public:
  static constexpr std::size_t kTenWidgets = 10;
  static constexpr float kRevealGap = 0.3f;

  LotteryRewardUI();
  ~LotteryRewardUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;
  // Null shows nothing.
  void ShowUI(const pb::MsgLotteryEggDrawRes* _reply);
  bool IsAnimating() const { return isAnimating; }
  RewardItemWidget* GetOneWidget() const { return rwdOneItemWidget.get(); }
  RewardItemWidget* GetTenWidget(std::size_t _i) const;

  void showRewardItemWidget(RewardItemWidget& _widget, const RewardItem& _rwdItem);
  static void playRewardTween(RewardItemWidget& _widget);
  // The rank that decides the highlight: item and pet table ranks, a rune's param4; 0 otherwise.
  static std::int32_t GetRank(const RewardItem& _rwdItem);
  // Both close buttons: nothing while a ten reveal runs.
  void CloseByButton();

 private:
  engine::Routine singleReveal(std::vector<RewardItem> _items);
  engine::Routine tenReveal(std::vector<RewardItem> _items);
  void placeWidgets(std::size_t _n);

  engine::ObjectRef<engine::GameObject> rewardOneItemGO;
  std::unique_ptr<RewardItemWidget> rwdOneItemWidget;
  engine::ObjectRef<engine::GameObject> rewardTenItemGO;
  std::vector<std::unique_ptr<RewardItemWidget>> rwdTenItemWidgetList;
  LotteryOneDrawNumberContainer oneDrawNumberContainer;
  LotteryTenDrawNumberContainer tenDrawNumberContainer;
  bool isAnimating = false;
  std::uint64_t revealId = 0;
};
