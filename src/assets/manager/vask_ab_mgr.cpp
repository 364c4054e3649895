/*
 * Installs a fixed list of bundles from the package, opens the shared ones and then reports to the
 * hot-update host that the configuration is loaded. Start fills the name list and launches a
 * coroutine, which installs the bundles one after the other unless a saved flag records an earlier
 * complete pass. OpenShared then hands part of the list to the bundle cache, whose completion
 * callback sends the report. With simulated bundles, Start skips all this and reports at once.
 */
#include "assets/manager/vask_ab_mgr.h"
#include "core/util/hotfix_hook.h"

#include "assets/bundle/asset_bundle_const.h"
#include "assets/manager/asset_bundle_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "assets/path/resource_path.h"
#include "assets/update/bundle_fetch.h"
#include "assets/update/hot_update_host.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/util/md5_utility.h"
#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"

// The beginning of a name decides its treatment: names starting with "dependent" are opened by
// OpenShared, the others are only installed.
void VaskABFileNameMgr::Init() {
  HOTFIX_VOID(VaskABFileNameMgr, Init);
  static constexpr const char* kNames[] = {
      // configuration
      "config/vask/atlas", "config/vask/beidongskill", "config/vask/characteristics", "config/vask/charge",
      "config/vask/chengjiu", "config/vask/commonrule", "config/vask/constvalue", "config/vask/daoju",
      "config/vask/firstname", "config/vask/goldbuy", "config/vask/gongnengkaifang", "config/vask/guanka",
      "config/vask/juesejingyan", "config/vask/lastname", "config/vask/loadingtips", "config/vask/message",
      "config/vask/petadvanced", "config/vask/petadvancedcomposite", "config/vask/petadvancedpromotion",
      "config/vask/petintimacy", "config/vask/petitem", "config/vask/petstar", "config/vask/pettrain",
      "config/vask/pettrainbreak", "config/vask/pettrainitem", "config/vask/petupstarlv", "config/vask/petwashcharacter",
      "config/vask/power", "config/vask/powerbuy", "config/vask/renwu", "config/vask/senlin", "config/vask/store",
      "config/vask/vip", "config/vask/yingxiong", "config/vask/yingxionglevel", "config/vask/zhandouskill",
      "config/vask/zhentanmiling", "config/vask/zhentanmilingrefresh", "config/vask/expedition/expedition",
      "config/vask/expedition/expeditionlayerrwd", "config/vask/expedition/expeditionrwdbox",
      "config/vask/reward/accumulatelogin", "config/vask/reward/dailysign", "config/vask/reward/dailysignbox",
      "config/vask/reward/levelreward", "config/vask/townpatrol/townpatrol", "config/vask/townpatrol/townpatrolfightpower",
      "config/vask/guide",
      // screens and atlases
      "dependent/ui/atlas/dependent/atlas1", "dependent/ui/prefab/abilityplane", "ui/agreementui", "ui/vaskbackgroundui",
      "dependent/ui/atlas/vaskatlas1", "dependent/ui/atlas/vaskatlas2", "dependent/ui/atlas/vaskatlas3",
      "dependent/ui/atlas/vaskatlas4", "dependent/ui/atlas/vaskatlas5",
      // sounds
      "sound/sfx_ui_close", "sound/sfx_ui_open", "sound/sfx_select",
      // effects
      "dependent/effect/effect1", "dependent/effect/effect2", "dependent/effect/effect3", "dependent/effect/effect4",
      "dependent/effect/effect5", "dependent/effect/effect6", "dependent/effect/effect7", "dependent/effect/effect8",
      "dependent/shader/echologin"};
  needABNameList.insert(needABNameList.end(), std::begin(kNames), std::end(kNames));
}

// The coroutine uses this object's name list and cache, so it must not be resumed once they are
// gone.
VaskABMgr::~VaskABMgr() { engine::StopRoutine(installRoutine_); }

// Lower-casing first makes differently spelled names share one path. The name is not hashed,
// unlike in the bundle paths.
std::string VaskABMgr::getLocalSaveFilePath(std::string_view fileName) {
  HOTFIX_STATIC_RET(VaskABMgr, getLocalSaveFilePath, fileName);
  return ResourcePath::Combine(ResourcePath::GetPersistDataFilePath(), engine::ToLowerName(fileName));
}

void VaskABMgr::Start() {
  HOTFIX_VOID(VaskABMgr, Start);
  if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) {
    OnConfigLoaded();
    return;
  }
  // The list must be filled before the coroutine reads it, and a routine still running from an
  // earlier Start is stopped so that two passes never install side by side.
  abFileNameMgr.Init();
  engine::StopRoutine(installRoutine_);
  installRoutine_ = CoDelegator::Coroutine(InstallCO());
}

engine::Routine VaskABMgr::InstallCO() {
  if (!LocalSave::GetBool(VASK_EXTRACT_LZMA_FILE, false)) {
    // A copy, so that the names and the count behind the ratio stay fixed while the routine is
    // suspended between frames.
    const std::vector<std::string> names = abFileNameMgr.GetABNameList();
    IHotUpdateHost& host = HotUpdateHost::Current();
    bool allInstalled = true;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The package file is found by the digest of the name, while AddDownLoadABInfo below takes
      // the plain name.
      BundleFetch fetch(ResourcePath::handleLocalURL(ResourcePath::GetSTREAMASSETS_FILEPATH(MD5Utility::GetABPathMD5String(names[i]))), 0);
      while (!fetch.IsDone()) co_await engine::NextFrame();
      // One failed fetch does not end the pass: the remaining bundles are still installed, but the
      // flag stays unset. The ratio is not moved for this entry.
      if (!fetch.Succeeded()) {
        ELOG_ERROR("vest bundle '{}' not in the package: {}", names[i], fetch.ErrorText());
        allInstalled = false;
        continue;
      }
      if (!AssetBundleMgr::Instance().AddDownLoadABInfo(fetch.Body(), names[i])) allInstalled = false;
      // Counts finished entries, so a list of four would report 0.25, 0.5, 0.75 and 1.
      host.SetVaskLoadingRatio(static_cast<float>(i + 1) / static_cast<float>(names.size()));
    }
    // Only a complete pass is remembered; otherwise the next start installs again.
    if (allInstalled) LocalSave::SetBool(VASK_EXTRACT_LZMA_FILE, true);
    // Runs after an incomplete pass as well, so the application gets its report even when single
    // bundles failed.
    OpenShared();
    host.SetVaskLoadingRatio(0.0f);
    co_return;
  }
  OpenShared();
}

void VaskABMgr::OpenShared() {
  std::vector<std::string> shared;
  for (const std::string& name : abFileNameMgr.GetABNameList()) {
    // For example, dependent/shader/echologin is chosen and ui/agreementui is not.
    if (name.starts_with("dependent")) shared.push_back(name);
  }
  abCacheMgr.LoadAB(shared, [this] { OnConfigLoaded(); });
}

void VaskABMgr::OnConfigLoaded() { HotUpdateHost::Current().OnLoadAllConfigFinished(); }
