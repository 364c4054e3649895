#pragma once
// The tutorial's overlay: a dark mask with a round hole over the control to press, a copy of that
// control above the mask, a pointing hand, a talk bubble and a skip button. The normal guide module
// and the guide states show one step at a time through it (IGuideScreen); a new step replaces the
// one shown, whose finish action then never runs. Always open: battle and stage switches hide and
// show it by its root's active flag. Created and kept by UIMgr; main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "config/tables/guide_config.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "quest/guide/guide_ports.h"
#include "quest/guide/ui/guide_button_container.h"
#include "quest/guide/ui/guide_hand_container.h"
#include "quest/guide/ui/guide_info_widget.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UITexture;
}  // namespace engine
enum eGameStage : std::int32_t;

class GuideUI : public TBaseUI<GuideUI>, public IGuideScreen {
 public:
  static constexpr const char* kRadius = "_Redius";
  static constexpr const char* kCenter = "_CenterPoint";

  GuideUI();
  ~GuideUI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;
  void Run() override;

  // IGuideScreen
  void ShowGuideConfig(const GuideConfig& _config, std::function<void()> _onFinish) override;
  void SetAllActive(bool _active) override;
  void SetHolePosition(engine::Vector3 _localPos);

  const std::optional<GuideConfig>& GetGuideConfig() const { return guiConfig; }
  GuideButtonContainer* GetButtonContainer() const { return buttonContainer.get(); }
  GuideHandContainer* GetHandContainer() const { return handContainer.get(); }
  GuideInfoWidget* GetTalkWidget() const { return talkWidget.get(); }
  engine::UIButton* GetPassGuideButton() const { return passGuideButton.Get(); }
  engine::UIButton* GetBlurButton() const { return blurButton.Get(); }
  engine::UITexture* GetBgTexture() const { return bgTexture.Get(); }
  // Filled where the client is assembled.
  static inline GuideTargetFinders targetFinders;

 private:
  void setRadius(float _radius);
  // Runs `_fn` a frame later unless the step was replaced or everything was hidden meanwhile.
  void laterForThisStep(std::function<void()> _fn);
  void onHide();
  void onShow();
  void onStageSwitchBegin(eGameStage, eGameStage);
  void onStageSwitchDone(eGameStage, eGameStage);
  void unsubscribe();

  std::optional<GuideConfig> guiConfig;
  engine::ObjectRef<engine::UIButton> passGuideButton;
  std::unique_ptr<GuideButtonContainer> buttonContainer;
  std::unique_ptr<GuideHandContainer> handContainer;
  std::unique_ptr<GuideInfoWidget> talkWidget;
  engine::ObjectRef<engine::UIButton> blurButton;
  engine::ObjectRef<engine::UITexture> bgTexture;
  engine::RoutineHandle closeCoroutine;
  // Moves on with every step shown and every hide: delayed work of an older step checks it.
  std::uint64_t stepSerial = 0;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool subscribed = false;
};
