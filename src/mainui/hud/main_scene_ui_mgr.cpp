/*
 * Shows and hides the main scene's screens as one group. Opened and closed screens and stage
 * changes lead to UpdateMainSceneUI, while Run leads to a periodic pass in OnTimeEvent; both ask
 * IsMainSceneUIVisible and then act through SetVisible. SetVisible walks two parallel lists of
 * names and screens and leaves the decision for each screen to ApplyRow. Init has to run before
 * the resource-load event, because that event starts the coroutine that fills the lists.
 */
#include "mainui/hud/main_scene_ui_mgr.h"

#include <algorithm>

#include "config/tables/scene_config.h"
#include "core/loop/game_process_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "mainui/hud/enter_game_open_ui_mgr.h"
#include "mainui/hud/hud_utility.h"
#include "mainui/hud/main_scene_screens.h"
#include "mainui/main_ui_ports.h"
#include "ui/base_ui.h"
#include "ui/dialog/brocast_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"
#include "ui/ui_mgr.h"

namespace {

bool Contains(const std::vector<BaseUI*>& list, const BaseUI* ui) {
  return std::find(list.begin(), list.end(), ui) != list.end();
}

bool IsMainStageIdle() { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); }

}  // namespace

void SetScreenVisible(BaseUI* _ui, bool _visible) {
  if (_ui == nullptr) return;
  // A matching IsVisible is not enough to skip the request: a screen with queued states or a
  // running animation may still be about to change, so it gets the request anyway.
  if (_ui->GetVisibleStateList().empty() && !_ui->IsUIAnimating() && _ui->IsVisible() == _visible) return;
  _ui->SetVisible(_visible, false);
}

void MainSceneUIMgr::Init() {
  HOTFIX_VOID(MainSceneUIMgr, Init);
  // The flag pairs Init with Release, so a repeated Init adds no handler twice and a Release
  // without an Init removes nothing.
  if (subscribed) return;
  subscribed = true;
  TimeMgr::Instance().RegisterTimeModule(this);
  UIMgr::Instance().OnOpenUIAction.Add(this, &MainSceneUIMgr::OnOpenUIAction);
  UIMgr::Instance().OnCloseUIAction.Add(this, &MainSceneUIMgr::OnCloseUIAction);
  GameProcessMgr::Instance().OnResourceLoadFinishedAction.Add(this, &MainSceneUIMgr::OnResourceLoadFinishedAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MainSceneUIMgr::OnStartSwitchGameStageAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &MainSceneUIMgr::OnSwitchGameStageSuccessAction);
}

void MainSceneUIMgr::Release() {
  HOTFIX_VOID(MainSceneUIMgr, Release);
  if (!subscribed) return;
  subscribed = false;
  TimeMgr::Instance().UnRegisterTimeModule(this);
  UIMgr::Instance().OnOpenUIAction.Remove(this, &MainSceneUIMgr::OnOpenUIAction);
  UIMgr::Instance().OnCloseUIAction.Remove(this, &MainSceneUIMgr::OnCloseUIAction);
  GameProcessMgr::Instance().OnResourceLoadFinishedAction.Remove(this, &MainSceneUIMgr::OnResourceLoadFinishedAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &MainSceneUIMgr::OnStartSwitchGameStageAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &MainSceneUIMgr::OnSwitchGameStageSuccessAction);
}

void MainSceneUIMgr::OnResourceLoadFinishedAction() {
  // The head widgets' layer, kept with the UI root across scene loads.
  if (HudUtility::GetPlayerPanelGO() == nullptr) {
    engine::GameObject* uiRoot = UIMgr::Instance().GetUIRoot();
    engine::GameObject* hud = HudUtility::CreateHudGameObject(HudUtility::kHudRootTemplate, uiRoot);
    // With a UI root the layer lives and survives as its child; created without a parent, it must
    // be kept across scene loads by itself.
    if (hud != nullptr && uiRoot == nullptr) engine::DontDestroyOnLoad(hud);
  }
  // The flag covers the frames in which the coroutine still waits, the non-empty list the time
  // after that. Together they keep a second load event from appending the screens twice.
  if (filling || !mainSceneUIList.empty()) return;
  filling = true;
  CoDelegator::Coroutine(FillMainSceneUIListCO());
}

engine::Routine MainSceneUIMgr::FillMainSceneUIListCO() {
  while (!UIInitMgr::Instance().IsInitUIAllLoaded()) co_await engine::NextFrame();
  FillMainSceneUIList();
}

void MainSceneUIMgr::FillMainSceneUIList() {
  // Cleared even if no screen is found; the list then stays empty and the next load event tries
  // again.
  filling = false;
  UIMgr& ui = UIMgr::Instance();
  for (const char* name : kMainSceneUINames) {
    if (BaseUI* screen = ui.GetUI(name)) {
      // Both lists grow together, so index i gives a screen and its name. SetVisible and
      // RefreshMainSceneScreen rely on this.
      mainSceneUIList.push_back(screen);
      mainSceneUINames.emplace_back(name);
    }
  }
}

void MainSceneUIMgr::Run() {
  HOTFIX_VOID(MainSceneUIMgr, Run);
  timeValue += engine::Time::deltaTime();
  if (timeValue >= kCheckInterval) {
    // The remainder is dropped, not carried over: 0.59 s plus a 0.03 s frame gives a pass, and
    // counting restarts at 0. SetVisible also resets the timer, so a change made by an event puts
    // off the next pass by a full interval.
    OnTimeEvent(eTimeEventType::eTET_Second);
    timeValue = 0.0f;
  }
}

void MainSceneUIMgr::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(MainSceneUIMgr, OnTimeEvent, _eTET);
  if (_eTET != eTimeEventType::eTET_Second) return;
  // An open repel screen ends the pass here with prevVisible untouched. The hiding branch below is
  // therefore for a veto or an unfinished EnterGameOpenUIMgr.
  if (!IsMainStageIdle() || !IsAllRepedUIClose()) return;
  if (IsMainSceneUIVisible()) {
    prevVisible = true;
    SetVisible(true);
    UIDialogHooks& dialog = UIDialogHooks::Instance();
    UIFrameworkHooks& framework = UIFrameworkHooks::Instance();
    if (dialog.isBackgroundVisible && dialog.isBackgroundVisible() && framework.backgroundSetActive) {
      framework.backgroundSetActive(false);
    }
  } else {
    // Hides only what an earlier pass had shown. A scene shown by a direct SetVisible(true) during
    // a veto stays up, and after one hide further vetoed passes do nothing.
    if (prevVisible) SetVisible(false);
    prevVisible = false;
  }
}

void MainSceneUIMgr::RegMainSceneUICheck(IMainSceneUICheck* _check) {
  HOTFIX_VOID(MainSceneUIMgr, RegMainSceneUICheck, _check);
  // Null and duplicates are ignored. The list does not own its checks, so a check must unregister
  // before it is destroyed.
  if (_check != nullptr && std::find(mainUIOpenCheckList.begin(), mainUIOpenCheckList.end(), _check) == mainUIOpenCheckList.end()) {
    mainUIOpenCheckList.push_back(_check);
  }
}

void MainSceneUIMgr::UnRegMainSceneUICheck(IMainSceneUICheck* _check) {
  HOTFIX_VOID(MainSceneUIMgr, UnRegMainSceneUICheck, _check);
  std::erase(mainUIOpenCheckList, _check);
}

bool MainSceneUIMgr::IsCanOpenUI() const {
  HOTFIX_RET(MainSceneUIMgr, IsCanOpenUI);
  // A check may register or leave while it is asked.
  const std::vector<IMainSceneUICheck*> checks = mainUIOpenCheckList;
  // One refusal is enough, and the checks after it are not asked. With no check registered the
  // answer is true.
  return std::all_of(checks.begin(), checks.end(), [](IMainSceneUICheck* c) { return c->IsCanOpenMainSceneUI(); });
}

bool MainSceneUIMgr::IsAllRepedUIClose() const {
  HOTFIX_RET(MainSceneUIMgr, IsAllRepedUIClose);
  return std::none_of(repelMainUIList.begin(), repelMainUIList.end(), [](BaseUI* ui) { return ui->IsVisible(); });
}

bool MainSceneUIMgr::IsMainSceneUIVisible() const {
  HOTFIX_RET(MainSceneUIMgr, IsMainSceneUIVisible);
  return IsAllRepedUIClose() && IsCanOpenUI() && EnterGameOpenUIMgr::Instance().IsHandleFinished();
}

void MainSceneUIMgr::UpdateMainSceneUI(BaseUI* _ui) {
  HOTFIX_VOID(MainSceneUIMgr, UpdateMainSceneUI, _ui);
  // SetVisible(false) itself closes these screens, so reacting to their closing could bring the
  // scene straight back. Null means no particular screen and goes on to the evaluation.
  if (_ui != nullptr && Contains(mainSceneUIList, _ui)) return;
  if (MainUIPorts::Instance().GetSceneConfig() == nullptr) return;
  if (IsMainStageIdle() && IsMainSceneUIVisible()) {
    CoDelegator::DelaySecondsAction(kShowDelay, [this] {
      // The conditions are asked again because they may change during the delay: if a repel screen
      // closes at 0 s and another opens at 0.1 s, the call at 0.2 s shows nothing.
      if (IsMainStageIdle() && IsMainSceneUIVisible()) SetVisible(true);
    });
  } else {
    SetVisible(false);
  }
}

void MainSceneUIMgr::SetVisible(bool _visible) {
  HOTFIX_VOID(MainSceneUIMgr, SetVisible, _visible);
  // Returns before anything is recorded, so a request made too early changes neither the timer nor
  // the remembered state.
  if (!UIInitMgr::Instance().IsInitUIAllLoaded()) return;
  timeValue = 0.0f;
  shown = _visible;
  const MainUIPorts& ports = MainUIPorts::Instance();
  HudUtility::SetVisible(_visible);
  ports.SetJoystickVisible(_visible);
  const bool hasSceneCfg = ports.GetSceneConfig() != nullptr;
  const bool isMapVisible = ports.IsMapUIVisible();
  for (std::size_t i = 0; i < mainSceneUIList.size(); ++i) {
    ApplyRow(mainSceneUINames[i], mainSceneUIList[i], _visible, hasSceneCfg, isMapVisible);
  }
}

void MainSceneUIMgr::RefreshMainSceneScreen(BaseUI* _ui) {
  HOTFIX_VOID(MainSceneUIMgr, RefreshMainSceneScreen, _ui);
  if (!UIInitMgr::Instance().IsInitUIAllLoaded()) return;
  const MainUIPorts& ports = MainUIPorts::Instance();
  for (std::size_t i = 0; i < mainSceneUIList.size(); ++i) {
    // Uses the remembered state, not a new evaluation, so a screen whose own data changes while
    // the scene is down does not come up alone.
    if (mainSceneUIList[i] == _ui) ApplyRow(mainSceneUINames[i], _ui, shown, ports.GetSceneConfig() != nullptr, ports.IsMapUIVisible());
  }
}

void MainSceneUIMgr::ApplyRow(const std::string& _name, BaseUI* _ui, bool _visible, bool _hasSceneCfg, bool _isMapVisible) {
  const MainUIPorts& ports = MainUIPorts::Instance();
  if (_name == "CurrencyUI") {
    auto* bar = dynamic_cast<ICurrencyBarUI*>(_ui);
    // A bar held by another screen is left alone in both directions: hiding the scene does not
    // close it, and an open map does not either.
    if (bar != nullptr && bar->IsOpenByOtherUI()) return;
    SetScreenVisible(_ui, _visible && !_isMapVisible);
    return;
  }
  if (_name == "BrocastUI") {
    auto* brocast = dynamic_cast<BrocastUI*>(_ui);
    const bool playing = brocast != nullptr && brocast->IsPlay();
    // Acts only when both values agree: shown while playing, hidden while not. A hide request
    // during playback leaves the ticker up.
    if (_visible == playing) SetScreenVisible(_ui, _visible);
    return;
  }
  if (_name == "InvitePvpUI") {
    auto* invite = dynamic_cast<IInvitePvpBarUI*>(_ui);
    // A hide request passes every time, a show request only with an invitation; without one the
    // screen is left as it is.
    if (!_visible || (invite != nullptr && invite->IsHavePvp())) SetScreenVisible(_ui, _visible);
    return;
  }
  if (_name == "NearbyPetUI") {
    const auto* panel = dynamic_cast<INearbyPetBarUI*>(_ui);
    // Unlike the invitation row, this one sets a state on every call, so losing the last pet
    // closes the panel while the scene stays up.
    SetScreenVisible(_ui, _visible && panel != nullptr && panel->HasNearbyPets());
    return;
  }
  if (_name == "QuestUI") {
    const SceneConfig* cfg = ports.GetSceneConfig();
    const bool show = _visible && cfg != nullptr && cfg->RegionType != eRegionLogicType::eRLT_Repetiton &&
                      cfg->RegionType != eRegionLogicType::eRLT_Gym && !ports.IsInHuntingZone();
    SetScreenVisible(_ui, show);
    return;
  }
  if (_name == "HuntingZoneSceneUI") {
    // Needs the hunting zone that the quest row excludes, so one and the same zone answer never
    // shows both.
    SetScreenVisible(_ui, _visible && _hasSceneCfg && ports.IsInHuntingZone());
    return;
  }
  // The rows above have returned by now and cannot be overridden by the script; those below apply
  // only if it is unset or returns false.
  if (hotSetVisible && hotSetVisible(_ui, _visible)) return;
  if (_name == "MainIconUI") {
    SetScreenVisible(_ui, _visible && _hasSceneCfg && !_isMapVisible);
  } else if (_name == "MiniMapUI") {
    SetScreenVisible(_ui, _visible && !_isMapVisible && ports.IsMiniMap());
  } else if (_name == "ShortcutUI") {
    SetScreenVisible(_ui, _visible && !ports.IsInGym());
  } else if (_name == "FunctionNoticeUI") {
    // Left as it stands.
  } else if (auto* grass = _name == "GrassHintUI" ? dynamic_cast<IGrassHintBarUI*>(_ui) : nullptr) {
    // Reached only if the screen implements the interface. Otherwise the cast gives null and the
    // plain show or hide at the end applies.
    grass->SetMainUIVisible(_visible);
    if (_visible) grass->RefreshByPlayerPostion();
  } else if (auto* card = _name == "QuickMonthCardUI" ? dynamic_cast<IQuickMonthCardBarUI*>(_ui) : nullptr) {
    card->ShowUI(_visible);
  } else {
    SetScreenVisible(_ui, _visible);
  }
}

void MainSceneUIMgr::AddSceneRepelUI(BaseUI* _ui) {
  HOTFIX_VOID(MainSceneUIMgr, AddSceneRepelUI, _ui);
  if (_ui != nullptr && !Contains(repelMainUIList, _ui)) repelMainUIList.push_back(_ui);
}

bool MainSceneUIMgr::IsMainSceneUI(const BaseUI* _ui) const { return Contains(mainSceneUIList, _ui); }

void MainSceneUIMgr::TempCloseOpenUI() {
  HOTFIX_VOID(MainSceneUIMgr, TempCloseOpenUI);
  tempCloseOpenWindowList = UIMgr::Instance().GetAllOpenUIList();
  for (BaseUI* ui : tempCloseOpenWindowList) {
    // Only the parent object is switched off. The screen's own visible state is untouched, which
    // is why no close event follows.
    if (engine::GameObject* go = ui->GetParentGO()) go->SetActive(false);
  }
}

void MainSceneUIMgr::ResumeTempCloseOpenUI() {
  HOTFIX_VOID(MainSceneUIMgr, ResumeTempCloseOpenUI);
  for (BaseUI* ui : tempCloseOpenWindowList) {
    if (engine::GameObject* go = ui->GetParentGO()) go->SetActive(true);
  }
  tempCloseOpenWindowList.clear();
}

void MainSceneUIMgr::OnOpenUIAction(BaseUI* _ui) {
  // Other screens may open over the main scene without any evaluation.
  if (_ui != nullptr && _ui->GetBaseUIInfo() != nullptr && _ui->GetBaseUIInfo()->isRepelSeceneUI) UpdateMainSceneUI(nullptr);
}

void MainSceneUIMgr::OnCloseUIAction(BaseUI* _ui) { UpdateMainSceneUI(_ui); }

void MainSceneUIMgr::OnStartSwitchGameStageAction(eGameStage _target, eGameStage) {
  switch (_target) {
    case eGS_Login:
    case eGS_Fight:
    case eGS_Lottery:
    case eGS_SelectPet:
      // The hide runs a frame after the switch starts. A switch to eGS_Main changes nothing here
      // and is left to the success handler.
      CoDelegator::DelayFrameAction([this] { SetVisible(false); });
      break;
    default:
      break;
  }
}

void MainSceneUIMgr::OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage) {
  if (_current != eGS_Main) return;
  UpdateMainSceneUI(nullptr);
  // Catches conditions that settle after the switch: a veto lifted 0.8 s after it is noticed at
  // 1.0 s, and the scene shows at about 1.2 s.
  CoDelegator::DelaySecondsAction(kMainStageRecheck, [this] { UpdateMainSceneUI(nullptr); });
}
