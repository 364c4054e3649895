#pragma once
// The stage switch's bundle port: the load policy makes a stage's scene bundle (and, for a world
// scene, everything its row names) present before the scene loads from it, and the bundle layer
// closes it once the scene is built.
#include <functional>
#include <string>

#include "assets/manager/load_ab_policy_mgr.h"
#include "core/loop/loop_ports.h"

class ClientStageBundles final : public IStageBundles {
 public:
  bool IsLoadingAB() override;
  void CheckAB(const std::string& name, std::function<void()> completion, bool blocking) override;
  void CheckScene(const SceneConfig& scene, std::function<void()> completion) override;
  std::string GetSceneName(const SceneConfig& scene) override;
  void Unload(const std::string& name, bool unloadAllLoadedObjects) override;
  engine::GameObject* InstantiateBundleObject(const std::string& bundle, const std::string& asset) override;
  // Navigation comes from each world scene's own ground (engine/nav): no navigation asset is added.
  std::optional<std::int32_t> AddNavMeshData(const std::string& bundle, const std::string& asset) override;
  void RemoveNavMeshData(std::int32_t handle) override;

  // What the policy gathers for a scene row: its own bundles, its NPCs' models and its pets.
  static SceneABRequest RequestOf(const SceneConfig& scene);
};
