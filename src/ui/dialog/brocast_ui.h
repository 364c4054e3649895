#pragma once
// The marquee strip of the main scene: scrolls one broadcast line at a time to the left, pauses
// half a second between lines and hides itself when nothing is left to show.
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class TweenPosition;
}  // namespace engine

class BrocastUI : public TBaseUI<BrocastUI> {
 public:
  static constexpr float kScrollMargin = 300.0f;
  static constexpr float kSecondsPerPixel = 0.011428571f;
  static constexpr float kLinePause = 0.5f;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;

  // Starts the next line unless one is playing.
  void PlayNext();
  // Visible, or the manager has a line to show.
  bool IsPlay() const;

  engine::UILabel* GetContentLabel() const {
    HOTFIX_RET(BrocastUI, GetContentLabel);
    return contentLabel.Get();
  }
  engine::TweenPosition* GetTweenPosition() const {
    HOTFIX_RET(BrocastUI, GetTweenPosition);
    return tweenPosition.Get();
  }
  bool IsPlaying() const {
    HOTFIX_RET(BrocastUI, IsPlaying);
    return isPlay;
  }

 private:
  void OnBrocast();
  void OnLineFinished();

  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::TweenPosition> tweenPosition;
  engine::RoutineHandle pause_;
  bool isPlay = false;
};
