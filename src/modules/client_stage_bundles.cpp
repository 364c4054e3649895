/*
 * Adapts the stage switch's bundle port to the asset layer: checks go to LoadABPolicyMgr,
 * unloading goes to AssetBundleMgr and single objects come from LocalAssetMgr. The class holds no
 * state; completion callbacks are moved straight on to the policy.
 */
#include "modules/client_stage_bundles.h"

#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/local_asset_mgr.h"
#include "config/tables/npc_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"

bool ClientStageBundles::IsLoadingAB() { return LoadABPolicyMgr::Instance().IsLoadingAB(); }

void ClientStageBundles::CheckAB(const std::string& name, std::function<void()> completion, bool blocking) {
  LoadABPolicyMgr::Instance().CheckAB(name, std::move(completion), blocking);
}

// Flattens a scene row into plain values. Text fields without a value become empty strings.
SceneABRequest ClientStageBundles::RequestOf(const SceneConfig& scene) {
  SceneABRequest request;
  request.ID = scene.ID;
  request.IsMiniMap = scene.IsMiniMap;
  request.Scene = scene.Scene.value_or("");
  request.FightSceneResource = scene.FightSceneResource.value_or("");
  request.SceneSound = scene.SceneSound.value_or("");
  // Null rows and NPCs without a model are skipped. Repeats are kept: two NPCs sharing a model
  // give two entries.
  for (const auto& [id, npc] : scene.NpcCfgMgr.config) {
    if (npc != nullptr && npc->Model && !npc->Model->empty()) request.npcModels.push_back(*npc->Model);
  }
  for (const auto& [areaId, area] : scene.PetAreaCfgMgr.config) {
    if (area == nullptr) continue;
    // PetId 0 is left out, and repeats stay: areas holding {5, 0} and {5} give 5, 5.
    for (const auto& [id, pet] : area->PetAreaPetCfgMgr.config) {
      if (pet != nullptr && pet->PetId != 0) request.petIds.push_back(static_cast<std::int32_t>(pet->PetId));
    }
  }
  return request;
}

void ClientStageBundles::CheckScene(const SceneConfig& scene, std::function<void()> completion) {
  LoadABPolicyMgr::Instance().CheckScene(RequestOf(scene), std::move(completion));
}

std::string ClientStageBundles::GetSceneName(const SceneConfig& scene) { return scene.Scene.value_or(""); }

void ClientStageBundles::Unload(const std::string& name, bool unloadAllLoadedObjects) {
  AssetBundleMgr::Instance().Unload(name, unloadAllLoadedObjects);
}

engine::GameObject* ClientStageBundles::InstantiateBundleObject(const std::string& bundle, const std::string& asset) {
  const LocalAssetMgr::Template made = LocalAssetMgr::Instance().LoadBundleObject(bundle, asset);
  if (!made) return nullptr;
  // made must stay alive during this call, which reads its bytes.
  engine::GameObject* go = engine::UITemplate::Instantiate(made->bytes(), nullptr, bundle + "/" + asset);
  return go;
}

// No value means no handle was given out, so RemoveNavMeshData has nothing to undo.
std::optional<std::int32_t> ClientStageBundles::AddNavMeshData(const std::string&, const std::string&) { return std::nullopt; }

void ClientStageBundles::RemoveNavMeshData(std::int32_t) {}
