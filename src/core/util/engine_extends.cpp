/*
 * Finds objects in a scene tree by path or name and changes their active state, transform and
 * materials. Overloads hand over to one another: the GameObject forms of SetPosition and SetScaleX
 * pass on their transform, and the path forms of SetActive go through FindChildWithPath, so a path
 * that leads nowhere has no effect. Single-axis setters read the current vector, replace one part
 * through SetX, SetY or SetZ and write the whole vector back. Null handling differs by method:
 * some return quietly, while others need a valid pointer from the caller.
 */
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"

namespace {

// Checks the object before its children and finishes one child's whole subtree before the next
// sibling. A deep match under the first child therefore wins over a direct second child of the
// same name.
engine::GameObject* FindDepthFirst(engine::GameObject* go, std::string_view name) {
  if (go->name() == name) return go;
  for (engine::Transform* child : go->transform()->children()) {
    if (engine::GameObject* found = FindDepthFirst(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// Tests the children and not go itself, which keeps the starting object out of the result. The
// walk continues below a match, so nested objects of the same name are all collected, parents
// before their descendants.
void CollectByName(const engine::GameObject* go, std::string_view name, std::vector<engine::GameObject*>& out) {
  for (engine::Transform* child : go->transform()->children()) {
    engine::GameObject* c = child->gameObject();
    if (c->name() == name) out.push_back(c);
    CollectByName(c, name, out);
  }
}

}  // namespace

engine::GameObject* EngineExtends::FindChildWithPath(const engine::GameObject* go, std::string_view path,
                                                     bool /*showError*/) {
  // Covers more callers than the path search could: an object that is not present gives null here,
  // before its transform is used.
  if (!engine::IsPresent(go)) return nullptr;
  engine::Transform* found = go->transform()->Find(path);
  return found != nullptr ? found->gameObject() : nullptr;
}

engine::GameObject* EngineExtends::FindChildByName(engine::GameObject* go, std::string_view name) {
  HOTFIX_STATIC_RET(EngineExtends, FindChildByName, go, name);
  if (go == nullptr) return nullptr;
  return FindDepthFirst(go, name);
}

std::vector<engine::GameObject*> EngineExtends::FindAllChildByName(const engine::GameObject* go,
                                                                   std::string_view name) {
  HOTFIX_STATIC_RET(EngineExtends, FindAllChildByName, go, name);
  std::vector<engine::GameObject*> out;
  if (go != nullptr) CollectByName(go, name, out);
  return out;
}

void EngineExtends::SetActive(const engine::Component* component, bool active) {
  // The overloads share one name, so each hands the hook macro its own numbered one.
  HOTFIX_STATIC_VOID(EngineExtends, SetActive_0, component, active);
  if (engine::IsPresent(component)) component->gameObject()->SetActive(active);
}

void EngineExtends::SetActive(const engine::Component* component, std::string_view path, bool active) {
  HOTFIX_STATIC_VOID(EngineExtends, SetActive_1, component, path, active);
  if (!engine::IsPresent(component)) return;
  // The path is resolved from the component's own object, not from the scene root.
  SetActive(component->gameObject(), path, active);
}

void EngineExtends::SetActive(const engine::GameObject* go, std::string_view path, bool active) {
  HOTFIX_STATIC_VOID(EngineExtends, SetActive_2, go, path, active);
  // Nothing at the path, or go not present, gives null and the call ends silently.
  if (engine::GameObject* found = FindChildWithPath(go, path)) found->SetActive(active);
}

void EngineExtends::SetAllActive(engine::GameObject* go, bool active) {
  HOTFIX_STATIC_VOID(EngineExtends, SetAllActive, go, active);
  if (go == nullptr) return;
  // Copy: activation callbacks may re-parent children while we walk them.
  const std::vector<engine::Transform*> children = go->transform()->children();
  for (engine::Transform* child : children) {
    // Checked right before use, because switching an earlier sibling may have run callbacks that
    // removed this one.
    if (engine::IsPresent(child)) child->gameObject()->SetActive(active);
  }
  // The object comes last, so its children already have their new state when it is switched
  // itself.
  go->SetActive(active);
}

// The caller must pass a valid transform; there is no presence check. A local position of (1, 2,
// 3) with value 5 becomes (5, 2, 3).
void EngineExtends::SetLocalPositionX(engine::Transform* t, float value) {
  HOTFIX_STATIC_VOID(EngineExtends, SetLocalPositionX, t, value);
  t->SetLocalPosition(SetX(t->localPosition(), value));
}
void EngineExtends::SetLocalPositionY(engine::Transform* t, float value) {
  HOTFIX_STATIC_VOID(EngineExtends, SetLocalPositionY, t, value);
  t->SetLocalPosition(SetY(t->localPosition(), value));
}
void EngineExtends::SetLocalPositionZ(engine::Transform* t, float value) {
  HOTFIX_STATIC_VOID(EngineExtends, SetLocalPositionZ, t, value);
  t->SetLocalPosition(SetZ(t->localPosition(), value));
}

void EngineExtends::SetPosition(engine::GameObject* go, const engine::Vector3& position, bool isWorld) {
  HOTFIX_STATIC_VOID(EngineExtends, SetPosition_0, go, position, isWorld);
  if (!engine::IsPresent(go)) return;
  // A transform is itself a component, so this picks the Component overload, which holds the
  // choice between world and local.
  SetPosition(go->transform(), position, isWorld);
}

void EngineExtends::SetPosition(engine::Component* component, const engine::Vector3& position, bool isWorld) {
  HOTFIX_STATIC_VOID(EngineExtends, SetPosition_1, component, position, isWorld);
  if (!engine::IsPresent(component)) return;
  engine::Transform* t = component->transform();
  if (isWorld) {
    t->SetPosition(position);
  } else {
    t->SetLocalPosition(position);
  }
}

void EngineExtends::SetScale(std::span<engine::Component* const> components, const engine::Vector3& scale) {
  HOTFIX_STATIC_VOID(EngineExtends, SetScale_0, components, scale);
  // Every entry must be a valid component, as the single-component overload uses it without a
  // check. An empty span does nothing.
  for (engine::Component* c : components) SetScale(c, scale);
}

void EngineExtends::SetScale(engine::Component* component, const engine::Vector3& scale) {
  HOTFIX_STATIC_VOID(EngineExtends, SetScale_1, component, scale);
  // Replaces the scale relative to the parent, all three axes at once.
  component->transform()->SetLocalScale(scale);
}

void EngineExtends::SetScale(engine::Component* component, float factor) {
  HOTFIX_STATIC_VOID(EngineExtends, SetScale_2, component, factor);
  // One factor for all axes: 2 gives (2, 2, 2).
  SetScale(component, engine::Vector3(factor, factor, factor));
}

float EngineExtends::GetScaleX(const engine::Component* component) {
  HOTFIX_STATIC_RET(EngineExtends, GetScaleX, component);
  return component->transform()->localScale().x;
}

void EngineExtends::SetScaleX(engine::Component* component, float x) {
  HOTFIX_STATIC_VOID(EngineExtends, SetScaleX_0, component, x);
  if (!engine::IsPresent(component)) return;
  engine::Transform* t = component->transform();
  // Reads the current scale first so that y and z keep their values.
  t->SetLocalScale(SetX(t->localScale(), x));
}

void EngineExtends::SetScaleX(engine::GameObject* go, float x) {
  HOTFIX_STATIC_VOID(EngineExtends, SetScaleX_1, go, x);
  if (!engine::IsPresent(go)) return;
  SetScaleX(go->transform(), x);
}

bool EngineExtends::HasParameter(const engine::Animator* animator, std::string_view name) {
  HOTFIX_STATIC_RET(EngineExtends, HasParameter, animator, name);
  const auto controller = animator->runtimeAnimatorController();
  // The animator itself must be valid, but it may have no controller, which counts as having no
  // parameters.
  if (!controller) return false;
  return std::any_of(controller->parameters.begin(), controller->parameters.end(),
                     [&](const engine::AnimatorParameter& p) { return p.name == name; });
}

bool EngineExtends::HasAnimationClip(const engine::Animator* animator, std::string_view name) {
  HOTFIX_STATIC_RET(EngineExtends, HasAnimationClip, animator, name);
  const auto controller = animator->runtimeAnimatorController();
  if (!controller) return false;
  // Compares whole names, case included; a controller without clips gives false.
  return std::any_of(controller->animationClips.begin(), controller->animationClips.end(),
                     [&](const engine::AnimationClip& c) { return c.name == name; });
}

void EngineExtends::SetMaterial(engine::GameObject* go, const std::function<void(engine::Material&)>& action) {
  HOTFIX_STATIC_VOID(EngineExtends, SetMaterial, go, action);
  // Calling an empty std::function would throw, so a missing action ends here along with a null
  // object.
  if (go == nullptr || !action) return;
  // The argument true asks for renderers on inactive objects too, so hidden parts are changed
  // before they are shown.
  for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>(true)) {
    for (const auto& material : renderer->materials()) {
      // A material slot can be empty and is skipped. The action gets a reference and so changes
      // the material in place.
      if (material) action(*material);
    }
  }
}
