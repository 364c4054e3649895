#pragma once
// The two draw show sequencers. LotteryEffectShowAction presents a line-lottery draw in the lottery
// scene: the machine shakes, its mouth opens, a ball flies, and each reward is revealed with an
// effect and (for several rewards) the common reward screen, the next one only after the player
// closed it. LotteryEggEfxShowAction is the egg draw's pass-through: its Show finishes at once.
// Both share the stepping (checkFinish, clear, Finish); a skip ends the show at once, while the
// intro's timed effects still fire. A sequencer is finished exactly when its list is empty. Timed
// steps run on CoDelegator and do nothing once their show ended. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "proto/activity.pb.h"
#include "proto/lottery.pb.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class BaseUI;

// What both sequencers share: the scene's effect points and effects, the screen-closed handler.
class LotteryShowActionBase {
 public:
  static constexpr int kStopIndex = 100;

  LotteryShowActionBase();
  virtual ~LotteryShowActionBase();

  void Finish();
  bool IsFinished() const { return Count() == 0; }
  // The effect under the parent (the scene root without one); null when the effect is missing.
  engine::GameObject* loadSceneEffect(const std::string& _effectName, engine::GameObject* _parent);
  static engine::GameObject* getCameraEffectGo();
  static engine::GameObject* getModelsEffectGo();
  void OnCloseUIAction(BaseUI* _ui);
  int GetIndex() const { return index; }

 protected:
  virtual std::size_t Count() const = 0;
  virtual void ClearList() = 0;
  virtual void showRwdItem() = 0;
  void checkFinish();
  void clear();
  void subscribeClose();
  // Runs the action after the delay unless this show ended (or the sequencer is gone) by then.
  void Later(float _seconds, std::function<void()> _action);
  // Hides the effect after the reveal's two seconds, then runs the next step of this show.
  void revealThen(engine::GameObject* _effect, std::function<void()> _next);

  std::function<void()> onFinishAction;
  int index = 0;
  std::uint64_t showId = 0;
  std::shared_ptr<int> life = std::make_shared<int>(0);
  bool closeSubscribed = false;
};

class LotteryEffectShowAction : public LotteryShowActionBase {
 public:
  void Show(const std::vector<pb::MsgLotteryRewardItem>& _rewards, std::function<void()> _onFinishAction);
  void playLotteryEfx();
  static bool isPetRwdItem(const pb::MsgLotteryRewardItem& _reward);
  static engine::Animator* getYaoJiangJiAnimator();
  static engine::Animator* getYaoJiangJiMouseAnimator();
  engine::GameObject* loadSceneEffect(const std::string& _effectName, engine::Vector3 _position, engine::Quaternion _rotation);
  using LotteryShowActionBase::loadSceneEffect;
  const std::vector<pb::MsgLotteryRewardItem>& GetList() const { return lotteryRwdItemList; }

 protected:
  std::size_t Count() const override { return lotteryRwdItemList.size(); }
  void ClearList() override { lotteryRwdItemList.clear(); }
  void showRwdItem() override;

 private:
  std::vector<pb::MsgLotteryRewardItem> lotteryRwdItemList;
};

class LotteryEggEfxShowAction : public LotteryShowActionBase {
 public:
  void Show(const std::vector<pb::MsgActivityThingRewardItem>& _rewards, std::function<void()> _onFinishAction);
  void playLotteryEfx();
  static bool isPetRwdItem(const pb::MsgActivityThingRewardItem& _reward);

 protected:
  std::size_t Count() const override { return lotteryRwdItemList.size(); }
  void ClearList() override { lotteryRwdItemList.clear(); }
  void showRwdItem() override;

 private:
  std::vector<pb::MsgActivityThingRewardItem> lotteryRwdItemList;
};
