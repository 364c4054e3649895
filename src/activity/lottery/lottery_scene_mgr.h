#pragma once
// Leads every egg draw reply to its result screen: the first listener of LotteryEggMgr's draw
// event keeps the reply, runs the egg show (which finishes at once) and opens LotteryRewardUI with
// it. Also enters the lottery stage for the egg screen and leaves it for the walking scene once
// that screen or, with nothing showing, the last common reward screen closes. A game module on
// the main thread, alive for the whole run.
#include <optional>

#include "activity/lottery/lottery_show_action.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "proto/lottery.pb.h"

class BaseUI;

class LotterySceneMgr : public Singleton<LotterySceneMgr>, public IGameModule {
 public:
  static constexpr const char* kLotterySceneName = "Lottery";

  void Init() override;
  void Release() override;
  void Run() override {}

  void OnDrawResAction(const pb::MsgLotteryEggDrawRes& _reply);
  void OnCloseUIAction(BaseUI* _ui);
  // The skip button: ends the line show while it runs, else the egg show.
  void FinishEffectShow();

  // The lottery stage, with its scene on top of the world, from the walking world only.
  static void EnterLotteryStage();
  // Back to the scene the walk manager keeps, from the lottery stage only.
  static void LeaveLotteryStage();

  const std::optional<pb::MsgLotteryEggDrawRes>& GetMsgRes() const { return msgRes; }
  LotteryEggEfxShowAction& GetEggEfxShowAction() { return eggEfxShowAction; }
  // The line show that runs now, if any (the skip reaches it first).
  LotteryEffectShowAction* lineShowAction = nullptr;

 private:
  void showRewardUI();

  std::optional<pb::MsgLotteryEggDrawRes> msgRes;
  LotteryEggEfxShowAction eggEfxShowAction;
};
