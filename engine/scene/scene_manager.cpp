/*
 * Keeps the list of loaded scenes and moves load, unload and asset-release requests forward one
 * step per early update. A request queues an operation in one shared state and returns it at once;
 * StepAll then steps it until it is done. A load parses its text in one step and builds the
 * objects in the next, so bad content is turned away before any loaded scene is touched. Handles
 * tie a record here to the roots the world holds. The folder-backed source indexes its files once
 * and serves their text by lower-case name.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/bundle_file.h"
#include "engine/core/heap.h"
#include "engine/core/instance_registry.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/log/log.h"
#include "engine/scene/scene_data.h"
#include "engine/time/frame_driver.h"

namespace engine {
namespace {

// The flag is set when an unload is requested, while the record stays until the operation steps.
// In between, lookups by name pass over it, so a second unload of the same name throws.
struct SceneRecord {
  Scene scene;
  bool unloading = false;
};

struct SceneState {
  SceneState() { stepToken = FrameDriver::Instance().earlyUpdate.Add([] { StepAll(); }); }
  ~SceneState() { FrameDriver::Instance().earlyUpdate.Remove(stepToken); }

  static void StepAll();

  std::vector<SceneRecord> scenes{SceneRecord{Scene{0, ""}, false}};
  std::int32_t nextHandle = 1;
  std::vector<std::shared_ptr<AsyncOperation>> pending;
  std::shared_ptr<ISceneSource> source;
  Event<const Scene&, LoadSceneMode> loaded;
  Event<const Scene&> unloaded;
  Event<> unusedAssets;
  Event<>::Token stepToken = 0;
};

SceneState*& StatePtr() {
  static SceneState* state = nullptr;
  return state;
}

// Built on first use. The recorded cleanup also nulls the pointer, so a later call builds a new
// state instead of using a deleted one.
SceneState& State() {
  SceneState*& state = StatePtr();
  if (state == nullptr) {
    state = new SceneState();
    InstanceRegistry::Record([] {
      delete StatePtr();
      StatePtr() = nullptr;
    });
  }
  return *state;
}

// Steps the operations pending at the start of this call. The list is swapped out first because a
// step may run callbacks that request further operations; those land in the emptied list, get
// their first step at the next update and are put behind the ones still running.
void SceneState::StepAll() {
  SceneState& s = State();
  std::vector<std::shared_ptr<AsyncOperation>> batch;
  batch.swap(s.pending);
  std::vector<std::shared_ptr<AsyncOperation>> keep;
  for (auto& op : batch) {
    try {
      op->Step();
    } catch (const std::exception& e) {
      ELOG_ERROR("scene operation stopped: {}", e.what());
      continue;
    }
    if (!op->isDone()) keep.push_back(std::move(op));
  }
  keep.insert(keep.end(), std::make_move_iterator(s.pending.begin()), std::make_move_iterator(s.pending.end()));
  s.pending = std::move(keep);
}

SceneRecord* FindLoaded(std::string_view name) {
  for (SceneRecord& r : State().scenes) {
    if (!r.unloading && r.scene.name == name) return &r;
  }
  return nullptr;
}

// Runs in two steps, with data_ telling them apart: empty means the text is still to be read, set
// means it is ready to build. Progress goes 0, 0.5, 1.
class LoadOperation final : public SceneOperation {
 public:
  LoadOperation(std::string name, LoadSceneMode mode) : SceneOperation(std::move(name)), mode_(mode) {}

 protected:
  void Advance() override {
    if (!data_) {
      Read();
      return;
    }
    Build();
  }

 private:
  void Read() {
    SceneState& s = State();
    std::optional<std::string> text = s.source ? s.source->LoadSceneData(sceneName()) : std::nullopt;
    if (!text) {
      ELOG_ERROR("scene '{}' has no content, not loaded", sceneName());
      Fail();
      return;
    }
    try {
      data_ = std::make_unique<SceneData>(SceneData::Parse(*text));
    } catch (const SceneDataError& e) {
      ELOG_ERROR("scene '{}' refused: {}", sceneName(), e.what());
      Fail();
      return;
    }
    SetProgress(0.5f);
  }

  void Build() {
    SceneState& s = State();
    World& world = World::Instance();
    if (mode_ == LoadSceneMode::Single) {
      // Copied before the list is cleared, since the unload handlers run after the roots are gone
      // and still need handle and name. The first single load reports the boot scene here too,
      // with handle 0 and an empty name.
      std::vector<Scene> gone;
      for (const SceneRecord& r : s.scenes) gone.push_back(r.scene);
      s.scenes.clear();
      world.DestroyRootsForSingleLoad();
      for (const Scene& scene : gone) s.unloaded.Invoke(scene);
      Time::MarkLevelLoaded();
    }
    const Scene scene{s.nextHandle++, sceneName()};
    s.scenes.push_back(SceneRecord{scene, false});
    const std::int32_t previousActive = world.activeScene();
    // Roots join the active scene, so the new one has to be active while its objects are built. An
    // additive load then gives the place back; a single load keeps it.
    world.SetActiveScene(scene.handle);
    BuildSceneObjects(*data_);
    if (mode_ == LoadSceneMode::Additive) world.SetActiveScene(previousActive);
    data_.reset();
    s.loaded.Invoke(scene, mode_);
    // The scene's text and build buffers (the navigation mesh's among them) are free by now.
    Heap::ReturnFreePages();
    Finish();
  }

  LoadSceneMode mode_;
  std::unique_ptr<SceneData> data_;
};

class UnloadOperation final : public SceneOperation {
 public:
  explicit UnloadOperation(Scene scene) : SceneOperation(scene.name), scene_(std::move(scene)) {}

 protected:
  void Advance() override {
    SceneState& s = State();
    World& world = World::Instance();
    // A single load since the request has already taken the scene away.
    if (std::erase_if(s.scenes, [this](const SceneRecord& r) { return r.scene.handle == scene_.handle; }) == 0) {
      Finish();
      return;
    }
    world.DestroyScene(scene_.handle);
    // When the active scene was the one removed, the earliest loaded of the rest takes over, or
    // handle 0 when none is left.
    if (world.activeScene() == scene_.handle) world.SetActiveScene(s.scenes.empty() ? 0 : s.scenes.front().scene.handle);
    s.unloaded.Invoke(scene_);
    Finish();
  }

 private:
  Scene scene_;
};

class UnloadUnusedOperation final : public AsyncOperation {
 protected:
  void Advance() override {
    State().unusedAssets.Invoke();
    Finish();
  }
};

}  // namespace

DirSceneSource::DirSceneSource(const std::filesystem::path& root) {
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".scene") found.push_back(it->path());
  }
  if (ec) ELOG_WARN("scene folder {} could not be read whole: {}", root.string(), ec.message());
  // Sorting makes the choice between equal names independent of the order the file system lists
  // them in: of a/Login.scene and b/login.scene the first is kept and the second gets a warning.
  std::sort(found.begin(), found.end());
  for (const auto& path : found) {
    const std::string key = ToLowerName(path.stem().string());
    if (!files_.emplace(key, path).second) ELOG_WARN("scene file {} has the name of another scene, ignored", path.string());
  }
}

std::optional<std::string> DirSceneSource::LoadSceneData(std::string_view sceneName) {
  const auto it = files_.find(ToLowerName(sceneName));
  if (it == files_.end()) return std::nullopt;
  std::ifstream in(it->second, std::ios::binary);
  if (!in) {
    ELOG_ERROR("scene file {} cannot be opened", it->second.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool DirSceneSource::HasScene(std::string_view sceneName) { return files_.contains(ToLowerName(sceneName)); }

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string sceneName, LoadSceneMode mode) {
  auto op = std::make_shared<LoadOperation>(std::move(sceneName), mode);
  State().pending.push_back(op);
  return op;
}

// Handle 0 is refused too, so the boot scene, which an empty name finds, cannot be unloaded by
// request. The operation gets its own copy of the scene, because a single load may drop the record
// before the step.
std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName) {
  SceneRecord* record = FindLoaded(sceneName);
  if (record == nullptr || record->scene.handle == 0) {
    throw SceneArgumentError("scene '" + std::string(sceneName) + "' is not loaded");
  }
  record->unloading = true;
  auto op = std::make_shared<UnloadOperation>(record->scene);
  State().pending.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
  auto op = std::make_shared<UnloadUnusedOperation>();
  State().pending.push_back(op);
  return op;
}

void SceneManager::SetSceneSource(std::shared_ptr<ISceneSource> source) { State().source = std::move(source); }

bool SceneManager::HasScene(std::string_view sceneName) {
  const std::shared_ptr<ISceneSource>& source = State().source;
  return source != nullptr && source->HasScene(sceneName);
}

std::optional<Scene> SceneManager::GetSceneByName(std::string_view sceneName) {
  const SceneRecord* record = FindLoaded(sceneName);
  if (record == nullptr) return std::nullopt;
  return record->scene;
}

// A scene being unloaded still counts here until its step. A handle without a record comes back
// with an empty name.
Scene SceneManager::GetActiveScene() {
  const std::int32_t active = World::Instance().activeScene();
  for (const SceneRecord& r : State().scenes) {
    if (r.scene.handle == active) return r.scene;
  }
  return Scene{active, ""};
}

std::vector<Scene> SceneManager::GetLoadedScenes() {
  std::vector<Scene> out;
  for (const SceneRecord& r : State().scenes) {
    if (!r.unloading) out.push_back(r.scene);
  }
  return out;
}

Event<const Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return State().loaded; }
Event<const Scene&>& SceneManager::sceneUnloaded() { return State().unloaded; }
Event<>& SceneManager::unloadingUnusedAssets() { return State().unusedAssets; }

}  // namespace engine
