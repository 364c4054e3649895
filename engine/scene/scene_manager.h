#pragma once
// Scenes by name. A load reads the scene's content through the scene source and builds it over
// the following frames; Single replaces every root not kept across loads, Additive puts the scene
// beside the loaded ones. Operations advance in the frame driver's early-update phase, so a
// routine sees a load's progress from the frame after the request.
//
// Scene 0 is the boot scene: the roots made before the first load belong to it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/async_operation.h"
#include "engine/core/event.h"

namespace engine {

enum class LoadSceneMode : std::uint8_t { Single, Additive };

struct Scene {
  std::int32_t handle = 0;
  std::string name;
  bool operator==(const Scene&) const = default;
};

// Raised for a request on a scene that is not loaded.
class SceneArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Where scene content comes from: the scene's JSON text by scene name, or none.
class ISceneSource {
 public:
  virtual ~ISceneSource() = default;
  virtual std::optional<std::string> LoadSceneData(std::string_view sceneName) = 0;
  // Whether the source holds the scene; a source that cannot tell without reading reads it.
  virtual bool HasScene(std::string_view sceneName) { return LoadSceneData(sceneName).has_value(); }
};

// Scene files "<root>/**/<Name>.scene", looked up by name in lower case. Only files found when
// the source is made are served, so a name never reaches outside the folder.
class DirSceneSource : public ISceneSource {
 public:
  explicit DirSceneSource(const std::filesystem::path& root);
  std::optional<std::string> LoadSceneData(std::string_view sceneName) override;
  bool HasScene(std::string_view sceneName) override;
  std::size_t FileCount() const { return files_.size(); }

 private:
  std::unordered_map<std::string, std::filesystem::path> files_;
};

// A load or unload in progress. `failed` is set when a load found no content or bad content; the
// scenes already loaded are then left as they were.
class SceneOperation : public AsyncOperation {
 public:
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return sceneName_; }

 protected:
  explicit SceneOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
  void Fail() {
    failed_ = true;
    Finish();
  }

 private:
  std::string sceneName_;
  bool failed_ = false;
};

class SceneManager {
 public:
  static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string sceneName, LoadSceneMode mode = LoadSceneMode::Single);
  // Throws SceneArgumentError when no loaded scene has the name (or its unload is already under
  // way).
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view sceneName);
  // Lets the holders of cached assets drop what nothing else uses; done in the next frame.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  static void SetSceneSource(std::shared_ptr<ISceneSource> source);
  // Whether the installed source holds the scene (false without a source).
  static bool HasScene(std::string_view sceneName);
  static std::optional<Scene> GetSceneByName(std::string_view sceneName);
  // The scene new roots join (the boot scene until a load makes another one active).
  static Scene GetActiveScene();
  // Loaded scenes in load order (the boot scene, handle 0 and no name, until the first single load).
  static std::vector<Scene> GetLoadedScenes();

  // Raised once a scene's objects are built and awake.
  static Event<const Scene&, LoadSceneMode>& sceneLoaded();
  // Raised when a scene's roots have been destroyed.
  static Event<const Scene&>& sceneUnloaded();
  // Raised by UnloadUnusedAssets for the holders of cached assets.
  static Event<>& unloadingUnusedAssets();
};

}  // namespace engine
