/*
 * Applies layers, drawing orders, tags and tween actions to game objects and looks up animator
 * clip times. The layer numbers and masks are computed once, during static initialisation, from
 * the engine's layer names. Tree-wide changes either recurse through the transforms or loop over
 * the components found below the object, and the tween helpers share one lookup whose reach is set
 * by isChild. Except in SetLayer, the object pointer is used without a null check here.
 */
#include "core/util/presentation_tools.h"
#include "core/util/hotfix_hook.h"

#include <stdexcept>

#include "core/loop/game_tool.h"
#include "core/util/mesh_sorting_order.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_tween.h"

namespace {
// Layer 5 gives 1 << 5 = 32. Shifting an unsigned 1 keeps bit 31 well defined before the cast.
std::int32_t MaskOf(std::int32_t layer) {
  // The shift is taken modulo 32, so an unknown layer (-1) gives only bit 31.
  return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(layer) & 31u));
}
}  // namespace

// Each layer must stay defined above its mask: these run in order of definition, and a mask placed
// first would read 0 and become 1.
const std::int32_t Layer::UILayer = engine::LayerMask::NameToLayer("UI");
const std::int32_t Layer::UILayerMask = MaskOf(Layer::UILayer);
const std::int32_t Layer::BackGroundUILayer = engine::LayerMask::NameToLayer("BackgroundUI");
const std::int32_t Layer::BackGroundUILayerMask = MaskOf(Layer::BackGroundUILayer);
const std::int32_t Layer::FightObjectLayer = engine::LayerMask::NameToLayer("FightObject");
const std::int32_t Layer::FightObjectLayerMask = MaskOf(Layer::FightObjectLayer);
const std::int32_t Layer::SceneLayer = engine::LayerMask::NameToLayer("Scene");
const std::int32_t Layer::SceneLayerMask = MaskOf(Layer::SceneLayer);
const std::int32_t Layer::SpriteLayer = engine::LayerMask::NameToLayer("Sprite");
const std::int32_t Layer::SpriteLayerMask = MaskOf(Layer::SpriteLayer);
const std::int32_t Layer::PlayerLayer = engine::LayerMask::NameToLayer("Player");
const std::int32_t Layer::PlayerLayerMask = MaskOf(Layer::PlayerLayer);
const std::int32_t Layer::NPCLayer = engine::LayerMask::NameToLayer("NPC");

void Layer::SetLayer(engine::GameObject* go, std::int32_t layer) {
  HOTFIX_STATIC_VOID(Layer, SetLayer, go, layer);
  // Also ends the recursion at an absent child.
  if (!engine::IsPresent(go)) return;
  go->SetLayer(layer);
  for (engine::Transform* child : go->transform()->children()) SetLayer(child->gameObject(), layer);
}

// Writes the renderers only. Where a MeshSortingOrder sits beside a renderer, its next update puts
// its own order back.
void SortingLayer::SetOrder(engine::GameObject* go, std::int32_t order) {
  HOTFIX_STATIC_VOID(SortingLayer, SetOrder, go, order);
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(false)) r->sortingOrder = order;
}

void SortingLayer::AddOrder(engine::GameObject* go, std::int32_t order) {
  HOTFIX_STATIC_VOID(SortingLayer, AddOrder, go, order);
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(false)) r->sortingOrder += order;
  // Without this the component's next update would undo the shift: 5 shifted by -2 must become 3
  // in both places.
  for (MeshSortingOrder* m : go->GetComponentsInChildren<MeshSortingOrder>(false)) m->order += order;
}

// Indexed by the numeric value of eGameObjectTag, so the order here must match the enum.
const std::array<std::string, 2> Tag::tagName = {"SceneGround", "FightObject"};

void Tag::SetTagName(engine::GameObject* go, eGameObjectTag tag) {
  HOTFIX_STATIC_VOID(Tag, SetTagName, go, tag);
  // A negative tag turns into a huge index in the cast, so at() refuses it as well.
  go->SetTag(tagName.at(static_cast<std::size_t>(tag)));
}

bool Tag::IsTagName(const engine::GameObject* go, eGameObjectTag tag) {
  HOTFIX_STATIC_RET(Tag, IsTagName, go, tag);
  return go->tag() == tagName.at(static_cast<std::size_t>(tag));
}

void TweenTool::ResetGameObjectTween(const engine::GameObject* go, bool isChild) {
  HOTFIX_STATIC_VOID(TweenTool, ResetGameObjectTween, go, isChild);
  for (engine::UITweener* t : GameTool::GetComponents<engine::UITweener>(go, isChild)) t->ResetToBeginning();
}

void TweenTool::PlayGameObjectTween(const engine::GameObject* go, bool forward, bool isChild) {
  HOTFIX_STATIC_VOID(TweenTool, PlayGameObjectTween, go, forward, isChild);
  for (engine::UITweener* t : GameTool::GetComponents<engine::UITweener>(go, isChild)) t->Play(forward);
}

float TweenTool::GetGameObjectTweenMaxDuration(const engine::GameObject* go, bool isChild) {
  HOTFIX_STATIC_RET(TweenTool, GetGameObjectTweenMaxDuration, go, isChild);
  // Starting at 0 makes an object without tweens report 0.
  float longest = 0.0f;
  for (engine::UITweener* t : GameTool::GetComponents<engine::UITweener>(go, isChild)) {
    if (t->duration > longest) longest = t->duration;
  }
  return longest;
}

void TweenTool::SetOnFinished(const engine::GameObject* go, std::function<void()> callback, bool isChild) {
  HOTFIX_STATIC_VOID(TweenTool, SetOnFinished, go, callback, isChild);
  engine::UITweener* longest = nullptr;
  for (engine::UITweener* t : GameTool::GetComponents<engine::UITweener>(go, isChild)) {
    // The null test lets even a tween of zero duration be chosen, and the strict comparison keeps
    // the earlier of two equals.
    if (longest == nullptr || t->duration > longest->duration) longest = t;
  }
  // Without tweens the callback is dropped and never runs, so callers must not rely on it to
  // continue.
  if (longest != nullptr) longest->SetOnFinished(std::move(callback));
}

float AnimatorTool::GetAnimationTime(const engine::Animator* animator, std::string_view clipName) {
  HOTFIX_STATIC_RET(AnimatorTool, GetAnimationTime, animator, clipName);
  const auto controller = animator->runtimeAnimatorController();
  // A fixed fallback in seconds, not scaled by the animator's speed.
  if (!controller) return 0.2f;
  for (const engine::AnimationClip& clip : controller->animationClips) {
    // The first clip with the name wins: 2 seconds at speed 2 gives 1.
    if (clip.name == clipName) return clip.length / animator->speed;  // speed 0: infinite, as the engine does
  }
  return 0.0f;
}
