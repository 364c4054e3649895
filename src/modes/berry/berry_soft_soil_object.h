#pragma once
// A soft-soil plot in the world: its node "BerrySoftSoil<row>" at the announced place, the range
// component the walk's nearest-object pass and the server's reach agree on, and the plant built
// from the berry model pool for the last state the server pushed. Every state rebuilds all of the
// plant's models; the client never advances a stage itself. Owned by SceneObjectMgr; main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "proto/berry.pb.h"
#include "world/objects/scene_object.h"

class BerrySoftSoilConfig;

class BerrySoftSoilConfigInfo : public engine::Behaviour {
 public:
  static constexpr float kDefaultTriggerRange = 1.3f;

  std::uint32_t ID = 0;
  std::uint32_t SceneId = 0;
  float TriggerRange = kDefaultTriggerRange;
  engine::Vector3 initPos{};

  // Copies the row's values and takes the node's position; a null row changes nothing.
  void FillDataWithCfg(const BerrySoftSoilConfig* _cfg);
  // Horizontal distance only (height ignored); the range itself counts as inside.
  bool IsInTriggerRange(engine::Vector3 _playerPos) const;

 protected:
  void Awake() override;
};

// The tree of the flowering and ripe stages, with its six flower and six fruit anchors.
class BerryTreeObject {
 public:
  static constexpr std::size_t kAnchors = 6;

  explicit BerryTreeObject(engine::GameObject* _fieldGO);
  ~BerryTreeObject() { Release(); }
  BerryTreeObject(const BerryTreeObject&) = delete;
  BerryTreeObject& operator=(const BerryTreeObject&) = delete;

  // _number of the anchors, randomly chosen ones taken out of the six, the rest in order; 0 or
  // six and more gives all six.
  std::vector<engine::GameObject*> GetRandomFollowerPosGO(std::size_t _number) const;
  std::vector<engine::GameObject*> GetRandomBerryPosGO(std::size_t _number) const;
  // Returns the tree to the pool; a second call does nothing.
  void Release();

  engine::GameObject* GetTreeGO() const { return treeGO.Get(); }

 private:
  static void CollectAnchors(engine::GameObject* _go, engine::GameObject** _flowers, engine::GameObject** _berries);
  static std::vector<engine::GameObject*> Pick(const std::vector<engine::ObjectRef<engine::GameObject>>& _from,
                                               std::size_t _number);

  engine::ObjectRef<engine::GameObject> berryFieldGO;
  engine::ObjectRef<engine::GameObject> treeGO;
  std::vector<engine::ObjectRef<engine::GameObject>> flowerGOList;
  std::vector<engine::ObjectRef<engine::GameObject>> berryGOList;
};

class BerryPlantStageObject {
 public:
  explicit BerryPlantStageObject(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  ~BerryPlantStageObject() { Release(); }
  BerryPlantStageObject(const BerryPlantStageObject&) = delete;
  BerryPlantStageObject& operator=(const BerryPlantStageObject&) = delete;

  // Rebuilds the plant for the state; none does nothing.
  void Refresh(const pb::MsgBerrySoftSoilInfoSync* _info);
  // Every model back to the pool.
  void Release();

  // An instance of the named berry model from the pool, active and kept across scene loads; none
  // when the model does not load.
  static engine::GameObject* Spawn(const std::string& _modelName, engine::GameObject* _parent);

  engine::GameObject* GetFieldGO() const { return berryFieldGO.Get(); }
  engine::GameObject* GetSproutingGO() const { return berrySproutingGO.Get(); }
  engine::GameObject* GetGrowingGO() const { return berryGrowingGO.Get(); }
  const BerryTreeObject* GetTree() const { return berryTreeObject.get(); }
  const std::vector<engine::ObjectRef<engine::GameObject>>& GetFlowers() const { return flowerGOList; }
  const std::vector<engine::ObjectRef<engine::GameObject>>& GetBerries() const { return berryGOList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> berryFieldGO;
  engine::ObjectRef<engine::GameObject> berrySproutingGO;
  engine::ObjectRef<engine::GameObject> berryGrowingGO;
  std::unique_ptr<BerryTreeObject> berryTreeObject;
  std::vector<engine::ObjectRef<engine::GameObject>> flowerGOList;
  std::vector<engine::ObjectRef<engine::GameObject>> berryGOList;
};

class BerrySoftSoilObject : public SceneObject {
 public:
  BerrySoftSoilObject(std::uint32_t _objId, eGameObjectType _eObjectType, std::shared_ptr<const BerrySoftSoilConfig> _cfg,
                      engine::Vector3 _pos);
  ~BerrySoftSoilObject() override;

  void Release() override;
  void Run() override {}
  std::optional<float> GetNearestReach() const override;

  // Stores the state and rebuilds the plant for it.
  void SetBerrySoftSoilObject(const pb::MsgBerrySoftSoilInfoSync& _info);
  // Null until the first state.
  const pb::MsgBerrySoftSoilInfoSync* GetBerrySoftSoilInfo() const { return berrySoftSoilInfoSync.get(); }
  const BerrySoftSoilConfig* GetBerrySoftSoilConfig() const { return berrySoftSoilCfg.get(); }
  BerrySoftSoilConfigInfo* GetBerrySoftSoilCfgInfo() const { return berrySoftSoilConfigInfo.Get(); }
  const BerryPlantStageObject* GetStageObject() const { return berryPlantStageObj.get(); }

 private:
  std::shared_ptr<const BerrySoftSoilConfig> berrySoftSoilCfg;
  engine::ObjectRef<BerrySoftSoilConfigInfo> berrySoftSoilConfigInfo;
  std::unique_ptr<BerryPlantStageObject> berryPlantStageObj;
  std::unique_ptr<pb::MsgBerrySoftSoilInfoSync> berrySoftSoilInfoSync;
};
