/*
 * Runs start-up as a chain of events and routines. Start launches the table loader, whose finished
 * event leads to InitAllUI; that loads the pre-login screens, requests the login stage and
 * launches two routines side by side, one waiting for the stage and one loading the enter-game
 * screens. Init must come before Start, or nobody listens when the tables are done. Services are
 * fetched from LoopPorts and checked for null before use. The entered-world flag, set by a network
 * message and cleared on reaching login, also decides whether scenes may change.
 */
#include "core/loop/game_process_mgr.h"
#include "core/util/hotfix_hook.h"

#include <vector>

#include "core/loop/game_tool.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"

void GameProcessMgr::Init() {
  HOTFIX_VOID(GameProcessMgr, Init);
  LoopPorts& ports = LoopPorts::Get();
  if (ports.world) ports.world->RegCheckChangeScene(this);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &GameProcessMgr::OnSwitchGameStageSuccess);
  if (ports.tables) {
    ports.tables->OnLoadAllConfigFinishedAction().Add(this, &GameProcessMgr::OnLoadAllConfigFinished);
    // Remembers that the handler was really added, so Release removes it only in that case.
    tablesSubscribed = true;
  }
  if (ports.net) {
    enterWorldToken = ports.net->RegMsgAction(kMsgPlayerEnterWorld, [this](std::span<const std::uint8_t> frame) { OnPlayerEnterWorld(frame); });
  }
}

void GameProcessMgr::Release() {
  HOTFIX_VOID(GameProcessMgr, Release);
  LoopPorts& ports = LoopPorts::Get();
  if (ports.world) ports.world->UnRegCheckChangeScene(this);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &GameProcessMgr::OnSwitchGameStageSuccess);
  if (tablesSubscribed && ports.tables) ports.tables->OnLoadAllConfigFinishedAction().Remove(this, &GameProcessMgr::OnLoadAllConfigFinished);
  tablesSubscribed = false;
  if (enterWorldToken != 0 && ports.net) ports.net->UnRegMsgAction(kMsgPlayerEnterWorld, enterWorldToken);
  // Zero stands for no registration, so a second Release skips the unregister call.
  enterWorldToken = 0;
}

void GameProcessMgr::Start() {
  HOTFIX_VOID(GameProcessMgr, Start);
  const auto& tables = LoopPorts::Get().tables;
  if (tables == nullptr) {
    ELOG_ERROR("game process: no table loader installed, start-up cannot go on");
    return;
  }
  CoDelegator::Coroutine(tables->LoadingConfig());
}

void GameProcessMgr::FirstEnterMainScene() {
  HOTFIX_VOID(GameProcessMgr, FirstEnterMainScene);
  isFirstEnterMainScene = true;
  OnFirstEnterSceneFinshedAction.Invoke();
}

void GameProcessMgr::OnLoadAllConfigFinished() { CoDelegator::Coroutine(InitAllUI()); }

void GameProcessMgr::OnSwitchGameStageSuccess(eGameStage current, eGameStage) {
  // The previous stage does not matter: reaching login from anywhere closes scene changes until
  // the next enter-world message.
  if (current == eGS_Login) isEnterWorld = false;
}

void GameProcessMgr::OnPlayerEnterWorld(std::span<const std::uint8_t>) {
  // The body is not read here: the arrival is what counts.
  isEnterWorld = true;
  // Raised after the flag is set, so a handler that asks IsEnterWorld already gets true.
  OnEnterMainGameAction.Invoke();
}

engine::Routine GameProcessMgr::InitAllUI() {
  std::shared_ptr<IStartupUI> ui = LoopPorts::Get().ui;
  // Without a UI port the list is empty, so the loop body never dereferences the null pointer.
  const std::vector<std::string> screens = ui ? ui->GetPreLoadUIList() : std::vector<std::string>{};
  for (const std::string& screen : screens) {
    ui->LoadResource(screen);
    ui->InitUI(screen);
    co_await engine::NextFrame();
  }
  // Spends one frame even with nothing to load, so the finished event never fires in the frame the
  // tables report.
  if (screens.empty()) co_await engine::NextFrame();
  if (ui) {
    ui->SetGuideUIVisible(true);
    ui->SetSystemTipsUIVisible(false);
  }
  OnResourceLoadFinishedAction.Invoke();
  SetUpAnimationEventHelper();
  StageMgr::Instance().SwitchStage(eGS_Login, "");
  CoDelegator::Coroutine(WaitingSwitchLoginStage());
  CoDelegator::Coroutine(loadEnterGameInitUI());
}

void GameProcessMgr::SetUpAnimationEventHelper() {
  IStageBundles* bundles = LoopPorts::Get().bundles.get();
  engine::GameObject* helper = bundles ? bundles->InstantiateBundleObject(kRoleAnimationBundle, kAnimationEventSetupAsset) : nullptr;
  if (helper == nullptr) {
    ELOG_INFO("game process: animation-event set-up helper {} not found in {}", kAnimationEventSetupAsset, kRoleAnimationBundle);
    return;
  }
  GameTool::DontDestroyChildOnLoad(helper);
}

engine::Routine GameProcessMgr::WaitingSwitchLoginStage() {
  while (!StageMgr::Instance().IsInGameStage(eGS_Login)) co_await engine::NextFrame();
  if (const auto& login = LoopPorts::Get().login) {
    login->EnterGameHandler();
  } else {
    ELOG_ERROR("game process: login stage reached but no login manager installed");
  }
}

engine::Routine GameProcessMgr::loadEnterGameInitUI() {
  std::shared_ptr<IStartupUI> ui = LoopPorts::Get().ui;
  if (ui == nullptr) co_return;
  const bool vestPack = LoopPorts::Get().edition != nullptr && LoopPorts::Get().edition->IsVestPack();
  for (const std::string& screen : ui->GetEnterGameLoadUIList()) {
    // A re-skinned pack skips the loading but still spends a frame per screen and still reaches
    // SetInitUIAllLoaded.
    if (!vestPack) {
      ui->LoadResource(screen);
      ui->InitUI(screen);
      ui->AddBackThreadLoadNumber();
    }
    co_await engine::NextFrame();
  }
  ui->SetInitUIAllLoaded();
}
