#pragma once
// Base of everything that lives in the scene graph (game objects and their components).
//
// Ownership: the engine owns every object (engine::World). Client code holds plain pointers for
// the length of a frame and engine::ObjectRef<T> for anything longer. Destroying an object marks
// it destroyed at once (IsDestroyed() turns true, callbacks run, it leaves the tree) but keeps its
// memory until the next frame begins, so a plain pointer taken this frame can still be asked
// IsDestroyed(). An ObjectRef answers null from the moment its object is destroyed, forever.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and the references to it; outlives the object.
struct Lifeline {
  Object* object = nullptr;  // null once the memory is released
  bool destroyed = false;
};
// Installed by the routine scheduler: stops the routines owned by an object that is being
// deactivated or destroyed. Called only for objects that own routines.
inline void (*stopOwnedRoutines)(const Object* owner) = nullptr;
struct RoutineOwnership;
}  // namespace detail

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return destroyed_; }
  // Counts every destruction of the run (and every release of an object's memory), so a cache of
  // plain object pointers knows when it may hold a dead one. Main thread only.
  static std::uint64_t Destructions() { return destructions_; }
  // Unique for the run, never reused.
  std::int32_t GetInstanceID() const { return id_; }

 protected:
  Object();
  // A copy is a new object: fresh identity, not destroyed.
  Object(const Object&);

  // Kept on the object as well as on the lifeline: the engine's walks ask every object they pass,
  // and the lifeline is a separate allocation.
  void MarkDestroyed() {
    destroyed_ = true;
    life_->destroyed = true;
    ++destructions_;
  }

  void StopOwnedRoutines() const {
    if (routinesOwned_ != 0 && detail::stopOwnedRoutines != nullptr) detail::stopOwnedRoutines(this);
  }

 private:
  friend class World;
  friend struct detail::RoutineOwnership;
  template <class T>
  friend class ObjectRef;

  std::shared_ptr<detail::Lifeline> life_;
  std::int32_t id_;
  std::uint32_t routinesOwned_ = 0;
  bool destroyed_ = false;
  static inline std::uint64_t destructions_ = 0;
};

// The engine's null test: not null and not destroyed.
inline bool IsPresent(const Object* o) { return o != nullptr && !o->IsDestroyed(); }

// A weak reference to an engine object that never dangles: it reads null once the object has been
// destroyed. Cheap to copy (one shared count).
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* object) {  // NOLINT: converts from a pointer like the engine's own references
    if (object != nullptr) {
      life_ = static_cast<const Object*>(object)->life_;
      ptr_ = object;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.Get())) {}

  // The object, or null when empty or destroyed.
  T* Get() const { return life_ != nullptr && !life_->destroyed ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }
  // Same object (destroyed or not).
  bool operator==(const ObjectRef& o) const { return life_ == o.life_; }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  std::shared_ptr<const detail::Lifeline> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
