#pragma once
// The back bar of the full screens. Every bar joins one shared list of mutually exclusive
// screens: opening one closes the others, stops an automatic walk, turns the shared background on
// and hands the currency bar to the screen; the back button closes its screen, then runs the
// extra action. The list lives as long as the client (screens are never destroyed before it).
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/loop/singleton.h"
#include "engine/core/object.h"

class BaseUI;
namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

enum class eCurrencyUIType : std::int32_t {
  eCUIT_Normal = 0,
  eCUIT_Arena = 1,
  eCUIT_PvpLeague = 2,
  eCUIT_Festival = 3,
  eCUIT_Consortia = 4,
  eCUIT_CrossLeague = 5,
  eCUIT_ConsortiaTechPoint = 6,
  eCUIT_LotteryStorePoint = 7,
  eCUIT_WarToken = 8,
  eCUIT_Stylish = 9,
};

// What the bar asks of the world and of the currency bar. Unset: no automatic walk runs, and the
// currency bar (not built yet) is left alone.
class MainUIBackHosts : public Singleton<MainUIBackHosts> {
 public:
  // AutoWalkMgr.IsAutoWalk.
  std::function<bool()> isAutoWalk;
  // The local player's StopWalk (when the object exists), then AutoWalkMgr.Clear(true).
  std::function<void()> stopAutoWalk;
  // CurrencyUI: close it; put it at its right-hand place; open or release it for another screen.
  std::function<void()> closeCurrencyUI;
  std::function<void()> setCurrencyRightPosition;
  std::function<void(bool, eCurrencyUIType)> showCurrencyByOtherUI;
};

class MainUIBackWidget {
 public:
  MainUIBackWidget(engine::GameObject* _parentGO, BaseUI* _baseUI, eCurrencyUIType _eCUIType);
  // Its screen leaves the shared list with it (the screen owns the bar).
  ~MainUIBackWidget();
  MainUIBackWidget(const MainUIBackWidget&) = delete;
  MainUIBackWidget& operator=(const MainUIBackWidget&) = delete;

  void SetBackButtonAction(std::function<void()> _action) { onBackButtonAction = std::move(_action); }
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void PreOpen();
  void RightOpen(bool _isShowCurrency);
  void AfterOpen(bool _isShowCurrency);
  void PreClose();

  static void PreOpenHanle(BaseUI* _baseUI);
  static void AddMutexBack(BaseUI* _baseUI);
  static bool IsOpenFullScreenUI() { return isOpenFullScreenUI; }
  // Forgets every screen (tests and a client shutdown, whose screens die).
  static void ResetShared();
  static const std::vector<BaseUI*>& GetMutexBaseUIList() { return mutexBaseUIList; }

 private:
  void onBackButtonClicked();
  void openCurrency(bool _isShowCurrency, bool _rightPosition);
  static void addShared(BaseUI* _baseUI);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> uiButton;
  BaseUI* baseUI = nullptr;
  eCurrencyUIType eCUIType = eCurrencyUIType::eCUIT_Normal;
  std::function<void()> onBackButtonAction;

  static inline std::vector<BaseUI*> mutexBaseUIList;
  static inline bool isOpenFullScreenUI = false;
  static inline bool resetRecorded = false;
};
