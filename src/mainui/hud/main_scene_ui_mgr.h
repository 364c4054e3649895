#pragma once
// Decides when the main scene's screens (head panel, currency bar, quest tracker, icon bars,
// mini-map ...) are shown and when they give way: they hide at once when a repel screen opens, a
// switch to a non-world stage starts or a registered check vetoes, and show again 0.2 s after the
// world is idle, with a periodic re-check every 0.6 s. Also closes and resumes every open screen
// for a full-screen show without raising close events. A game and time module on the main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/services/time_mgr.h"
#include "engine/routine/routine.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"

class BaseUI;

class MainSceneUIMgr : public Singleton<MainSceneUIMgr>, public IGameModule, public ITimeModule {
 public:
  // The main-scene screens in their fixed order; a name without a screen in this build is skipped.
  static constexpr std::array<const char*, 13> kMainSceneUINames{
      "PlayerHeadUI", "CurrencyUI",  "QuestUI",          "BrocastUI",          "NearbyPetUI",
      "ChatMiniUI",   "MainIconUI",  "InvitePvpUI",      "QuickMonthCardUI",   "HuntingZoneSceneUI",
      "MiniMapUI",    "ShortcutUI",  "GrassHintUI"};
  static constexpr float kCheckInterval = 0.6f;
  static constexpr float kShowDelay = 0.2f;
  static constexpr float kMainStageRecheck = 1.0f;

  // The hot-loaded script object "hotMainSceneUIMgr" asked first for the screens without a row
  // of their own; true means it handled the screen. Unset, it handles none.
  std::function<bool(BaseUI*, bool)> hotSetVisible;

  void Init() override;
  void Release() override;
  void Run() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  void RegMainSceneUICheck(IMainSceneUICheck* _check);
  void UnRegMainSceneUICheck(IMainSceneUICheck* _check);
  bool IsCanOpenUI() const;
  bool IsAllRepedUIClose() const;
  bool IsMainSceneUIVisible() const;
  void UpdateMainSceneUI(BaseUI* _ui);
  void SetVisible(bool _visible);
  // Applies one main-scene screen's row again with the scene as the last SetVisible left it, for
  // a screen whose own state its row reads (the nearby-pets panel's pets); others are left alone.
  void RefreshMainSceneScreen(BaseUI* _ui);
  // What the last SetVisible that acted asked for.
  bool IsShown() const { return shown; }
  void AddSceneRepelUI(BaseUI* _ui);
  bool IsMainSceneUI(const BaseUI* _ui) const;
  void TempCloseOpenUI();
  void ResumeTempCloseOpenUI();
  const std::vector<BaseUI*>& GetMainSceneUI() const { return mainSceneUIList; }

 private:
  void OnResourceLoadFinishedAction();
  engine::Routine FillMainSceneUIListCO();
  void FillMainSceneUIList();
  void OnOpenUIAction(BaseUI* _ui);
  void OnCloseUIAction(BaseUI* _ui);
  void OnStartSwitchGameStageAction(eGameStage _target, eGameStage _current);
  void OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last);
  void ApplyRow(const std::string& _name, BaseUI* _ui, bool _visible, bool _hasSceneCfg, bool _isMapVisible);

  std::vector<IMainSceneUICheck*> mainUIOpenCheckList;
  std::vector<BaseUI*> mainSceneUIList;
  std::vector<std::string> mainSceneUINames;
  std::vector<BaseUI*> repelMainUIList;
  std::vector<BaseUI*> tempCloseOpenWindowList;
  float timeValue = 0.0f;
  bool prevVisible = false;
  bool shown = false;
  bool subscribed = false;
  bool filling = false;
};

// Shows or hides a screen unless it already stands that way with nothing pending, so repeated
// requests raise no open or close events.
void SetScreenVisible(BaseUI* _ui, bool _visible);
