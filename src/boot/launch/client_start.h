#pragma once
// The client's own start, shared by the app and the end-to-end tests: the scene component types,
// the stores and device folders on disk, the table loader and message hub ports, the start-up
// host (which hands the backend's resource address to the bundle update), the native side of a
// device without a publisher's SDK (its platform login names the device), the version asset of a
// headless build, and one log line for each start-up state entered, stage switch and screen opened
// or closed. Start() makes the screen root, then loads the link scene; frames are the caller's (a
// real clock in the app, a manual one in tests).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"

inline constexpr const char* kDefaultBackendUrl = "http://127.0.0.1:18600";

struct ClientStartOptions {
  // The content sources (scenes; tables until the asset layer serves them).
  std::filesystem::path contentDir;
  // The packed bundles shipped with the build (bundle-pack's output).
  std::filesystem::path packageDir;
  // Holds the stores ("storage/") and the device's persistent and cache folders.
  std::filesystem::path dataDir;
  // The backend address given at start: it replaces the one a backend reported on an earlier
  // run. Empty: the stored one, else kDefaultBackendUrl.
  std::string backendUrl;
  std::string clientVersion = "1.0.0";
  int channelType = 0;
  int channelId = 1;
  int platformId = 1;
};

class ClientStart : public Singleton<ClientStart> {
 public:
  ClientStart();
  ~ClientStart() override;

  // The stage's enumeration name ("eGS_Login").
  static const char* StageName(eGameStage stage);
  // Registers the component types the scene files name; every caller may repeat it.
  static void RegisterSceneComponentTypes();

  // Everything before the first scene. Throws, touching nothing, when the data folder cannot be
  // written, the device id cannot be read or the stores cannot be opened.
  void Prepare(const ClientStartOptions& options);
  // Loads the link scene: from there the launcher runs the start-up sequence.
  void Start();

  // The same one-line records the log gets: "start-up <state>", "stage <name>", "open <screen>",
  // "close <screen>".
  Event<const std::string&>& OnRoadAction() { return *road; }
  // Which screens' openings and closings the log tells as road lines ("road: open X"); the others
  // it tells as "screen: open X", for the log alone. Unset, every screen is told on the road.
  void SetScreenTold(std::function<bool(const std::string& screen)> told) { *screenTold = std::move(told); }

 private:
  struct Held;
  std::unique_ptr<Held> held;
  // Shared with the handlers on the stage and screen managers, which may outlive this object.
  std::shared_ptr<Event<const std::string&>> road = std::make_shared<Event<const std::string&>>();
  std::shared_ptr<std::function<bool(const std::string&)>> screenTold = std::make_shared<std::function<bool(const std::string&)>>();
};
