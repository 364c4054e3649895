#pragma once
// What the bundle update asks of the start-up layers above it: the client info's remote resource
// version, the loading screen, the start-up message table, the size question, the game process and
// the edition that runs. Those layers register an implementation at start-up; until they do, a
// headless set serves: remote version 1, messages answer their id, the size question is agreed at
// once (there is no player to ask), screens only log.
#include <cstdint>
#include <functional>
#include <string>

class IHotUpdateHost {
 public:
  virtual ~IHotUpdateHost() = default;
  // GameDataCenter's remote resource version.
  virtual int32_t GetRemoteResVersion() = 0;
  // The loading screen's ratio (0 to 1) and text.
  virtual void UpdateLoadingUI(float ratio, const std::string& text) = 0;
  // The start-up message of the id; the id itself when the table has none.
  virtual std::string GetStartUpMessage(const std::string& msgId) = 0;
  // True while the vest edition runs (its launcher is present).
  virtual bool IsVaskEdition() = 0;
  // Shows the size question for a download of `size` bytes; `onAgree` runs once the player agrees.
  virtual void ShowABSize(int64_t size, std::function<void()> onAgree) = 0;
  // Hands over to the game's process once the bundles are up.
  virtual void StartGameProcess() = 0;
  // The vest edition's loading ratio.
  virtual void SetVaskLoadingRatio(float ratio) = 0;
  // Tells the hot-loaded application that its configuration is loaded.
  virtual void OnLoadAllConfigFinished() = 0;
  // Asks the platform SDK to copy a packaged file; `completion` gets its success flag.
  virtual void CopyStreamingAssetsFile(const std::string& loadName, const std::string& targetPath,
                                       std::function<void(bool)> completion) = 0;
};

class HotUpdateHost {
 public:
  static IHotUpdateHost& Current();
  // The start-up layers' implementation; null goes back to the headless set. The host must outlive
  // its registration.
  static void Set(IHotUpdateHost* host);
  static bool IsInstalled();
};
