/*
 * Drives the start-up bundle check and later serves as the current bundle set. Init must come
 * first, as it registers this object with ABSetHost. Start measures the pending update, RunUpdate
 * carries it out, and OpenLoadableCO then opens the bundles that are not left for later, frame by
 * frame. If some turn out broken, the check starts over once; otherwise OnAssetBundleDownloaded
 * starts the game process. LoadABList handles later requests by installing what is needed before
 * opening it.
 */
#include "assets/manager/game_ab_mgr.h"
#include "core/util/hotfix_hook.h"

#include <array>
#include <string_view>

#include <fmt/ranges.h>

#include "assets/manager/load_ab_policy_mgr.h"
#include "assets/manager/vask_ab_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "assets/update/hot_update_host.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"

// The routine uses this object between frames, so it must not be resumed after the object is gone.
GameABMgr::~GameABMgr() { engine::StopRoutine(openRoutine_); }

void GameABMgr::Init() {
  HOTFIX_VOID(GameABMgr, Init);
  if (isInited) return;
  isInited = true;
  LoadABPolicyConfigMgr::Instance().Init();
  // Set may call back into GetABCacheMgr, which asks the update host for the edition, so that host
  // must give the right answer by now.
  ABSetHost::Set(this);
}

void GameABMgr::Run() {
  HOTFIX_VOID(GameABMgr, Run);
  AssetBundleVersionMgr::Instance().Update();
}

ABCacheMgr& GameABMgr::GetABCacheMgr() {
  // Chosen anew on each call, so callers get the cache that fits the edition at that moment.
  return HotUpdateHost::Current().IsVaskEdition() ? VaskABMgr::Instance().GetABCacheMgr() : abCacheMgr;
}

std::shared_ptr<engine::AssetBundle> GameABMgr::GetAssetBundle(const std::string& name) {
  HOTFIX_RET(GameABMgr, GetAssetBundle, name);
  return GetABCacheMgr().GetAssetBundle(name);
}

bool GameABMgr::IsHaveAB(const std::string& name) {
  HOTFIX_RET(GameABMgr, IsHaveAB, name);
  return GetAssetBundle(name) != nullptr;
}

void GameABMgr::Start() {
  HOTFIX_VOID(GameABMgr, Start);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) {
    // Simulated bundles are read from the content folder; there is nothing to install or open.
    OnAssetBundleDownloaded();
    return;
  }
  AssetBundleVersionMgr::Instance().CheckRemoteAssets([this](int64_t size) {
    // Exactly 1048576 bytes still downloads without asking; 1048577 asks.
    if (size > kAskDownloadSize) {
      HotUpdateHost::Current().ShowABSize(size, [this] { RunUpdate(); });
    } else {
      RunUpdate();
    }
  });
}

void GameABMgr::RunUpdate() {
  AssetBundleVersionMgr::Instance().StartHotUpdate(false, true, [this] {
    // An earlier batch is stopped before its handle is overwritten, since afterwards it could no
    // longer be reached through openRoutine_.
    engine::StopRoutine(openRoutine_);
    openRoutine_ = CoDelegator::Coroutine(OpenLoadableCO());
  });
}

// Matches by plain prefix and is case-sensitive, so names must come in lower case. "sound/bg01" is
// left closed. "scene/main/town" is too, but "scene/main/login" is opened at start-up, because the
// login scene is exempt; "tazomir" is exempt in the same way under "model/sprite".
bool GameABMgr::IsOpenedOnDemand(const std::string& name) {
  HOTFIX_STATIC_RET(GameABMgr, IsOpenedOnDemand, name);
  static constexpr std::array<std::string_view, 11> kFamilies = {
      "sound/petcry", "sound/bg",      "scene/battle", "scene/map",           "model/human/npc",        "effect/skill",
      "effect/ui",    "effect/scene", "effect/pet",   "model/role/male/male", "model/role/female/female"};
  for (std::string_view family : kFamilies) {
    if (name.starts_with(family)) return true;
  }
  if (name.starts_with("scene/main")) return name.find("login") == std::string::npos;
  if (name.starts_with("model/sprite")) return name.find("tazomir") == std::string::npos;
  return false;
}

engine::Routine GameABMgr::OpenLoadableCO() {
  std::vector<std::string> names;
  for (const std::string& name : AssetBundleVersionMgr::Instance().GetCanLoadABNameList()) {
    if (!IsOpenedOnDemand(name)) names.push_back(name);
  }
  ABCacheMgr& cache = GetABCacheMgr();
  // The cache outlives this routine, so the handler is removed by its token after the batch; left
  // in place, it would report again in the next one.
  const auto token = cache.onLoadingProgress.Add([](float ratio, const std::string& msgId) {
    IHotUpdateHost& host = HotUpdateHost::Current();
    host.UpdateLoadingUI(ratio, host.GetStartUpMessage(msgId));
  });
  // The flag and the batch that writes to it both live in the coroutine frame, so the reference
  // stays valid across the frame waits.
  bool opened = false;
  std::unique_ptr<ABCacheLoadRoutine> batch = cache.LoadABCO(std::move(names), [&opened] { opened = true; });
  while (batch->MoveNext()) co_await engine::NextFrame();
  cache.onLoadingProgress.Remove(token);
  // Taking the list also empties it, so after a second fetch it holds only files that failed since
  // then.
  const std::vector<std::string> broken = cache.TakeBrokenBundles();
  if (!broken.empty()) {
    // Fetched again once per start; a second failure is the update's failure box.
    if (!refetchedBroken_) {
      refetchedBroken_ = true;
      ELOG_WARN("bundles: {} failed their check; fetching again", fmt::join(broken, ", "));
      // Goes through the whole check again, size question included. The flag set above is never
      // cleared here, so a further failure takes the error branch below.
      Start();
      co_return;
    }
    ELOG_ERROR("bundles: {} failed their check again after a fresh fetch", fmt::join(broken, ", "));
    AssetBundleDownloadInfo failed;
    failed.LoadABName = broken.front();
    AssetBundleVersionMgr::Instance().onFailDelegate.Invoke(failed, false);
    co_return;
  }
  if (opened) OnAssetBundleDownloaded();
}

void GameABMgr::OnAssetBundleDownloaded() {
  HOTFIX_VOID(GameABMgr, OnAssetBundleDownloaded);
  IHotUpdateHost& host = HotUpdateHost::Current();
  host.StartGameProcess();
  // The resource version is saved only after the bundle check has ended, so an update that stops
  // early does not record it.
  LocalSave::SetInt(LocalSaveDef::RES_VERSION, host.GetRemoteResVersion());
}

void GameABMgr::LoadABList(const std::vector<std::string>& names, std::function<void()> completion, bool blocking) {
  HOTFIX_VOID(GameABMgr, LoadABList, names, completion, blocking);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) {
    if (completion) completion();
    return;
  }
  // Holds its own copy of the names, because it may run after this call has returned, once the
  // install is done. The cache is also looked up only then.
  auto opener = [this, names, completion = std::move(completion)] { GetABCacheMgr().LoadAB(names, completion); };
  AssetBundleVersionMgr& versions = AssetBundleVersionMgr::Instance();
  // Without download data, or when none of the names needs a download, the names are opened
  // directly and within this call.
  if (const AssetBundleDownloadData* data = versions.GetABDownLoadData()) {
    std::vector<AssetBundleDownloadInfo> needed = data->GetABDownloadDataListByNameList(names);
    if (!needed.empty()) {
      versions.ReadyAB(blocking, std::move(needed), std::move(opener));
      return;
    }
  }
  opener();
}
