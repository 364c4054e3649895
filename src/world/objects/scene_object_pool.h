#pragma once
// Parks the model nodes of NPCs, scene pets, drop items and berry items in four named pools and
// hands them out again, so a model that leaves the world is reused instead of loaded anew. A node
// carries the name prefix "pool_object_" while handed out. On entering a scene from anywhere but
// a battle the NPC pool is pre-filled with one parked model per NPC of the scene; entering
// another scene first destroys the old scene's NPC pool. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}
class PetConfig;
class SceneConfig;

class SceneObjectPool : public Singleton<SceneObjectPool>, public IGameModule {
 public:
  static constexpr const char* POOL_OBJECT_PREFIX = "pool_object_";
  static constexpr float kParkedX = 10000.0f;
  // Where model templates come from: (bundle, asset) to the template text; the asset layer's
  // model bundles unless replaced (tests).
  using TemplateSource = std::function<std::optional<std::string>(const std::string& bundle, const std::string& asset)>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Each spawn answers none when the model cannot be loaded.
  engine::GameObject* SpawnNpc(const std::string& _modelName);
  void DespawnNPC(engine::GameObject* _go);
  engine::GameObject* SpawnPet(const PetConfig& _petCfg);
  void DespawnPet(engine::GameObject* _go);
  engine::GameObject* SpawnDropItem(const std::string& _modelName);
  void DespawnDropItem(engine::GameObject* _go);
  engine::GameObject* SpawnBerryItem(const std::string& _modelName);
  void DespawnBerryItem(engine::GameObject* _go);

  void loadingAllSceneNpc();
  void SetTemplateSource(TemplateSource source) { templateSource = std::move(source); }

 private:
  enum class Family { Npc, Pet, DropItem, Berry };
  // The bundle is _bundleHead followed by _bundleTail.
  engine::GameObject* Spawn(Family _family, std::string_view _bundleHead, std::string_view _bundleTail, const std::string& _asset);
  void Despawn(Family _family, engine::GameObject* _go);
  void HandleNpcChildGO(engine::GameObject* _go);
  engine::GameObject* Template(std::string_view _bundleHead, std::string_view _bundleTail, const std::string& _asset);
  void OnSwitchGameStagePreSuccess(eGameStage _current, eGameStage _last);

  std::optional<std::int32_t> curSceneId;  // the scene the NPC pool was last filled for
  TemplateSource templateSource;
  engine::ObjectRef<engine::GameObject> templateHolder;
  std::unordered_map<std::string, engine::ObjectRef<engine::GameObject>> templates;
  std::string templateKey;  // Template's lookup buffer
  bool subscribed = false;
};
