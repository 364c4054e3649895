#pragma once
// Small static helpers of the presentation code: render layers, drawing order, object tags,
// the UI tweens of an object, animator clip times and the skeletal models' no-op setters.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/animator.h"

class Layer {
 public:
  static const std::int32_t UILayer;
  static const std::int32_t UILayerMask;
  static const std::int32_t BackGroundUILayer;
  static const std::int32_t BackGroundUILayerMask;
  static const std::int32_t FightObjectLayer;
  static const std::int32_t FightObjectLayerMask;
  static const std::int32_t SceneLayer;
  static const std::int32_t SceneLayerMask;
  static const std::int32_t SpriteLayer;
  static const std::int32_t SpriteLayerMask;
  static const std::int32_t PlayerLayer;
  static const std::int32_t PlayerLayerMask;
  static const std::int32_t NPCLayer;
  static constexpr std::int32_t SpriteSelfLayerMask = 18;
  static constexpr std::int32_t SpriteEnemyLayerMask = 19;

  // The object and everything below it, inactive objects included; an absent object is ignored.
  static void SetLayer(engine::GameObject* go, std::int32_t layer);
};

class SortingLayer {
 public:
  // Every renderer on the object and its active descendants.
  static void SetOrder(engine::GameObject* go, std::int32_t order);
  // Shifts those renderers and the mesh sorting-order components there, so the shift lasts.
  static void AddOrder(engine::GameObject* go, std::int32_t order);
};

// Scoped: the scene object kinds use the same eGOT_ prefix.
enum class eGameObjectTag : std::int32_t { eGOT_SceneGround = 0, eGOT_FightObject = 1, eGOT_Cnt = 2 };

class Tag {
 public:
  static const std::array<std::string, 2> tagName;
  // Throws std::out_of_range for eGOT_Cnt or any other number outside the two tags.
  static void SetTagName(engine::GameObject* go, eGameObjectTag tag);
  static bool IsTagName(const engine::GameObject* go, eGameObjectTag tag);
};

class TweenTool {
 public:
  static void ResetGameObjectTween(const engine::GameObject* go, bool isChild);
  static void PlayGameObjectTween(const engine::GameObject* go, bool forward, bool isChild);
  // Longest duration in seconds, delays not counted; 0 without tweens.
  static float GetGameObjectTweenMaxDuration(const engine::GameObject* go, bool isChild);
  // The callback becomes the only finish action of the longest tween (the first of equals).
  static void SetOnFinished(const engine::GameObject* go, std::function<void()> callback, bool isChild);
};

class AnimatorTool {
 public:
  // 0.2 without a controller, 0 for a missing clip, else its length at the animator's speed.
  static float GetAnimationTime(const engine::Animator* animator, std::string_view clipName);
};

// Skeletal 2D models have no skins or tints in this client.
class SkeletonTool {
 public:
  static void SetSkin(engine::GameObject*, std::string_view) {}
  static void SetColor(engine::GameObject*, const engine::Color&) {}
};
