#pragma once
// What the bundle update asks of the start-up: the game data centre's remote version, the loading
// screens of both editions, the start-up message table, the size question, the game process, the
// hot-loaded application and the copy of a packaged file.
#include "assets/update/hot_update_host.h"

class BootHotUpdateHost final : public IHotUpdateHost {
 public:
  int32_t GetRemoteResVersion() override;
  void UpdateLoadingUI(float ratio, const std::string& text) override;
  std::string GetStartUpMessage(const std::string& msgId) override;
  bool IsVaskEdition() override;
  void ShowABSize(int64_t size, std::function<void()> onAgree) override;
  void StartGameProcess() override;
  void SetVaskLoadingRatio(float ratio) override;
  void OnLoadAllConfigFinished() override;
  // A name that leaves the package folder (absolute, or with "..") is refused.
  void CopyStreamingAssetsFile(const std::string& loadName, const std::string& targetPath,
                               std::function<void(bool)> completion) override;
};
