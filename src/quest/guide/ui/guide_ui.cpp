/*
 * Shows one guide step at a time by setting up the mask, target copy, hand, bubble and skip button
 * from its row. ShowGuideConfig first drops everything of the former step, then decides whether
 * the step ends through the button container or through a touch on the full-screen blur button.
 * Both ways pass through laterForThisStep, which compares step serials, while a timed step ends
 * through closeCoroutine. Init subscribes to battle and stage events that switch the root off and
 * on; Release and the destructor undo that.
 */
#include "quest/guide/ui/guide_ui.h"

#include <utility>

#include "battle/manager/fight_mgr.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "quest/guide/guide_mgr.h"
#include "ui/effect/effect_template_components.h"

namespace {
// Marks an unused text, screen or path column; an absent optional is read as the same value.
constexpr const char* kNoGuideTarget = "-1";
}  // namespace

// The bubble's arrow clips and the circling effect are legacy animations.
GuideUI::GuideUI() { RegisterEffectTemplateComponents(); }

GuideUI::~GuideUI() { unsubscribe(); }

void GuideUI::OnInitUICtrl() {
  HOTFIX_VOID(GuideUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = GetParentGO();
  passGuideButton = GetChildControl<engine::UIButton>("PassGuideButton");
  blurButton = GetChildControl<engine::UIButton>("BlurButton");
  bgTexture = GetChildControl<engine::UITexture>("Background");
  if (passGuideButton) {
    passGuideButton->onClick.Add([] {
      if (NormalGuideModule* normal = GuideMgr::Instance().GetNormalGuideModule()) normal->ForceGuideFinish();
    });
  }
  buttonContainer = std::make_unique<GuideButtonContainer>(EngineExtends::FindChildWithPath(root, "ButtonContainer"),
                                                           [this](engine::Vector3 at) { SetHolePosition(at); });
  handContainer = std::make_unique<GuideHandContainer>(EngineExtends::FindChildWithPath(root, "HandContainer"));
  talkWidget = std::make_unique<GuideInfoWidget>(EngineExtends::FindChildWithPath(root, "TalkWidget"));
  SetAllActive(false);
}

void GuideUI::Init() {
  HOTFIX_VOID(GuideUI, Init);
  BaseUI::Init();
  // Keeps a second Init from adding the handlers twice; unsubscribe clears the flag, so Init after
  // Release subscribes again.
  if (subscribed) return;
  subscribed = true;
  FightMgr& fights = FightMgr::Instance();
  fights.OnGetStartFightMsg.Add(this, &GuideUI::onHide);
  fights.OnStartFightAction.Add(this, &GuideUI::onShow);
  StageMgr& stages = StageMgr::Instance();
  stages.OnStartSwitchGameStageAction.Add(this, &GuideUI::onStageSwitchBegin);
  stages.OnSwitchGameStageSuccessAction.Add(this, &GuideUI::onStageSwitchDone);
}

void GuideUI::Release() {
  HOTFIX_VOID(GuideUI, Release);
  unsubscribe();
  engine::StopRoutine(closeCoroutine);
  if (buttonContainer) buttonContainer->Hide();
  BaseUI::Release();
}

void GuideUI::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // HasInstance is asked first because the destructor also comes here, possibly when a manager no
  // longer exists.
  if (FightMgr::HasInstance()) {
    FightMgr& fights = FightMgr::Instance();
    fights.OnGetStartFightMsg.Remove(this, &GuideUI::onHide);
    fights.OnStartFightAction.Remove(this, &GuideUI::onShow);
  }
  if (StageMgr::HasInstance()) {
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Remove(this, &GuideUI::onStageSwitchBegin);
    stages.OnSwitchGameStageSuccessAction.Remove(this, &GuideUI::onStageSwitchDone);
  }
}

// Touches just the root's flag. The parts keep their own flags and the step stays current, so
// onShow brings back the same picture.
void GuideUI::onHide() {
  if (parentGO) parentGO->SetActive(false);
}

void GuideUI::onShow() {
  if (parentGO) parentGO->SetActive(true);
}

void GuideUI::onStageSwitchBegin(eGameStage, eGameStage) { onHide(); }
void GuideUI::onStageSwitchDone(eGameStage, eGameStage) { onShow(); }

void GuideUI::Run() {
  BaseUI::Run();
  if (buttonContainer) buttonContainer->Run();
  if (handContainer) handContainer->Run();
}

void GuideUI::laterForThisStep(std::function<void()> _fn) {
  CoDelegator::DelayFrameAction([life = std::weak_ptr<bool>(alive), serial = stepSerial, this, fn = std::move(_fn)] {
    // The life check must come first: stepSerial is read through this, which is valid only while
    // alive exists. The serial was copied at scheduling time, so a step shown in between makes the
    // two differ.
    if (life.expired() || serial != stepSerial) return;
    if (fn) fn();
  });
}

void GuideUI::ShowGuideConfig(const GuideConfig& _config, std::function<void()> _onFinish) {
  CheckLoadResource();
  engine::StopRoutine(closeCoroutine);
  closeCoroutine = {};
  SetAllActive(false);
  // Stored before the button container starts, since SetHolePosition takes the hole's radius from
  // this copy.
  guiConfig = _config;
  ++stepSerial;
  if (!buttonContainer || !handContainer || !talkWidget) {
    // No template: nothing can be shown, and a step that cannot show must not hold the guide.
    if (_onFinish) _onFinish();
    return;
  }
  if (passGuideButton) passGuideButton->gameObject()->transform()->SetLocalPosition(_config.passButtonPos);
  // Closes the hole left by the former step; it opens again when the button container reports the
  // target's position.
  setRadius(0.0f);
  const std::string tip = _config.GuideTip.value_or(kNoGuideTarget);
  if (tip != kNoGuideTarget) {
    talkWidget->ShowTips(tip, _config.IsLeft, _config.NoticeType == eGuideNoticeType::SubGuide);
    talkWidget->SetLocalPosition(_config.TalkWidgetPosition);
  } else {
    talkWidget->SetVisible(false);
  }
  const bool hasTarget = _config.UIName.value_or(kNoGuideTarget) != kNoGuideTarget && _config.UICtrlPath.value_or(kNoGuideTarget) != kNoGuideTarget;
  if (blurButton) blurButton->onClick.Clear();
  if (hasTarget) {
    buttonContainer->finders = targetFinders;
    buttonContainer->ShowUI(_config, [this, onFinish = _onFinish] {
      setRadius(0.0f);
      laterForThisStep(onFinish);
    });
    // With a target, touches belong to the button container, so the full-screen button must not
    // catch them.
    if (blurButton) blurButton->gameObject()->SetActive(false);
  } else {
    buttonContainer->Hide();
    if (blurButton) {
      blurButton->gameObject()->SetActive(true);
      // The flag is shared by all copies of the handler. A second touch before the delayed finish
      // runs finds it set and schedules nothing, so the step ends once.
      auto done = std::make_shared<bool>(false);
      blurButton->onClick.Add([this, done, onFinish = _onFinish] {
        if (*done) return;
        *done = true;
        laterForThisStep(onFinish);
      });
    }
  }
  if (_config.IsHand) {
    handContainer->ShowUI(_config);
  } else {
    handContainer->SetVisible(false);
  }
  if (blurButton) blurButton->SetIsEnabled(!_config.IsTips);
  if (bgTexture) bgTexture->gameObject()->SetActive(_config.IsBlackBg && !_config.IsTips);
  if (passGuideButton) passGuideButton->gameObject()->SetActive(!_config.IsTips);
  if (_config.TriggerType == eGuideTriggerType::eGTT_ReachQuestTarget && _config.ExtendParam1 == 1) {
    // ExtendParam2 is the wait in seconds: 5 closes the step after 5 s. The next ShowGuideConfig
    // or Release cancels it through the handle.
    closeCoroutine = CoDelegator::DelaySecondsAction(static_cast<float>(_config.ExtendParam2),
                                                     [life = std::weak_ptr<bool>(alive), this, onFinish = _onFinish] {
                                                       if (life.expired()) return;
                                                       // The handle is cleared and the parts are hidden
                                                       // before onFinish, because onFinish may show the
                                                       // next step at once; in the reverse order that step
                                                       // would be hidden and its timer handle lost.
                                                       closeCoroutine = {};
                                                       SetAllActive(false);
                                                       if (onFinish) onFinish();
                                                     });
  }
}

// Passing true only switches the parts on. It doesn't restart a show routine or rebuild a copy
// that an earlier hide destroyed; that takes ShowGuideConfig.
void GuideUI::SetAllActive(bool _active) {
  if (!_active) {
    // Whatever the shown step still had pending (its show routine, a delayed finish) is dropped.
    ++stepSerial;
    if (buttonContainer) buttonContainer->Hide();
  } else if (buttonContainer) {
    buttonContainer->SetVisible(true);
  }
  if (passGuideButton) passGuideButton->gameObject()->SetActive(_active);
  if (handContainer) handContainer->SetVisible(_active);
  if (talkWidget) talkWidget->SetVisible(_active);
  if (blurButton) blurButton->gameObject()->SetActive(_active);
  if (bgTexture) bgTexture->gameObject()->SetActive(_active);
}

// Centre and radius are written together, so the hole opens at its new place. Without a step the
// radius is 0.
void GuideUI::SetHolePosition(engine::Vector3 _localPos) {
  if (!bgTexture) return;
  bgTexture->material.SetVector(kCenter, _localPos);
  bgTexture->material.SetFloat(kRadius, guiConfig ? guiConfig->LightRadius : 0.0f);
}

void GuideUI::setRadius(float _radius) {
  if (bgTexture) bgTexture->material.SetFloat(kRadius, _radius);
}
