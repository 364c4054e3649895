#pragma once
// The engine's ownership of every object, the scene roots, and the object passes of a frame.
//
// Roots belong to a scene id: new roots join the active scene; DontDestroyOnLoad moves a root
// into kDontDestroyOnLoadScene. The scene layer loads a scene alone by calling
// DestroyRootsForSingleLoad, which destroys every root that is not kept.
//
// The frame driver (engine/time) calls the passes in its fixed order; engine_core knows nothing
// of time beyond the game time the driver hands to BeginFrame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class World {
 public:
  static constexpr std::int32_t kDontDestroyOnLoadScene = -1;

  // The process-wide world (recorded in the instance registry; a test reset frees every object
  // without running callbacks).
  static World& Instance();
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  std::int32_t activeScene() const { return activeScene_; }
  void SetActiveScene(std::int32_t scene) { activeScene_ = scene; }
  // Root objects in root order: all of them, or those of one scene.
  std::vector<GameObject*> Roots() const;
  std::vector<GameObject*> RootsOfScene(std::int32_t scene) const;
  // Destroys at once every root of the scene.
  void DestroyScene(std::int32_t scene);
  // Destroys at once every root that is not kept across scene loads.
  void DestroyRootsForSingleLoad();
  // Destroys every object, running the callbacks (for the app's exit).
  void Shutdown();
  // Moves the object's root into kDontDestroyOnLoadScene (see engine::DontDestroyOnLoad).
  void KeepAcrossLoads(GameObject* object);

  // Objects alive (not destroyed).
  std::size_t ObjectCount() const { return liveObjects_; }

  // Frame passes, called by the frame driver.
  void BeginFrame(double gameTime);  // releases what was destroyed before this frame
  void RunUpdate();                  // Start (first time) and Update of live behaviours
  void RunLateUpdate();
  void RunDeferredDestroys();  // Destroy() calls whose delay has passed

  // Immediate and delayed destruction (see engine::Destroy).
  void DestroyNow(Object* object);
  void DestroyLater(Object* object, float delaySeconds);

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;

  struct PendingDestroy {
    ObjectRef<Object> object;
    double due;
  };

  void AddObject(std::unique_ptr<GameObject> go);
  void AddRoot(GameObject* go, std::int32_t scene);
  void RemoveRoot(GameObject* go);
  void DestroyGameObject(GameObject* go);
  void DestroyComponent(Component* c);
  void DisableTree(GameObject* go);
  void RefreshActive(GameObject* go, bool parentActive);
  void ActivateBehaviour(Behaviour* b);
  void DeactivateBehaviour(Behaviour* b);
  void Release(std::unique_ptr<Object> dead);
  std::unique_ptr<GameObject> TakeObject(GameObject* go);
  GameObject* Clone(const GameObject& original, Transform* parent);

  static void Call(Behaviour* b, void (Behaviour::*fn)(), const char* what);

  std::int32_t activeScene_ = 0;
  std::size_t liveObjects_ = 0;
  double gameTime_ = 0.0;
  std::vector<std::unique_ptr<GameObject>> objects_;  // every live game object
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> live_;  // update order; null holes are compacted after a pass
  std::size_t liveHoles_ = 0;
  std::uint32_t passDepth_ = 0;
  // False once a late pass found no behaviour in the list that a later late pass would call or
  // take out; anything joining the list, or losing its own Update, sets it again.
  bool lateSweep_ = true;
  std::vector<PendingDestroy> pending_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  bool building_ = false;  // cloning: callbacks wait until the copy is whole
  friend GameObject* Instantiate(const GameObject& original, GameObject* parent);
};

// Destroys a game object (with its children and components) or a component. With no delay it is
// destroyed in this frame's deferred pass (or the next frame's when called after it); otherwise
// after `delaySeconds` of game time. Destroying the Transform is refused; null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys now: callbacks run before this returns.
void DestroyImmediate(Object* object);
// Keeps the object's whole tree (from its root) across scene loads.
void DontDestroyOnLoad(GameObject* object);

// A copy of the original's tree (names, flags, layers, tags, local transforms, components) named
// "<name>(Clone)", placed under parent (keeping local values) or as a root of the active scene.
// Awake and OnEnable run across the copy once it is whole.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// A copy under parent at the original's world position; its local rotation and scale are the
// original's own.
GameObject* InstantiateInPlace(const GameObject& original, GameObject* parent);
// The same from a component: returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, GameObject* parent = nullptr) {
  const GameObject* source = original.gameObject();
  std::size_t index = 0;
  while (source->GetComponentAt(index) != &original) ++index;
  GameObject* copy = Instantiate(*source, parent);
  return static_cast<T*>(copy->GetComponentAt(index));
}

}  // namespace engine
