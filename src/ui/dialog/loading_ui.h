#pragma once
// The full-screen loading screen: a progress bar with a travelling ball, a percentage or status
// line, a random tip and a random background. It follows the start-up steps and covers stage
// switches until the new stage's player object exists. It shows and hides with its own
// SetActive, outside the visibility queue, the animations and the open lists.
#include <cstdint>
#include <string>

#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class LoadingUI : public TBaseUI<LoadingUI> {
 public:
  static constexpr float kBallTravel = 1450.0f;
  static constexpr float kBallStart = -725.0f;
  static constexpr float kBallDegreesPerSecond = -220.0f;
  static constexpr float kStageProgressBase = 0.11f;
  static constexpr float kDownloadRefreshSeconds = 0.03f;
  static constexpr std::int32_t kBackgroundCount = 5;

  // Shows (running OnPreOpen) or hides (running OnPreClose) when the root's flag differs.
  void SetActive(bool _active);
  // Unless the re-skinned launcher runs: progress = ratio, label "<content> <percent>%".
  void UpdateUI(float ratio, const std::string& content);
  // One more start-up screen loaded.
  void UpdateLoadedUI();

  // Start-up steps reported by the subsystems that run them.
  void OnHotFixLoading(const std::string& name);
  void OnPermissionStart();
  void OnSDKConfigStart();
  void OnSDKInitStart();
  void OnSDKUpdateStart();
  void OnBackendConfigStart();
  void OnBundleMgrStart();
  void OnLoadConfig(std::int32_t cur, std::int32_t total);

  void Init() override;
  void Release() override;
  void Run() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void setProgress(float value, bool notify);
  void setPercent(float p);
  // The download line for done of total files and a download of totalBytes.
  static std::string FormatDownloadProgress(std::size_t doneFiles, std::size_t totalFiles, std::int64_t totalBytes);

  bool IsActive() const;
  float GetWaitingSeconds() const {
    HOTFIX_RET(LoadingUI, GetWaitingSeconds);
    return waitingSeconds;
  }
  void SetWaitingSeconds(float s) {
    HOTFIX_VOID(LoadingUI, SetWaitingSeconds, s);
    waitingSeconds = s;
  }
  engine::UILabel* GetTipLabel() const {
    HOTFIX_RET(LoadingUI, GetTipLabel);
    return tipLabel.Get();
  }
  engine::UILabel* GetProgressLabel() const {
    HOTFIX_RET(LoadingUI, GetProgressLabel);
    return progressLabel.Get();
  }
  engine::UIProgressBar* GetProgressBar() const {
    return progressBar.Get();
  }
  engine::UISprite* GetBackgroundSprite() const {
    HOTFIX_RET(LoadingUI, GetBackgroundSprite);
    return backgroundSprite.Get();
  }
  engine::GameObject* GetBollWidget() const {
    HOTFIX_RET(LoadingUI, GetBollWidget);
    return bollWidget.Get();
  }
  engine::UISprite* GetBollSprite() const {
    HOTFIX_RET(LoadingUI, GetBollSprite);
    return bollSprite.Get();
  }

 private:
  void OnStartSwitchGameStage(eGameStage current, eGameStage last);
  void OnSwitchGameStagePreSuccess(eGameStage current, eGameStage last);
  void OnSwitchGameStageSuccess(eGameStage current, eGameStage last);
  void OnSwitchGameStageProcess(float p);
  void OnPetDeathRevive();
  void ShowStep(float progress, const std::string& label);
  void UpdateDownloadProgress();
  engine::Routine waitingCreatePlayerObject();
  engine::Routine waitingFightFinished();

  engine::ObjectRef<engine::UILabel> tipLabel;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  engine::ObjectRef<engine::UILabel> progressLabel;
  engine::ObjectRef<engine::UISprite> backgroundSprite;
  engine::ObjectRef<engine::GameObject> bollWidget;
  engine::ObjectRef<engine::UISprite> bollSprite;
  float lastUpdateTime = 0.0f;
  bool isInited = false;
  bool isInitedVersionLogic = false;
  std::uint32_t loadedUICnt = 0;
  std::uint32_t loadingImgIndex = 1;
  float waitingSeconds = 0.0f;
  bool progressSubscribed_ = false;
  engine::RoutineHandle waitPlayer_;
  engine::RoutineHandle waitFight_;
};
