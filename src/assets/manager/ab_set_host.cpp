/*
 * Decides which bundle set serves callers: the registered host, or a process-wide local set while
 * none is registered. Set moves the local set's open bundles into the first host before making it
 * current, so they stay open across the change.
 */
#include "assets/manager/ab_set_host.h"
#include "core/util/hotfix_hook.h"

#include "assets/manager/ab_cache_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "engine/core/process_global.h"

namespace {

class LocalABSet final : public IABSetHost {
 public:
  ABCacheMgr& GetABCacheMgr() override { return cache_; }
  bool IsHaveAB(const std::string& name) override { return cache_.GetAssetBundle(name) != nullptr; }
  // The blocking flag goes unused, since LoadAB opens the names and calls the completion before it
  // returns.
  void LoadABList(const std::vector<std::string>& names, std::function<void()> completion, bool) override {
    if (AssetBundles::AssetBundleManager::IsEditorSimulateAssetBundle()) {
      if (completion) completion();
      return;
    }
    cache_.LoadAB(names, completion);
  }

 private:
  ABCacheMgr cache_;
};

struct HostState {
  LocalABSet local;
  IABSetHost* current = nullptr;
};

HostState& S() { return engine::ProcessGlobal<HostState>(); }

}  // namespace

IABSetHost& ABSetHost::Current() {
  HostState& s = S();
  return s.current != nullptr ? *s.current : s.local;
}

bool ABSetHost::IsInstalled() { return S().current != nullptr; }

void ABSetHost::Set(IABSetHost* host) {
  HOTFIX_STATIC_VOID(ABSetHost, Set, host);
  HostState& s = S();
  // The start-up opened its boot bundles in the local set; the edition's set takes them over.
  if (host != nullptr && s.current == nullptr) host->GetABCacheMgr().AdoptOpenBundles(s.local.GetABCacheMgr());
  // Stored last, because the check above needs the old value: replacing one host by another moves
  // nothing.
  s.current = host;
}
