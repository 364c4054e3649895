/*
 * Carries the client from one stage to the next through a chain of coroutines run by CoDelegator.
 * A public switch call sets isInSwitchStage and starts a middle routine, which raises the start
 * event and gets the bundles present; SwitchStageCO then waits for start-up loading, changes the
 * scenes and raises the closing events. isInSwitchStage stays true along the whole chain and is
 * what holds back walking and scene changes. additiveSceneName links one switch to the next: when
 * it is set, the next switch takes that scene off before anything else is loaded.
 */
#include "core/loop/stage_mgr.h"

#include "core/loop/platform_utility.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

// Indexed by eGameStage, so the order must follow the enum: eGS_Lottery is 4 and gives
// "YaoJiangJi_01". A new stage needs its entry here, since std::array would fill the gap with a
// null pointer that SwitchStage turns into a std::string.
const std::array<const char*, eGS_Cnt> StageMgr::sceneName{
    "Launch", "Login", "Main", "Fight", "YaoJiangJi_01", "XuanJueJieMian", "XuanJingLingJieMian_01"};

namespace {

// Reports, once, a bundle request the policy has not answered after the report delay.
engine::Routine ReportUnansweredBundle(std::shared_ptr<bool> answered, std::string bundle) {
  const double since = engine::Time::realtimeAsDouble();
  while (!*answered && engine::Time::realtimeAsDouble() - since < StageMgr::kBundleWaitReportSeconds) co_await engine::NextFrame();
  // The loop ends on an answer as well as on the timeout, hence the second test. Only a log line
  // comes of it; the switch itself is not touched.
  if (!*answered) ELOG_ERROR("stage switch: bundle {} still not present after {} s, the switch waits on", bundle, StageMgr::kBundleWaitReportSeconds);
}

}  // namespace

void StageMgr::SwitchStage(eGameStage _state, const std::string& _fightStageName) {
  HOTFIX_VOID(StageMgr, SwitchStage, _state, _fightStageName);
  // Keeps the index into sceneName within 0 to 6. Both refusals come before isInSwitchStage is
  // set, so a refused call cannot leave walking locked.
  if (_state < eGS_Launch || _state >= eGS_Cnt) {
    ELOG_ERROR("stage switch to unknown stage {} refused", static_cast<std::int32_t>(_state));
    return;
  }
  if ((_state == eGS_Fight || _state == eGS_Main) && _fightStageName.empty()) return;
  isInSwitchStage = true;
  // An empty name falls back to the stage's fixed scene, so eGS_Login with "" loads "Login"; a
  // given name wins for every stage.
  std::string name = _fightStageName.empty() ? std::string(sceneName[_state]) : _fightStageName;
  CoDelegator::Coroutine(switchStageCOMiddleHandle(_state, std::move(name)));
}

void StageMgr::SwitchScene(const std::shared_ptr<const SceneConfig>& _sceneCfg) {
  HOTFIX_VOID(StageMgr, SwitchScene, _sceneCfg);
  if (_sceneCfg == nullptr) return;
  isInSwitchStage = true;
  CoDelegator::Coroutine(switchMainStageCOMiddleHandle(_sceneCfg));
}

std::shared_ptr<engine::SceneOperation> StageMgr::ForceSwitchStage(eGameStage _stage, const std::string& _fightStageName) {
  HOTFIX_RET(StageMgr, ForceSwitchStage, _stage, _fightStageName);
  // lastGameStage, additiveSceneName and isInSwitchStage keep their values and no event is raised,
  // so the returned operation is the caller's way to learn that the load is done.
  currentGameStage = _stage;
  return engine::SceneManager::LoadSceneAsync(_fightStageName, engine::LoadSceneMode::Single);
}

void StageMgr::StartSwitchStageCO(eGameStage _state, std::string _stageName) {
  CoDelegator::Coroutine(SwitchStageCO(_state, std::move(_stageName)));
}

// Polls once a frame until the policy is idle. The port is looked up again on each pass because it
// may be replaced or removed while this routine is suspended; a removed policy ends the wait. The
// text behind what must outlive the wait, which holds for a string owned by the awaiting routine.
engine::Routine StageMgr::WaitBundlePolicy(const char* what) {
  IStageBundles* bundles = LoopPorts::Get().bundles.get();
  if (bundles == nullptr || !bundles->IsLoadingAB()) co_return;
  const double since = engine::Time::realtimeAsDouble();
  bool reported = false;
  while (LoopPorts::Get().bundles != nullptr && LoopPorts::Get().bundles->IsLoadingAB()) {
    if (!reported && engine::Time::realtimeAsDouble() - since >= kBundleWaitReportSeconds) {
      reported = true;
      ELOG_ERROR("stage switch to {}: bundles still loading after {} s, the switch waits on", what, kBundleWaitReportSeconds);
    }
    co_await engine::NextFrame();
  }
}

engine::Routine StageMgr::switchStageCOMiddleHandle(eGameStage _state, std::string _stageName) {
  isInSwitchStage = true;
  OnStartSwitchGameStageAction.Invoke(_state, currentGameStage);
  co_await engine::EndOfFrame();
  std::shared_ptr<IStageBundles> bundles = LoopPorts::Get().bundles;
  // These cases have nothing to ask the bundle policy, so the scene load starts straight away.
  if (_stageName.empty() || _state == eGS_Launch || LoopPorts::IsVask() || bundles == nullptr) {
    StartSwitchStageCO(_state, std::move(_stageName));
    co_return;
  }
  // Only battles have their own folder: the lottery scene becomes "scene/main/YaoJiangJi_01".
  const std::string bundle = (_state == eGS_Fight ? "scene/battle/" : "scene/main/") + _stageName;
  co_await WaitBundlePolicy(_stageName.c_str());
  auto answered = std::make_shared<bool>(false);
  // The completion may run inside CheckAB or many frames later, after this routine has ended. It
  // therefore owns copies of the name and of the shared flag, and it is the completion that
  // carries the switch on.
  bundles->CheckAB(bundle, [this, answered, _state, _stageName] {
    *answered = true;
    StartSwitchStageCO(_state, _stageName);
  }, false);
  // An answer given inside CheckAB has already set the flag, and then no watching routine is
  // started.
  if (!*answered) CoDelegator::Coroutine(ReportUnansweredBundle(answered, bundle));
}

engine::Routine StageMgr::switchMainStageCOMiddleHandle(std::shared_ptr<const SceneConfig> _sceneCfg) {
  if (PlatformUtility::IsIOS() && navDataInstance && LoopPorts::Get().bundles != nullptr) {
    LoopPorts::Get().bundles->RemoveNavMeshData(*navDataInstance);
    // Emptied so that the same handle is not removed again by a later switch.
    navDataInstance.reset();
  }
  isInSwitchStage = true;
  OnStartSwitchGameStageAction.Invoke(eGS_Main, currentGameStage);
  co_await engine::EndOfFrame();
  co_await WaitBundlePolicy("a world scene");
  std::shared_ptr<IStageBundles> bundles = LoopPorts::Get().bundles;
  if (bundles == nullptr) {
    // Without a bundle policy the scene loads straight by name, as the other stages do.
    if (const auto& world = LoopPorts::Get().world) {
      StartSwitchStageCO(eGS_Main, world->GetSceneName(*_sceneCfg));
      co_return;
    }
    // Without either the row's scene cannot be named: the switch is dropped, and walking and
    // scene changes must not stay locked behind it.
    ELOG_ERROR("stage switch into a world scene: no bundle policy or world installed, the scene row cannot be read");
    isInSwitchStage = false;
    co_return;
  }
  std::string name = bundles->GetSceneName(*_sceneCfg);
  auto answered = std::make_shared<bool>(false);
  bundles->CheckScene(*_sceneCfg, [this, answered, name] {
    *answered = true;
    StartSwitchStageCO(eGS_Main, name);
  });
  if (!*answered) CoDelegator::Coroutine(ReportUnansweredBundle(answered, "of scene " + name));
}

std::shared_ptr<engine::SceneOperation> StageMgr::LoadScene(const std::string& name, bool additive) {
  return engine::SceneManager::LoadSceneAsync(name, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

engine::Routine StageMgr::SwitchStageCO(eGameStage _state, std::string _stageName) {
  // Operations awaited below live at function scope: GCC 12 can destroy a block-scoped coroutine
  // local twice when the block holds a co_await.
  std::shared_ptr<engine::AsyncOperation> unload;
  std::shared_ptr<engine::SceneOperation> load;
  std::shared_ptr<IHotAppState> hotApp;
  std::shared_ptr<IStartupUI> ui;
  std::shared_ptr<IStageTables> tables;
  // A battle skips this step.
  if (_state != eGS_Fight) {
    // Free what the old stage left before the new scene needs memory.
    unload = engine::SceneManager::UnloadUnusedAssets();
    while (!unload->isDone()) co_await engine::NextFrame();
  }

  const LoopPorts& ports = LoopPorts::Get();
  if (LoopPorts::IsVask()) {
    // lastGameStage is written only after the scene work, so here it still names the stage before
    // the current one: going login, main, battle, the pause falls in the switch to battle.
    if (lastGameStage == eGS_Login) co_await engine::WaitSeconds(2.5f);
    if (_state >= eGS_Main && ports.hotApp != nullptr) {
      hotApp = ports.hotApp;
      while (!hotApp->IsCfgLoadFinished() && !hotApp->IsUILoadFinished()) co_await engine::NextFrame();
    }
  } else if (_state >= eGS_Main) {
    // The port is copied into a shared pointer, which keeps the object alive across the waits even
    // if the port is replaced meanwhile.
    ui = ports.ui;
    if (ui) {
      while (ui->GetLoadedBackThreadCfgNumber() < kEnterGameUIGate) co_await engine::NextFrame();
      while (!ui->IsInitUIAllLoaded()) co_await engine::NextFrame();
    }
    tables = ports.tables;
    if (tables) {
      while (!tables->IsBackThreadLoadedFinished()) co_await engine::NextFrame();
      // Must follow the wait above, so that it runs with the background tables finished.
      tables->LoadMostCostTimeCfg();
    }
  }

  if (additiveSceneName.empty()) {
    const bool additive = additivedSceneHandle(_state);
    // Remembered for the next switch, which finds the name set and goes to the unloading branch.
    if (additive) additiveSceneName = _stageName;
    load = LoadScene(_stageName, additive);
    while (!load->isDone()) {
      // Raised only while the load is unfinished, so a listener cannot count on seeing exactly 1.
      OnSwitchGameStageProcessAction.Invoke(load->progress());
      co_await engine::NextFrame();
    }
    loadNavMesh(_state, _stageName);
    // A scene on top keeps its bundle, as does any scene with "Login" in its name. For "Main"
    // loaded alone, "scene/main/Main" is unloaded.
    if (!additive && !_stageName.empty() && _stageName.find("Login") == std::string::npos && LoopPorts::Get().bundles != nullptr) {
      LoopPorts::Get().bundles->Unload("scene/main/" + _stageName, false);
    }
  } else {
    try {
      engine::SceneManager::UnloadSceneAsync(additiveSceneName);
    } catch (const engine::SceneArgumentError&) {
      // Already gone: nothing to take off.
    }
    // Cleared whether or not the unload threw; otherwise the next switch would try to take off the
    // same scene again.
    additiveSceneName.clear();
    // Back from a battle the world scene is still there below; back from the starter choice,
    // entered from the role stage, it has yet to load.
    if (_state == eGS_Login || (_state == eGS_Main && !engine::SceneManager::GetSceneByName(_stageName))) {
      // Loaded alone, so a switch to login also replaces the world scene that lay under the
      // battle.
      load = LoadScene(_stageName, false);
      while (!load->isDone()) {
        OnSwitchGameStageProcessAction.Invoke(load->progress());
        co_await engine::NextFrame();
      }
    }
  }

  CoDelegator::DelayFrameAction([] {
    if (const auto& ui = LoopPorts::Get().ui) ui->SetUIRootActive(true);
  });

  // The old stage has to be saved before it is overwritten. Pre-success listeners then see the new
  // stage while isInSwitchStage is still true.
  lastGameStage = currentGameStage;
  currentGameStage = _state;
  OnSwitchGameStagePreSuccessAction.Invoke(currentGameStage, lastGameStage);
  co_await engine::NextFrame();

  // Cleared before the success event: a listener may start the next switch from there, and
  // clearing afterwards would wipe the flag that switch has just set.
  isInSwitchStage = false;
  engine::Time::SetTimeScale(1.0f);
  OnSwitchGameStageSuccessAction.Invoke(currentGameStage, lastGameStage);
}

bool StageMgr::additivedSceneHandle(eGameStage _state) const {
  if (LoopPorts::IsVask()) return false;
  return _state == eGS_Fight || _state == eGS_Lottery || _state == eGS_SelectPet;
}

void StageMgr::loadNavMesh(eGameStage _state, const std::string& _stageName) {
  if (!PlatformUtility::IsIOS() || LoopPorts::IsVask() || _state != eGS_Main) return;
  if (IStageBundles* bundles = LoopPorts::Get().bundles.get()) {
    // The handle is kept so that the next SwitchScene can remove this data before its world scene
    // loads.
    if (auto handle = bundles->AddNavMeshData("scene/main/" + _stageName + "_navmesh", "NavMesh.asset")) navDataInstance = handle;
  }
}
