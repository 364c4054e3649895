#pragma once
// Which bundles the start-up update may leave for later, and making bundles present and open
// before anything is loaded from them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/bundle/asset_bundle_info.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

struct LoadABPolicyConfig {
  std::string AssetName;
  int32_t Weight = 0;
  bool IsForceUpdateRemote = false;
  bool IsInStreamAssets = false;
};

class LoadABPolicyConfigMgr : public Singleton<LoadABPolicyConfigMgr> {
 public:
  // Reads the table "sys/loadabpolicy" from its bundle. A missing or unreadable table leaves the
  // table empty (logged), so nothing is deferred.
  void Init();
  // Fills the table from its text; rows keyed by AssetName, the first row of a name wins.
  void LoadText(const std::string& text);
  std::shared_ptr<const LoadABPolicyConfig> GetConfig(const std::string& assetName) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<const LoadABPolicyConfig>> config;
};

// What the policy needs from the tables and screens above it: the scene layer and the tables
// register an implementation at start-up. Without one, no pet or skill is known and no start-up
// screen is listed.
class ILoadABPolicyTables {
 public:
  virtual ~ILoadABPolicyTables() = default;
  struct PetRow {
    int32_t ID = 0;
    std::string ResourceName;
    int32_t PetDex = 0;
  };
  virtual std::optional<PetRow> GetPetConfig(int32_t petId) const = 0;
  virtual std::vector<PetRow> GetPetCfgByPetDex(int32_t petDex) const = 0;
  // The skill's effect resource; none when the skill table has no such row.
  virtual std::optional<std::string> GetSkillResource(int32_t skillId) const = 0;
  virtual bool IsStartupUIName(const std::string& name) const = 0;
  // Records that the scene was checked (the local save's "CheckScene_{0}" flag).
  virtual void MarkSceneChecked(int32_t sceneId) = 0;
};

// The bundles a scene needs, gathered from its rows by the scene layer.
struct SceneABRequest {
  int32_t ID = 0;
  bool IsMiniMap = false;
  std::string Scene;
  std::string FightSceneResource;
  std::string SceneSound;
  std::vector<std::string> npcModels;  // every NPC of the scene, in row order
  // Pet ids in this order: pets of the scene's pet areas, of its fishing areas, its scene pets,
  // then the battle pets of its NPCs.
  std::vector<int32_t> petIds;
};

// A pet as the battle layer holds it: its table id and, with battle data, its skills in order.
struct PetABInfo {
  int32_t petId = 0;
  std::optional<std::vector<int32_t>> fightSkillIds;
};

// Load names in the order they were first added.
class ABNameSet {
 public:
  void Add(std::string name);
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::unordered_set<std::string> seen_;
};

class LoadABPolicyMgr : public Singleton<LoadABPolicyMgr> {
 public:
  using Completion = std::function<void()>;
  static constexpr int32_t getFilterWeight = 58;

  static void SetTables(ILoadABPolicyTables* tables);
  static ILoadABPolicyTables* GetTables();

  void CheckAB(const std::string& name, Completion completion, bool blocking);
  void CheckScene(const SceneABRequest& scene, Completion completion);
  void CheckPet(const std::string& petResourceName);
  void CheckFightRes(Completion completion);
  bool IsLoadingAB() const {
    HOTFIX_RET(LoadABPolicyMgr, IsLoadingAB);
    return isLoadingAB;
  }
  bool IsFilter(const AssetBundleDownloadInfo& info) const;
  void handlePet(int32_t petId, ABNameSet& names, bool withFamily) const;
  void handlePetInfo(const PetABInfo* pet, ABNameSet& names, bool withFamily) const;

 private:
  void loadABList(const std::vector<std::string>& names, Completion completion, bool blocking);
  void onFinishedHandler();

  bool isLoadingAB = false;
  Completion onFinishedAction;
};
