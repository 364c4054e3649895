#pragma once
// The luck pool window: the 16-cell wheel with the draw buttons and the luck points on the left;
// the winners list, how to get more draws, the pay button and the five draw-count boxes on the
// right. Every number comes from LuckWheelMgr and the luck wheel activity's record; the screen
// keeps only its widgets. A draw answer plays the wheel's motions behind an input mark, then adds
// the draws to the winners and opens the reward screen. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "activity/luckpool/luck_pool_wheel.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/activity.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class RewardItemWidget;
class UISplitProgressBar;

// The buttons' refusal when no draw can be sent: the daily cap reached by the draws bought, the
// cap reached by today's draws, or an offer to charge.
enum class LuckPoolDrawRefusal { DailyCapBought, DailyCapToday, OfferCharge };
LuckPoolDrawRefusal LuckPoolRefusalFor(float _dailyCap, std::uint32_t _drawsBought, std::uint32_t _drawsToday);
// The hundreds, tens and units digit of the luck points.
std::array<std::uint32_t, 3> LuckPoolDigits(std::uint32_t _value);

class LuckPoolButtonWidget : public LuckPoolBaseWidget {
 public:
  explicit LuckPoolButtonWidget(engine::GameObject* _parentGO);
  void Refresh() override;
  void SetValue(std::uint32_t _luckPoint);
  void OnDraw(bool _ten);

 private:
  std::array<engine::ObjectRef<engine::UISprite>, 3> numberSprites;
  engine::ObjectRef<engine::UILabel> limitLabel;
  engine::ObjectRef<engine::UILabel> leftLabel;
  engine::ObjectRef<engine::GameObject> oneRedpoint;
  engine::ObjectRef<engine::GameObject> tenRedpoint;
};

class LuckPoolLeftContainer {
 public:
  explicit LuckPoolLeftContainer(engine::GameObject* _parentGO);
  ~LuckPoolLeftContainer();
  void Refresh();
  LuckPoolWheelWidget* GetWheelWidget() const { return luckPoolWheelWidget.get(); }

 private:
  std::unique_ptr<LuckPoolWheelWidget> luckPoolWheelWidget;
  std::unique_ptr<LuckPoolButtonWidget> luckPoolButtonWidget;
};

class LuckPoolBottomItem {
 public:
  explicit LuckPoolBottomItem(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgActivityRewardItem& _item);
  enum class State { Claimed, Claimable, Locked };
  State GetState() const { return state; }

 private:
  void OnPress(bool _pressed);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::optional<pb::MsgActivityRewardItem> atyRewardItem;
  engine::ObjectRef<engine::GameObject> preOpen;
  engine::ObjectRef<engine::GameObject> unOpen;
  engine::ObjectRef<engine::GameObject> opened;
  engine::ObjectRef<engine::UILabel> label;
  engine::ObjectRef<engine::GameObject> completeSprite;
  State state = State::Locked;
};

class LuckPoolBottomWidget : public LuckPoolBaseWidget {
 public:
  static constexpr std::size_t kBoxes = 5;
  explicit LuckPoolBottomWidget(engine::GameObject* _parentGO);
  ~LuckPoolBottomWidget() override;
  void Refresh() override;
  const std::vector<std::unique_ptr<LuckPoolBottomItem>>& GetItems() const { return itemList; }
  float GetBarValue() const;

 private:
  std::vector<std::unique_ptr<LuckPoolBottomItem>> itemList;
  engine::ObjectRef<engine::UILabel> drawLabel;
  std::unique_ptr<UISplitProgressBar> progressBar;
};

class LuckPoolRightContainer {
 public:
  explicit LuckPoolRightContainer(engine::GameObject* _parentGO);
  ~LuckPoolRightContainer();
  void Refresh(bool _reposition);
  std::size_t GetRowCount() const { return labelGridList.size(); }
  LuckPoolBottomWidget* GetBottomWidget() const { return bottomWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> rowTemplate;
  engine::ObjectRef<engine::UIGrid> grid;
  engine::ObjectRef<engine::UIPanel> scrollPanel;
  engine::ObjectRef<engine::UIProgressBar> dragBar;
  engine::ObjectRef<engine::GameObject> noRecordLabel;
  engine::ObjectRef<engine::UILabel> purchaseNum;
  engine::ObjectRef<engine::GameObject> noChanceLabel;
  std::vector<engine::ObjectRef<engine::UILabel>> labelGridList;
  std::unique_ptr<LuckPoolBottomWidget> bottomWidget;
};

// A row of five slots for each wheel stop's reward; the screen does not create one.
class LuckPoolRewardWidget : public LuckPoolBaseWidget {
 public:
  explicit LuckPoolRewardWidget(engine::GameObject* _parentGO);
  ~LuckPoolRewardWidget() override;
  void Refresh() override;
  void OnMoveFinish(std::int32_t _index, ISwitchObject* _cell);

 private:
  engine::ObjectRef<engine::UIGrid> grid;
  std::vector<std::unique_ptr<RewardItemWidget>> slots;
};

class LuckPoolUI : public TBaseUI<LuckPoolUI> {
 public:
  LuckPoolUI();
  ~LuckPoolUI() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Refresh(bool _reposition);
  void OnInfoUpdate();
  void OnPlayerRwdInfoAction();
  void OnGetBoxRwdAction(std::uint32_t _boxRwdId);
  void OnDrawResAction(const std::vector<std::uint32_t>& _ids);
  void OnMoveFinish(std::int32_t, ISwitchObject*) {}
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
  // Five random wheel ids through the draw sequence, without the server.
  void DoTest();
#endif

  LuckPoolLeftContainer* GetLeftContainer() const { return leftContainer.get(); }
  LuckPoolRightContainer* GetRightContainer() const { return rightContainer.get(); }
  bool IsDrawing() const { return drawRoutine.IsRunning(); }

 private:
  std::unique_ptr<LuckPoolLeftContainer> leftContainer;
  std::unique_ptr<LuckPoolRightContainer> rightContainer;
  engine::ObjectRef<engine::GameObject> closeButton;
  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::RoutineHandle drawRoutine;
};
