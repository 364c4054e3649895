/*
 * Decides which host the bundle update talks to: the registered one, or a built-in headless one
 * when none is registered. Set only stores a pointer and Current chooses on each call, so a switch
 * takes effect with the next call of Current. A reference taken earlier still refers to the host
 * it came from.
 */
#include "assets/update/hot_update_host.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/process_global.h"
#include "engine/log/log.h"

namespace {

class HeadlessHost final : public IHotUpdateHost {
 public:
  int32_t GetRemoteResVersion() override { return 1; }
  void UpdateLoadingUI(float ratio, const std::string& text) override { ELOG_DEBUG("loading {} {}", ratio, text); }
  std::string GetStartUpMessage(const std::string& msgId) override { return msgId; }
  bool IsVaskEdition() override { return false; }
  void ShowABSize(int64_t size, std::function<void()> onAgree) override {
    ELOG_INFO("bundle update of {} bytes goes on without a player to ask", size);
    if (onAgree) onAgree();
  }
  void StartGameProcess() override { ELOG_INFO("bundles are up; no game process is registered"); }
  void SetVaskLoadingRatio(float) override {}
  void OnLoadAllConfigFinished() override {}
  void CopyStreamingAssetsFile(const std::string& loadName, const std::string&, std::function<void(bool)> completion) override {
    ELOG_WARN("no platform SDK to copy '{}'", loadName);
    // Reports the failure within the same call, so a caller waiting for the copy is not left
    // hanging.
    if (completion) completion(false);
  }
};

struct HostState {
  HeadlessHost headless;
  // Not owned; null selects the headless host.
  IHotUpdateHost* current = nullptr;
};

HostState& S() { return engine::ProcessGlobal<HostState>(); }

}  // namespace

IHotUpdateHost& HotUpdateHost::Current() {
  HostState& s = S();
  return s.current != nullptr ? *s.current : s.headless;
}

bool HotUpdateHost::IsInstalled() { return S().current != nullptr; }

void HotUpdateHost::Set(IHotUpdateHost* host) {
  HOTFIX_STATIC_VOID(HotUpdateHost, Set, host);
  S().current = host;
}
