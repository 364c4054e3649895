#pragma once
// The line lottery's card screen: the 25 numbers with their got marks and the 12 line rewards as
// LotteryMgr holds them, redrawn on every sync; a complete line's reward is collected by a
// click, and the reset and move buttons ask before paying diamonds (a move is refused once more
// than 10 cells are got). The screen keeps no card state of its own. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "proto/lottery.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class RewardItemWidget;

class LotteryLineRewardWidget {
 public:
  LotteryLineRewardWidget(engine::GameObject* _parentGO, std::uint32_t _unIndex);
  ~LotteryLineRewardWidget();
  void ShowRewardItem(const pb::MsgLotteryRewardInfo& _info);
  // Every cell of the line is got in the manager's card.
  bool isCanGetReward() const;
  void OnClick();
  bool IsGet() const { return isGet; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::GameObject> markSprite;
  std::uint32_t unIndex = 0;
  bool isGet = false;
};

class LotteryLineNumberWidget {
 public:
  LotteryLineNumberWidget(engine::GameObject* _parentGO, std::uint32_t _unIndex);
  void SetNumber(bool _isHave, std::uint32_t _number);
  bool IsHave() const { return isHave; }
  std::uint32_t GetNumber() const { return unNumber; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> haveSprite;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::uint32_t unIndex = 0;
  bool isHave = false;
  std::uint32_t unNumber = 0;
};

class LotteryLineUI : public TBaseUI<LotteryLineUI> {
 public:
  static constexpr std::uint32_t kLines = 12;
  static constexpr std::uint32_t kCells = 25;
  static constexpr std::uint32_t kMoveLimit = 10;

  LotteryLineUI();
  ~LotteryLineUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void OnInfoUpdateAction();
  void OnResetRewardAction();
  void OnMoveingNumberAction();
  void ResetFlow();
  void MovingFlow();

  LotteryLineRewardWidget* GetRewardWidget(std::uint32_t _line) const;
  LotteryLineNumberWidget* GetNumberWidget(std::uint32_t _cell) const;

 private:
  std::map<std::uint32_t, std::unique_ptr<LotteryLineRewardWidget>> lineRwdWidgetDict;
  std::map<std::uint32_t, std::unique_ptr<LotteryLineNumberWidget>> lineNumberWidgetDict;
  engine::ObjectRef<engine::UILabel> resetCostLabel;
  engine::ObjectRef<engine::UILabel> movingCostLabel;
};

// The cells of a line: rows 0-4, the diagonal 4-20 (5), columns (6-10), the diagonal 0-24 (11).
std::array<std::uint32_t, 5> LotteryLineCells(std::uint32_t _line);

// The lottery's detail panel: only its close buttons.
class LotteryDetailUI : public TBaseUI<LotteryDetailUI> {
 public:
  void OnInitUICtrl() override;
};

// Switches a detail panel between its normal part and, while the line lottery's activity runs,
// the activity part with the activity's time span.
class LotteryDetailInfoContainer {
 public:
  explicit LotteryDetailInfoContainer(engine::GameObject* _parentGO);
  void OnPreOpen() { Refresh(); }
  void OnPreClose() {}
  void SetVisable(bool _value);
  void Refresh();
  static bool isActivityTime();
  static std::string getActivityTime();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> activityDetailInfoGO;
  engine::ObjectRef<engine::GameObject> normalDetailInfoGO;
  engine::ObjectRef<engine::UILabel> activityTimeLabel;
};
