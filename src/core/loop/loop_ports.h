#pragma once
// What the stage switch, the start-up flow, the show queue and the scene-object targets need of
// the subsystems above the core: the asset delivery, the tables, the screens, the hot-loaded
// application, the network, login, walking, the guide and the scene objects. Each of those
// subsystems implements its small interface and installs it at start-up; until one is installed
// its step passes at once (nothing to wait for, nothing loading, nothing selected).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
}

// The scene table's row (the tables layer); the core passes it through without reading it.
class SceneConfig;

// The walk manager's checks.
class ICheckChangeScene {
 public:
  virtual ~ICheckChangeScene() = default;
  virtual bool IsCanChangeScene() = 0;
};
class ICheckCanWalk {
 public:
  virtual ~ICheckCanWalk() = default;
  virtual bool IsCanWalk() = 0;
};

// The re-skinned edition is running (its launcher's object is alive).
class IEditionQuery {
 public:
  virtual ~IEditionQuery() = default;
  virtual bool IsVaskLaunchValid() = 0;
  // The re-skinned package flag of the game data centre.
  virtual bool IsVestPack() = 0;
};

// The bundle load policy and bundle cache.
class IStageBundles {
 public:
  virtual ~IStageBundles() = default;
  virtual bool IsLoadingAB() = 0;
  virtual void CheckAB(const std::string& name, std::function<void()> completion, bool blocking) = 0;
  // Makes every bundle of the scene row present, then calls the completion.
  virtual void CheckScene(const SceneConfig& scene, std::function<void()> completion) = 0;
  // The row's `Scene` column.
  virtual std::string GetSceneName(const SceneConfig& scene) = 0;
  virtual void Unload(const std::string& name, bool unloadAllLoadedObjects) = 0;
  // An instance of a template asset of a bundle; null when the bundle or asset is missing.
  virtual engine::GameObject* InstantiateBundleObject(const std::string& bundle, const std::string& asset) = 0;
  // Navigation data (iOS builds only): the asset added to the navigation system, or none.
  virtual std::optional<std::int32_t> AddNavMeshData(const std::string& bundle, const std::string& asset) = 0;
  virtual void RemoveNavMeshData(std::int32_t handle) = 0;
};

// The table loader.
class IStageTables {
 public:
  virtual ~IStageTables() = default;
  virtual engine::Routine LoadingConfig() = 0;
  virtual Event<>& OnLoadAllConfigFinishedAction() = 0;
  virtual bool IsBackThreadLoadedFinished() = 0;
  virtual void LoadMostCostTimeCfg() = 0;
};

// The UI initialiser, the screen root and the two screens the start-up flow sets.
class IStartupUI {
 public:
  virtual ~IStartupUI() = default;
  virtual std::vector<std::string> GetPreLoadUIList() = 0;
  virtual std::vector<std::string> GetEnterGameLoadUIList() = 0;
  // LoadResource then Init of the named screen.
  virtual void LoadResource(const std::string& screen) = 0;
  virtual void InitUI(const std::string& screen) = 0;
  virtual std::uint32_t AddBackThreadLoadNumber() = 0;
  virtual std::uint32_t GetLoadedBackThreadCfgNumber() = 0;
  virtual void SetInitUIAllLoaded() = 0;
  virtual bool IsInitUIAllLoaded() = 0;
  virtual void SetGuideUIVisible(bool visible) = 0;
  virtual void SetSystemTipsUIVisible(bool visible) = 0;
  virtual void SetUIRootActive(bool active) = 0;
  // The pet-experience item screen is visible and still animating.
  virtual bool IsItemAddPetExpAnimating() = 0;
};

// The hot-loaded application's readiness fields ("IsCfgLoadFinished", "IsUILoadFinished").
class IHotAppState {
 public:
  virtual ~IHotAppState() = default;
  virtual bool IsCfgLoadFinished() = 0;
  virtual bool IsUILoadFinished() = 0;
};

// Message handlers by message type (the network manager).
class IMsgHub {
 public:
  using Handler = std::function<void(std::span<const std::uint8_t>)>;
  virtual ~IMsgHub() = default;
  virtual std::uint64_t RegMsgAction(std::int32_t msgType, Handler handler) = 0;
  virtual void UnRegMsgAction(std::int32_t msgType, std::uint64_t token) = 0;
};

// The settings manager's graphics quality level.
class IQualitySetting {
 public:
  virtual ~IQualitySetting() = default;
  virtual std::int32_t GetQualityLevel() = 0;
};

class ILoginEntry {
 public:
  virtual ~ILoginEntry() = default;
  virtual void EnterGameHandler() = 0;
};

// The walk manager and the guide.
class IWorldState {
 public:
  virtual ~IWorldState() = default;
  virtual void RegCheckChangeScene(ICheckChangeScene* check) = 0;
  virtual void UnRegCheckChangeScene(ICheckChangeScene* check) = 0;
  virtual void RegCheckCanWalk(ICheckCanWalk* check) = 0;
  virtual void UnRegCheckCanWalk(ICheckCanWalk* check) = 0;
  // The row's `Scene` column (the scene file to load).
  virtual std::string GetSceneName(const SceneConfig& scene) = 0;
  // `RegionType` of the current scene's row; none while no scene has been entered.
  virtual std::optional<std::int32_t> GetSceneRegionType() = 0;
  virtual bool IsGuiding() = 0;
};

// A scene object of the scene-object manager (the world layer).
class SceneObject;

// The scene-object manager and the input module's scene touches.
class ISceneObjectTouch {
 public:
  virtual ~ISceneObjectTouch() = default;
  // Raised with the hit point and the hit engine object.
  virtual Event<engine::Vector3, engine::GameObject*>& OnTouchSceneObjectAction() = 0;
  // The objects of one kind in the manager's order; empty for an unknown kind.
  virtual std::vector<SceneObject*> GetAllObjects(std::int32_t kind) = 0;
  virtual engine::GameObject* GetGameObject(SceneObject* object) = 0;
};

class LoopPorts {
 public:
  static LoopPorts& Get();

  std::shared_ptr<IEditionQuery> edition;
  std::shared_ptr<IStageBundles> bundles;
  std::shared_ptr<IStageTables> tables;
  std::shared_ptr<IStartupUI> ui;
  std::shared_ptr<IHotAppState> hotApp;
  std::shared_ptr<IMsgHub> net;
  std::shared_ptr<ILoginEntry> login;
  std::shared_ptr<IQualitySetting> quality;
  std::shared_ptr<IWorldState> world;
  std::shared_ptr<ISceneObjectTouch> sceneObjects;

  // The edition test used across the client.
  static bool IsVask() {
    HOTFIX_STATIC_RET(LoopPorts, IsVask);
    const auto& e = Get().edition;
    return e != nullptr && e->IsVaskLaunchValid();
  }
};
