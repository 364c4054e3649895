#include "assets/manager/ab_set_host.h"

#include "assets/manager/ab_cache_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "engine/core/instance_registry.h"

namespace {

class LocalABSet final : public IABSetHost {
 public:
  ABCacheMgr& GetABCacheMgr() override { return cache_; }
  bool IsHaveAB(const std::string& name) override { return cache_.GetAssetBundle(name) != nullptr; }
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

HostState*& StatePtr() {
  static HostState* state = nullptr;
  return state;
}

HostState& S() {
  HostState*& s = StatePtr();
  if (s == nullptr) {
    s = new HostState();
    engine::InstanceRegistry::Record([] {
      delete StatePtr();
      StatePtr() = nullptr;
    });
  }
  return *s;
}

}  // namespace

IABSetHost& ABSetHost::Current() {
  HostState& s = S();
  return s.current != nullptr ? *s.current : s.local;
}

void ABSetHost::Set(IABSetHost* host) { S().current = host; }
