#pragma once
// The one registry of world objects, by kind and id, each kind's map in insertion order. It makes
// objects through the kinds' makers, runs every object each frame, hides and stops them all while
// the game leaves the world (a battle, the lottery, a scene change) and shows them once the main
// stage is back, and drops them all when the connection is lost. Walks over the objects (the
// frame step, ClearAll, hiding and showing) go over a snapshot: an object removed during a walk
// is skipped, one created during it runs from the next frame. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "engine/core/slot_dictionary.h"
#include "world/objects/e_game_object_type.h"
#include "world/objects/scene_object.h"
#include "world/objects/scene_object_factory.h"

class SceneObjectMgr : public Singleton<SceneObjectMgr>, public IGameModule {
 public:
  using ObjectMap = engine::SlotDictionary<std::uint32_t, std::unique_ptr<SceneObject>>;

  Event<SceneObject*> OnCreateObjectAction;
  // Raised before the object is released: it can still be read.
  Event<SceneObject*> OnRemoveObjectAction;

  void Init() override;
  void Release() override;
  void Run() override;

  // Each answers none, changing nothing, when the kind already holds the id or has no maker.
  SceneObject* CreatePlayerObject(const pb::PlayerSelfInfoSync& _info);
  SceneObject* CreateProxyPlayerObject(const pb::ProxyPlayerObject& _info);
  NpcObject* CreateNpcObject(std::uint32_t _id, std::shared_ptr<const NpcConfig> _npcCfg, engine::Vector3 _pos);
  SceneObject* CreateScenePetObject(std::uint32_t _id, const pb::MsgScenePetObject& _info);
  SceneObject* CreateDropItemObject(std::uint32_t _id, std::shared_ptr<const DropItemConfig> _cfg, engine::Vector3 _pos);
  SceneObject* CreateBerrySoftSoilObject(std::uint32_t _id, std::shared_ptr<const BerrySoftSoilConfig> _cfg,
                                         engine::Vector3 _pos);

  void RemoveObject(eGameObjectType _type, std::uint32_t _id);
  SceneObject* GetObject(eGameObjectType _type, std::uint32_t _id);
  // The kind's live map; none for a kind without one.
  const ObjectMap* GetAllObjects(eGameObjectType _type) const;
  // The kind's objects in map order.
  std::vector<SceneObject*> GetObjectList(eGameObjectType _type) const;
  NpcObject* GetNpcObjectByCfgId(std::uint32_t _cfgId);
  // Changes whenever an object enters or leaves a map (or is released): a copy of the maps made
  // at one version holds while the version stays.
  std::uint64_t GetVersion() const { return version; }
  // The drop nearest to _pos horizontally within its reach (the first in map order among equals);
  // none when no drop is in reach. Reads a copy of the drops' positions and reaches, made again
  // after the drop map changes, a drop is released, or a drop's node moves, is re-parented, is
  // destroyed or loses a component. A drop's reach is its row's pick range, set when it is made.
  SceneObject* GetNearestDropInReach(engine::Vector3 _pos);
  // Releases every object, raising no removal events; the kind maps stay, empty.
  void ClearAll();

 private:
  // Makes, initialises (when asked), runs the kind's extra step, stores and announces.
  template <class T, class Make, class Extra, class... Args>
  T* Create(eGameObjectType _type, std::uint32_t _id, bool _init, const Make& _make, Extra _extra, Args&&... _args);
  SceneObject* Store(eGameObjectType _type, std::uint32_t _id, std::unique_ptr<SceneObject> _object);
  bool Holds(eGameObjectType _type, std::uint32_t _id) const;
  // The objects of every kind in order, or of one kind.
  std::vector<SceneObject*> Snapshot() const;
  bool Gone(SceneObject* _object) const { return !removed.empty() && removed.count(_object) != 0; }
  // Takes the object out of its map; kept alive until no walk runs.
  void Drop(ObjectMap& _map, std::uint32_t _id);
  void EndWalk();
  void HideAll();

  void OnDisConnec();
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);
  void OnEnterFightStage();
  void OnSwitchGameStageSuccess(eGameStage _current, eGameStage _last);

  struct NearDrop {
    float x = 0.0f;
    float z = 0.0f;
    float reach = 0.0f;
    SceneObject* object = nullptr;
    // A node below another one follows its parents' moves, which are not watched: read each time.
    bool followsParent = false;
  };
  void RefreshNearDrops();

  engine::SlotDictionary<eGameObjectType, ObjectMap> objectDict;
  std::vector<NearDrop> nearDrops;
  std::uint64_t nearDropsVersion = ~std::uint64_t{0};
  std::uint64_t nearDropsMoves = 0;
  std::vector<SceneObject*> walk;  // Run's list, kept while the maps stay as they are
  // Counts the changes of the maps; the numbers are shared by every instance, so no two states of
  // any instance's maps ever carry the same one.
  std::uint64_t version = 0;
  static inline std::uint64_t versionSerial = 0;
  std::uint64_t walkVersion = ~std::uint64_t{0};
  std::int32_t walkDepth = 0;
  std::unordered_set<SceneObject*> removed;
  std::vector<std::unique_ptr<SceneObject>> released;
  bool subscribed = false;
};
