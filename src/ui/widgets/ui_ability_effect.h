#pragma once
// A filled polygon of a pet's ability values: one axis per value, anticlockwise from
// baseRotateAngles, each at value (clamped to 0..1) times Scale from the centre, drawn as a
// triangle fan around the local origin on the object's mesh.
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"

class UIAbilityEffect : public engine::Behaviour {
 public:
  float Scale = 100.0f;
  std::vector<float> abilityList;
  float baseRotateAngles = 90.0f;

  UIAbilityEffect() = default;
  // A copy finds its own filter and renderer when it wakes.
  UIAbilityEffect(const UIAbilityEffect& o)
      : engine::Behaviour(o), Scale(o.Scale), abilityList(o.abilityList), baseRotateAngles(o.baseRotateAngles) {
        HOTFIX_CTOR(UIAbilityEffect, ctor_1, o);
      }

  // Colours the renderer's material (or its first one); nothing without a material.
  void SetColor(const engine::Color& _color);
  // Rebuilds the polygon; fewer than three values keep the previous mesh.
  void OnWillRenderObject();

 protected:
  void Awake() override;
  // The headless engine draws nothing; the polygon is rebuilt where a frame would render it.
  void LateUpdate() override { OnWillRenderObject(); }
  void OnDestroy() override;

 private:
  engine::ObjectRef<engine::MeshFilter> meshFilter;
  engine::ObjectRef<engine::Renderer> meshRenderer;
};
