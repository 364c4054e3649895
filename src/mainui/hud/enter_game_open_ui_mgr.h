#pragma once
// The screens shown once after the player enters the world (the first-charge offer or an activity
// screen), one per close, once the main scene may open; first it asks whether to continue an
// interrupted field-pet fight, and nothing else of the queue opens while that question stands.
// Until the queue has finished the main-scene screens stay hidden. Reset on disconnect. A game
// module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"

class BaseUI;

class EnterGameOpenUIMgr : public Singleton<EnterGameOpenUIMgr>, public IGameModule {
 public:
  static constexpr std::int32_t kOfferLevel = 15;
  // Real seconds after the queue last finished within which entering offers the screens again.
  static constexpr float kOfferAgainSeconds = 46800.0f;

  void Init() override;
  void Release() override;
  void Run() override;

  bool IsHandleFinished() const;
  void handle();
  void addBaseUI(BaseUI* _ui);
  void clear();
  bool isCanShowOpenADUI() const { return false; }
  bool isShowEnterADUI() const;

  bool IsStart() const { return isStart; }
  const std::vector<BaseUI*>& GetBaseUIList() const { return baseUIList; }

  void OnEnterMainGameAction();

 private:
  void OnCloseUIAction(BaseUI* _ui);
  void OnDisConnecAction();

  bool isStart = false;
  std::vector<BaseUI*> baseUIList;
  float lastTimeHandleOpenUI = 0.0f;
  bool subscribed = false;
};
