#pragma once
// Small operations on scene objects, transforms, value types and lists that every screen, widget
// and scene object leans on: finding parts by path or name, switching them on and off, and
// position, scale and colour conveniences.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "core/util/random_source.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"

namespace engine_extends_detail {
template <class E, class Action>
concept PairAction = requires(const E& e, Action& a) { a(e.first, e.second); };
}  // namespace engine_extends_detail

class EngineExtends {
 public:
  template <class T>
  using SelectCondition = std::function<bool(const T&)>;

  // ---- finding parts ----

  // The component T on the object at path below go; null when go is not present, nothing is at the
  // path, or the object found has no T. showError is accepted for the callers' sake and unused.
  template <class T>
  static T* GetChildControl(const engine::GameObject* go, std::string_view path, bool showError = false) {
    if (!engine::IsPresent(go)) return nullptr;
    engine::GameObject* found = FindChildWithPath(go, path, showError);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
  }
  // Each name of the path matched exactly against the direct children in order (inactive ones
  // included), following the first match.
  static engine::GameObject* FindChildWithPath(const engine::GameObject* go, std::string_view path,
                                               bool showError = false);
  // Depth-first, starting with go itself.
  static engine::GameObject* FindChildByName(engine::GameObject* go, std::string_view name);
  // Every object below go (not go itself) with exactly that name, depth-first.
  static std::vector<engine::GameObject*> FindAllChildByName(const engine::GameObject* go, std::string_view name);
  // The T of each direct child that has one, in child order.
  template <class T>
  static std::vector<T*> FindAllChildControls(const engine::GameObject* go) {
    std::vector<T*> out;
    if (go == nullptr) return out;
    for (engine::Transform* child : go->transform()->children()) {
      if (T* c = child->gameObject()->GetComponent<T>()) out.push_back(c);
    }
    return out;
  }

  // ---- active state ----

  static void SetActive(const engine::Component* component, bool active);
  static void SetActive(const engine::Component* component, std::string_view path, bool active);
  static void SetActive(const engine::GameObject* go, std::string_view path, bool active);
  // Each direct child in order, then the object itself.
  static void SetAllActive(engine::GameObject* go, bool active);

  // ---- transforms ----

  static void SetLocalPositionX(engine::Transform* t, float value);
  static void SetLocalPositionY(engine::Transform* t, float value);
  static void SetLocalPositionZ(engine::Transform* t, float value);
  // World (isWorld) or local position, when the target is present.
  static void SetPosition(engine::GameObject* go, const engine::Vector3& position, bool isWorld);
  static void SetPosition(engine::Component* component, const engine::Vector3& position, bool isWorld);
  static void SetScale(std::span<engine::Component* const> components, const engine::Vector3& scale);
  static void SetScale(engine::Component* component, const engine::Vector3& scale);
  static void SetScale(engine::Component* component, float factor);
  static float GetScaleX(const engine::Component* component);
  static void SetScaleX(engine::Component* component, float x);
  static void SetScaleX(engine::GameObject* go, float x);

  // ---- values ----

  // Whether the animator's controller has a parameter of exactly this name.
  static bool HasParameter(const engine::Animator* animator, std::string_view name);
  // False without a controller; otherwise whether one of its clips has exactly this name.
  static bool HasAnimationClip(const engine::Animator* animator, std::string_view name);
  // Calls the action for every own material of every renderer on the object and below it,
  // inactive objects included.
  static void SetMaterial(engine::GameObject* go, const std::function<void(engine::Material&)>& action);

  static engine::Vector3 SetX(engine::Vector3 v, float x) {
    HOTFIX_STATIC_RET(EngineExtends, SetX_0, v, x);
    return {x, v.y, v.z};
  }
  static engine::Vector3 SetY(engine::Vector3 v, float y) {
    HOTFIX_STATIC_RET(EngineExtends, SetY, v, y);
    return {v.x, y, v.z};
  }
  static engine::Vector3 SetZ(engine::Vector3 v, float z) {
    HOTFIX_STATIC_RET(EngineExtends, SetZ, v, z);
    return {v.x, v.y, z};
  }
  static engine::Vector2 SetX(engine::Vector2 v, float x) {
    HOTFIX_STATIC_RET(EngineExtends, SetX_1, v, x);
    return {x, v.y};
  }
  static engine::Vector3 SetYZ(engine::Vector3 v, float y, float z) {
    HOTFIX_STATIC_RET(EngineExtends, SetYZ, v, y, z);
    return {v.x, y, z};
  }
  static engine::Color SetAlpha(engine::Color c, float alpha) {
    HOTFIX_STATIC_RET(EngineExtends, SetAlpha, c, alpha);
    return {c.r, c.g, c.b, alpha};
  }
  static engine::Vector2 ToVec2Z(engine::Vector3 v) {
    HOTFIX_STATIC_RET(EngineExtends, ToVec2Z, v);
    return {v.x, v.z};
  }

  // ---- collections ----

  template <class Range>
  static auto ToList(const Range& range) {
    using T = std::decay_t<decltype(*std::begin(range))>;
    return std::vector<T>(std::begin(range), std::end(range));
  }
  // The elements left between first and last.
  template <class It>
  static auto ToList(It first, It last) {
    return std::vector<typename std::iterator_traits<It>::value_type>(first, last);
  }
  // For sequences the action takes an element; for dictionaries (elements with first/second) a key
  // and a value, in the dictionary's enumeration order.
  template <class Range, class Action>
  static void Foreach(const Range& range, Action&& action) {
    for (const auto& element : range) {
      if constexpr (engine_extends_detail::PairAction<std::decay_t<decltype(element)>, Action>) {
        action(element.first, element.second);
      } else {
        action(element);
      }
    }
  }
  // The distinct elements, in order, that satisfy the condition; the condition is asked once per
  // distinct value. nullopt when the list or the condition is absent.
  template <class T>
  static std::optional<std::vector<T>> SiftingList(const std::vector<T>* list, const SelectCondition<T>& condition) {
    if (list == nullptr || !condition) return std::nullopt;
    std::vector<T> out;
    std::vector<T> seen;
    for (const T& element : *list) {
      if (std::find(seen.begin(), seen.end(), element) != seen.end()) continue;
      seen.push_back(element);
      if (condition(element)) out.push_back(element);
    }
    return out;
  }
  // A uniformly drawn element; T{} for an absent or empty list.
  template <class T>
  static T Random(const std::vector<T>* list) {
    if (list == nullptr || list->empty()) return T{};
    return (*list)[static_cast<std::size_t>(RandomSource::Range(0, static_cast<int32_t>(list->size())))];
  }
};
