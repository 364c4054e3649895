#pragma once
// The re-skinned edition's loading screen: a background and one hint line. It covers the stage
// switches into and out of the login stage and hides itself a moment after a switch has ended.
#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class VaskLoadingUI : public TBaseUI<VaskLoadingUI> {
 public:
  static constexpr float kHideDelaySeconds = 0.05f;
  static constexpr float kBgWidthScale = 1.15f;

  // Shows (running the before-open step) or hides (the before-close step) when the state differs.
  void SetActive(bool show);
  // The ratio itself is not shown.
  void SetRatio(float ratio);

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  engine::UILabel* GetHintLabel() const {
    HOTFIX_RET(VaskLoadingUI, GetHintLabel);
    return hintsLabel.Get();
  }
  engine::UISprite* GetBgSprite() const {
    HOTFIX_RET(VaskLoadingUI, GetBgSprite);
    return bgSprite.Get();
  }

 private:
  void OnStartSwitchGameStage(eGameStage target, eGameStage current);
  void OnSwitchGameStagePreSuccess(eGameStage current, eGameStage last);
  void OnSwitchGameStageSuccess(eGameStage current, eGameStage last);
  void SetHintActive(bool show);

  engine::ObjectRef<engine::UILabel> hintsLabel;
  engine::ObjectRef<engine::UISprite> bgSprite;
  bool isInited = false;
};
