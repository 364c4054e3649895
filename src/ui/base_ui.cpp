/*
 * Loads a screen's object, prepares its settings, tweens and helper children, and runs its opening
 * and closing as routines. SetVisible loads on demand and queues the wanted state; it starts a
 * sequence itself when nothing else is pending, and otherwise Run works through the queue.
 * isUIAnimating keeps these two from starting a second sequence, and the after-open and
 * after-close steps clear it and drop the finished request. Release stops a running sequence and
 * resets the object references, so that a later SetVisible loads the screen afresh.
 */
#include "ui/base_ui.h"
#include "core/util/hotfix_hook.h"

#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/local_asset_mgr.h"
#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_template.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/ui_prefabs.h"

namespace {

// LoadResource first looks for these screens among the objects already under the UI root and
// instantiates a template only if that finds nothing.
bool IsStartSceneScreen(const std::string& name) {
  return name == "HotUpdateUI" || name == "VersionBoxUI" || name == "ConfirmBoxUI" || name == "NEffectUI";
}

// The search restarts at the front after each erase, so "LoginUI(Clone)(Clone)" becomes "LoginUI".
// The text to remove must not be empty: an empty one is found every time and the loop would not
// end.
void RemoveAll(std::string& s, std::string_view what) {
  for (std::size_t pos; (pos = s.find(what)) != std::string::npos;) s.erase(pos, what.size());
}

}  // namespace

namespace ui_detail {
BaseUI* GetUIForAccessor(const std::string& name, std::unique_ptr<BaseUI> (*factory)()) {
  UIMgr& mgr = UIMgr::Instance();
  // A name that is already registered keeps its factory.
  if (!mgr.IsContainUI(name)) mgr.RegisterUIType(name, factory);
  return mgr.GetUI(name);
}
bool IsInitUIAllLoaded() { return UIInitMgr::Instance().IsInitUIAllLoaded(); }
}  // namespace ui_detail

// ---- BaseUIInfo ----

BaseUIInfo::BaseUIInfo(const BaseUIInfo& o)
    : engine::Behaviour(o),
      offsetPosition(o.offsetPosition),
      groupType(o.groupType),
      isRepel(o.isRepel),
      isCloseOnBlur(o.isCloseOnBlur),
      tempCloseOnBlurPrefab(o.tempCloseOnBlurPrefab),
      tempModalMaskPrefab(o.tempModalMaskPrefab),
      IsHasModal(o.IsHasModal),
      isBlurMainCamera(o.isBlurMainCamera),
      isRepelSeceneUI(o.isRepelSeceneUI),
      openAnimTypeMask(o.openAnimTypeMask),
      closeAnimTypeMask(o.closeAnimTypeMask),
      MoveOutAnimTypeMask(o.MoveOutAnimTypeMask),
      isPlaySoundSFX(o.isPlaySoundSFX) {
  HOTFIX_CTOR(BaseUIInfo, ctor_1, o);
}

void BaseUIInfo::InitBaseInfo() {
  HOTFIX_VOID(BaseUIInfo, InitBaseInfo);
  // The result is not needed: InitAnimTemp runs either way, because AddTween accepts a null
  // template and then leaves the tween's own values alone.
  InitPrefab();
  InitAnimTemp();
}

// The blur and mask prefabs are fetched for each settings object that lacks them, while the
// animation object and its three tweens are static and loaded by the first screen that gets this
// far.
bool BaseUIInfo::InitPrefab() {
  UIPrefabs& prefabs = UIPrefabs::Instance();
  if (!tempCloseOnBlurPrefab) {
    tempCloseOnBlurPrefab = prefabs.Load("Component", "CloseOnBlur");
    if (!tempCloseOnBlurPrefab) return false;
  }
  if (!tempModalMaskPrefab) {
    tempModalMaskPrefab = prefabs.Load("Component", "ModalMask");
    if (!tempModalMaskPrefab) return false;
  }
  if (!animPrefab) {
    engine::GameObject* anim = prefabs.Load("Component", "UIWindowAnimation");
    if (anim == nullptr) return false;
    animPrefab = anim;
    tempAlpha = anim->GetComponent<engine::TweenAlpha>();
    tempScale = anim->GetComponent<engine::TweenScale>();
    tempPosition = anim->GetComponent<engine::TweenPosition>();
    // The shared templates are engine objects: forget them with the rest between runs.
    static bool recorded = false;
    // The flag keeps the reset from being recorded more than once per run. The reset lowers it
    // again, so the next run reloads the templates and records a new reset.
    if (!recorded) {
      recorded = true;
      engine::InstanceRegistry::Record([] {
        animPrefab.Reset();
        tempAlpha.Reset();
        tempScale.Reset();
        tempPosition.Reset();
        recorded = false;
      });
    }
  }
  return true;
}

namespace {

template <class T>
T* AddTween(engine::GameObject* go, const T* temp) {
  // A tween already on the object is reused, but a shared template overwrites its curve, end
  // points and duration.
  T* t = go->GetComponent<T>();
  if (t == nullptr) t = go->AddComponent<T>();
  if (temp != nullptr) {
    t->animationCurve = temp->animationCurve;
    t->from = temp->from;
    t->to = temp->to;
    t->duration = temp->duration;
  }
  // Parks the tween at its start and switched off, so nothing moves until ResetAnimDuration plays
  // it.
  t->SetTweenFactor(0.0f);
  t->SetEnabled(false);
  return t;
}

}  // namespace

void BaseUIInfo::InitAnimTemp() {
  engine::GameObject* go = gameObject();
  tweenAlpha = AddTween<engine::TweenAlpha>(go, tempAlpha.Get());
  tweenScale = AddTween<engine::TweenScale>(go, tempScale.Get());
  tweenPosition = AddTween<engine::TweenPosition>(go, tempPosition.Get());
}

void BaseUIInfo::ClearLabel() {
  HOTFIX_VOID(BaseUIInfo, ClearLabel);
  for (engine::UILabel* l : gameObject()->GetComponentsInChildren<engine::UILabel>(true)) l->SetText("");
}

void BaseUIInfo::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(BaseUIInfo, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent("BaseUIInfo", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* info = go->GetComponent<BaseUIInfo>();
    if (info == nullptr) info = go->AddComponent<BaseUIInfo>();
    f.Vec3("offsetPosition", info->offsetPosition);
    // The names stand in the order of the WindowGroupType values, from Top = 0 to Modal = 3; keep
    // the two in step.
    f.Enum("groupType", info->groupType, {"Top", "Center", "Bottom", "Modal"});
    f.Bool("isRepel", info->isRepel);
    f.Bool("isCloseOnBlur", info->isCloseOnBlur);
    f.Bool("IsHasModal", info->IsHasModal);
    f.Bool("isBlurMainCamera", info->isBlurMainCamera);
    f.Bool("isRepelSeceneUI", info->isRepelSeceneUI);
    f.Int("openAnimTypeMask", info->openAnimTypeMask);
    f.Int("closeAnimTypeMask", info->closeAnimTypeMask);
    f.Int("MoveOutAnimTypeMask", info->MoveOutAnimTypeMask);
    f.Bool("isPlaySoundSFX", info->isPlaySoundSFX);
  });
}

// ---- BaseUI: loading ----

BaseUI::~BaseUI() { engine::StopRoutine(sequence_); }

void BaseUI::CheckLoadResource() {
  HOTFIX_VOID(BaseUI, CheckLoadResource);
  // Only a fresh load leaves the root hidden; an open screen stays as it is.
  if (parentGO) return;
  LoadResource();
  if (!parentGO) ELOG_ERROR("ui: the screen {} cannot load: its template is in no open bundle", ResourceName());
}

void BaseUI::LoadResource() {
  HOTFIX_VOID(BaseUI, LoadResource);
  if (parentGO) return;
  const std::string name = ResourceName();
  engine::GameObject* uiRoot = UIMgr::Instance().GetUIRoot();
  if (IsStartSceneScreen(name) && uiRoot != nullptr) {
    if (engine::Transform* t = uiRoot->transform()->Find(name)) parentGO = t->gameObject();
  }
  bool fromBundle = false;
  auto& hooks = UIFrameworkHooks::Instance();
  if (!parentGO) {
    if (LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadUI(name)) {
      engine::GameObject* go = engine::UITemplate::Instantiate(asset->bytes(), uiRoot, "ui/" + name);
      if (go != nullptr) {
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalRotation(engine::Quaternion::identity());
        go->transform()->SetLocalScale(engine::Vector3::one());
        if (uiRoot != nullptr) go->SetLayer(uiRoot->layer());
        parentGO = go;
      }
      // The loading screens are left out of this progress report, and so is every screen in the
      // second edition.
      if (name.find("LoadingUI") == std::string::npos && !hooks.VaskLaunchRunning() && hooks.loadingUpdateLoadedUI) {
        hooks.loadingUpdateLoadedUI();
      }
      fromBundle = true;
    }
  }
  if (!parentGO) return;
  std::string objectName = parentGO->name();
  // The plain name matters later: OnAfterOpen passes it to the guide trigger.
  RemoveAll(objectName, "(Clone)");
  parentGO->SetName(objectName);
  if (name == "LoadingUI") {
    if (hooks.backgroundSetActive) hooks.backgroundSetActive(true);
    parentGO->SetActive(true);
  } else {
    parentGO->SetActive(false);
  }
  // The loading screen was just left active, so it counts as open from here on, and DoOpenCO will
  // drop a request to show it without running the opening steps. Other screens start closed.
  isHasOpen = parentGO->activeSelf();
  GameTool::SetLayerRecursively(parentGO.Get(), UILayer);
  OnResourceLoaded();
  // Comes last, after the object has been built from the template and set up.
  if (fromBundle) AssetBundleMgr::Instance().Unload("ui/" + name, false);
}

void BaseUI::OnResourceLoaded() {
  if (!parentGO) return;
  // The list is rebuilt for the new object; panels of an earlier load must not remain in it.
  subUIPanels.clear();
  engine::GameObject* root = parentGO.Get();
  BaseUIInfo* info = root->GetComponent<BaseUIInfo>();
  if (info == nullptr) info = root->AddComponent<BaseUIInfo>();
  baseUIInfo = info;
  info->InitBaseInfo();
  // IsHasModal is true by default but counts only for the Modal group, so a screen in the default
  // Center group gets no mask.
  if (info->groupType == WindowGroupType::Modal && !modalMaskPrefab && info->IsHasModal && info->tempModalMaskPrefab) {
    engine::GameObject* mask = GameTool::AddChild(root, info->tempModalMaskPrefab.Get());
    if (mask != nullptr) {
      modalMaskPrefab = mask;
      auto* panel = mask->GetComponent<engine::UIPanel>();
      if (panel == nullptr) panel = mask->AddComponent<engine::UIPanel>();
      subUIPanels.emplace_back(panel);
    }
  }
  // The root's own panel follows the mask's panel in the list.
  uiPanel = root->GetComponent<engine::UIPanel>();
  if (uiPanel) subUIPanels.push_back(uiPanel);
  if (info->isCloseOnBlur && !closeOnBlurPrefab && info->tempCloseOnBlurPrefab) {
    engine::GameObject* catcher = GameTool::AddChild(root, info->tempCloseOnBlurPrefab.Get());
    if (catcher != nullptr) {
      closeOnBlurPrefab = catcher;
      engine::UIEventListener* l = engine::UIEventListener::Get(catcher);
      // Clearing first leaves exactly one click handler on the catcher, whatever the prefab copy
      // brought along.
      l->onClick.Clear();
      l->onClick.Add([this](engine::GameObject*) { OnClickEmptyCloseWindow(); });
    }
  }
  // The screen's own hooks run only now, when settings, mask, panels and catcher are in place:
  // first the scale, then the controls, then the texts.
  OnAdapterScreen();
  OnInitUICtrl();
  InitLocalLanguage();
  auto& hooks = UIFrameworkHooks::Instance();
  if (baseUIInfo && baseUIInfo->isRepelSeceneUI && hooks.addSceneRepelUI) hooks.addSceneRepelUI(this);
}

void BaseUI::OnClickEmptyCloseWindow() { DoClose(false); }

void BaseUI::OnAdapterScreen() {
  HOTFIX_VOID(BaseUI, OnAdapterScreen);
  if (!parentGO) return;
  const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // Narrow screens shrink and wide ones keep full size. At 1024 x 768 the ratio is 1.333, and
  // divided by 1.778 that gives a scale of 0.75; at 2:1 the result of 1.125 is capped to 1.
  const float s = std::min(ratio / DESIGN_WIDTH_HEIGHT_RATIO, 1.0f);
  parentGO->transform()->SetLocalScale(engine::Vector3(s, s, s));
}

// ---- BaseUI: visibility ----

void BaseUI::SetVisible(bool _val, bool _isPlayPositionAnim) {
  HOTFIX_VOID(BaseUI, SetVisible, _val, _isPlayPositionAnim);
  CheckLoadResource();
  if (!parentGO) return;  // logged by the load; a screen without its object cannot show or hide
  // The request is queued even when it starts at once, because the end of the sequence removes the
  // head. For show, hide, show in quick succession, the first starts here and the other two wait
  // for Run.
  uiVisibleStateList.push_back(_val);
  if (uiVisibleStateList.size() <= 1 && !isUIAnimating) {
    if (_val) {
      DoOpen(_isPlayPositionAnim);
    } else {
      DoClose(_isPlayPositionAnim);
    }
  }
}

void BaseUI::Run() {
  HOTFIX_VOID(BaseUI, Run);
  if (uiVisibleStateList.empty() || isUIAnimating) return;
  const bool head = uiVisibleStateList.front();
  // A request for the state the screen already has is dropped without a sequence, one per call.
  if (head == IsVisible()) {
    PopVisibleHead();
    return;
  }
  // The queue holds only the wanted state, so a request that had to wait plays with the normal
  // mask, not the position mask.
  if (head) {
    DoOpen(false);
  } else {
    DoClose(false);
  }
}

void BaseUI::PopVisibleHead() {
  // The queue may be empty: a close started by DoClose directly, such as a click on the empty
  // area, adds no request.
  if (!uiVisibleStateList.empty()) uiVisibleStateList.erase(uiVisibleStateList.begin());
}

void BaseUI::DoOpen(bool _isPlayPositionAnim) {
  HOTFIX_VOID(BaseUI, DoOpen, _isPlayPositionAnim);
  // Raised before the routine is started, because DoOpenCO lowers it itself when the screen is
  // already open.
  isUIAnimating = true;
  // Without settings the mask is 0, which means no tween.
  const std::int32_t mask = !baseUIInfo ? 0 : (_isPlayPositionAnim ? baseUIInfo->MoveOutAnimTypeMask : baseUIInfo->openAnimTypeMask);
  sequence_ = CoDelegator::Coroutine(DoOpenCO(mask));
}

void BaseUI::DoClose(bool _isPlayPositionAnim) {
  HOTFIX_VOID(BaseUI, DoClose, _isPlayPositionAnim);
  isUIAnimating = true;
  const std::int32_t mask = !baseUIInfo ? 0 : (_isPlayPositionAnim ? baseUIInfo->MoveOutAnimTypeMask : baseUIInfo->closeAnimTypeMask);
  sequence_ = CoDelegator::Coroutine(DoCloseCO(mask));
}

engine::Routine BaseUI::DoOpenCO(std::int32_t openAnimTypeMask) {
  if (isHasOpen) {
    isUIAnimating = false;
    PopVisibleHead();
    co_return;
  }
  auto& hooks = UIFrameworkHooks::Instance();
  if (baseUIInfo && baseUIInfo->isPlaySoundSFX && !hooks.IsStage(UIGameStage::eGS_Launch) && hooks.playSFX) {
    hooks.playSFX("SFX_UI_OPEN");
  }
  OnPreOpen();
  // IsVisible answers true from here, before the object is active. The object follows after one
  // frame end, or after two when the mask is 0.
  isHasOpen = true;
  UIMgr::Instance().AddHasOpenWindowList(this, groupType());
  co_await engine::EndOfFrame();
  if (openAnimTypeMask == 0) co_await engine::EndOfFrame();
  if (!parentGO) co_return;
  parentGO->SetActive(true);
  ResetAnimDuration(openAnimTypeMask, [this] { AfterAnimaOpen(); }, true);
}

engine::Routine BaseUI::DoCloseCO(std::int32_t closeAnimTypeMask) {
  if (!IsVisible()) {
    isUIAnimating = false;
    PopVisibleHead();
    co_return;
  }
  OnPreClose();
  // IsVisible turns false as the closing begins, while the screen stays active and in the open
  // list until AfterAnimaClose.
  isHasOpen = false;
  if (closeAnimTypeMask == 0) co_await engine::EndOfFrame();
  ResetAnimDuration(closeAnimTypeMask, [this] { AfterAnimaClose(); }, false);
}

void BaseUI::ResetAnimDuration(std::int32_t mask, std::function<void()> callback, bool forward) {
  if (!baseUIInfo) return;
  std::vector<engine::UITweener*> tweens;
  // Bit 1 selects alpha, 2 scale and 4 position, so a mask of 5 plays alpha and position together.
  if ((mask & 1) != 0 && baseUIInfo->tweenAlpha) tweens.push_back(baseUIInfo->tweenAlpha.Get());
  if ((mask & 2) != 0 && baseUIInfo->tweenScale) tweens.push_back(baseUIInfo->tweenScale.Get());
  if ((mask & 4) != 0 && baseUIInfo->tweenPosition) tweens.push_back(baseUIInfo->tweenPosition.Get());
  // With no tween to wait for, the final step runs at once.
  if (tweens.empty()) {
    callback();
    return;
  }
  engine::UITweener* longest = tweens.front();
  for (engine::UITweener* t : tweens) {
    if (t->duration > longest->duration) longest = t;
  }
  // The callback hangs on the longest tween, so it comes when the others are done: with 0.2 s
  // alpha and 0.3 s scale it waits for the scale. On a tie the first in the list is used.
  longest->AddOnFinished(std::move(callback), true);
  for (engine::UITweener* t : tweens) t->Play(forward);
}

void BaseUI::AfterAnimaOpen() {
  // The scale is set again because a scale tween works on the same root and may have ended on its
  // own value.
  OnAdapterScreen();
  // An opening with only the position bit does not touch alpha, so a value left by an earlier
  // fade-out has to be restored here.
  if (uiPanel) uiPanel->SetAlpha(1.0f);
  OnAfterOpen();
}

void BaseUI::AfterAnimaClose() {
  if (parentGO) parentGO->SetActive(false);
  // The screen leaves the open list before OnAfterClose, which searches that list for other
  // screens that still need the blur.
  UIMgr::Instance().DelHasOpenWindowList(this, groupType());
  OnAfterClose();
}

void BaseUI::OnPreOpen() {
  HOTFIX_VOID(BaseUI, OnPreOpen);
  auto& hooks = UIFrameworkHooks::Instance();
  if (baseUIInfo && baseUIInfo->isBlurMainCamera && hooks.getMainCamera) {
    // The camera is remembered so that OnAfterClose lifts the blur from the same one, even if the
    // main camera has changed by then.
    blurCamera = hooks.getMainCamera();
    if (blurCamera && hooks.setCameraBlur) hooks.setCameraBlur(blurCamera.Get(), true);
  }
  SetMark(false);
}

void BaseUI::OnAfterOpen() {
  HOTFIX_VOID(BaseUI, OnAfterOpen);
  // An override must call this base step. Otherwise the flag stays up after opening, and neither
  // SetVisible nor Run starts another sequence.
  isUIAnimating = false;
  PopVisibleHead();
  auto& hooks = UIFrameworkHooks::Instance();
  if (!hooks.VestPack() && parentGO && hooks.checkUIGuideTrigger) hooks.checkUIGuideTrigger(parentGO->name());
}

void BaseUI::OnAfterClose() {
  HOTFIX_VOID(BaseUI, OnAfterClose);
  auto& hooks = UIFrameworkHooks::Instance();
  if (baseUIInfo && baseUIInfo->isBlurMainCamera && blurCamera) {
    // Blur is shared: if two blurring screens are open and one closes, the other keeps the camera
    // blurred.
    bool keep = false;
    for (const BaseUI* other : UIMgr::Instance().GetAllOpenUIList()) {
      if (other != this && other->baseUIInfo && other->baseUIInfo->isBlurMainCamera) keep = true;
    }
    if (!keep && hooks.setCameraBlur) hooks.setCameraBlur(blurCamera.Get(), false);
  }
  isUIAnimating = false;
  PopVisibleHead();
}

void BaseUI::SetMark(bool _active) {
  if (!parentGO) return;
  // The mark is created on the first request to show it; hiding a mark that does not exist creates
  // nothing.
  if (_active && !markObject) {
    if (engine::GameObject* prefab = UIPrefabs::Instance().Load("Prefab", "MarkObject")) {
      // Measured before the mark is added, so that its own widget does not count.
      const std::int32_t deepest = engine::UIWidget::GetDeepestDepth(parentGO.Get());
      markObject = GameTool::AddChild(parentGO.Get(), prefab);
      if (markObject) {
        if (auto* w = markObject->GetComponent<engine::UIWidget>()) w->depth = deepest;
      }
    }
  }
  if (markObject) markObject->SetActive(_active);
}

void BaseUI::Release() {
  HOTFIX_VOID(BaseUI, Release);
  // A sequence cut short by the release ends here, with its request: the screen can be shown
  // again from a clean state.
  if (isUIAnimating) {
    engine::StopRoutine(sequence_);
    isUIAnimating = false;
    PopVisibleHead();
  }
  baseUIInfo.Reset();
  // The mask, the catcher and the mark were added as children of this root and go with it, so
  // their references are merely reset below.
  if (parentGO) engine::Destroy(parentGO.Get());
  parentGO.Reset();
  uiPanel.Reset();
  depth = std::numeric_limits<std::int32_t>::min();
  isHasOpen = false;
  modalMaskPrefab.Reset();
  closeOnBlurPrefab.Reset();
  markObject.Reset();
  subUIPanels.clear();
  blurCamera.Reset();
}
