/*
 * Turns the ability values into a triangle fan at each late update, so a changed list, scale or
 * start angle shows without a separate call. Awake keeps the filter and renderer of the same
 * object; the rebuild writes to the filter's mesh, SetColor to the renderer's material.
 */
#include "ui/widgets/ui_ability_effect.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

void UIAbilityEffect::Awake() {
  meshFilter = GetComponent<engine::MeshFilter>();
  meshRenderer = GetComponent<engine::Renderer>();
}

void UIAbilityEffect::SetColor(const engine::Color& _color) {
  HOTFIX_VOID(UIAbilityEffect, SetColor, _color);
  engine::Renderer* renderer = meshRenderer.Get();
  if (renderer == nullptr) return;
  engine::Material* material = renderer->material();
  if (material == nullptr) {
    const auto& all = renderer->materials();
    if (all.empty() || all.front() == nullptr) return;
    material = all.front().get();
  }
  material->SetColor("_Color", _color);
}

void UIAbilityEffect::OnWillRenderObject() {
  HOTFIX_VOID(UIAbilityEffect, OnWillRenderObject);
  const std::size_t n = abilityList.size();
  if (n < 3) return;
  engine::MeshFilter* filter = meshFilter.Get();
  try {
    std::vector<engine::Vector3> vertices;
    vertices.reserve(n + 1);
    vertices.emplace_back(0.0f, 0.0f, 0.0f);
    const float step = 360.0f / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Three values give a step of 120 degrees, so from 90 the axes lie at 90, 210 and 330; the
      // factor turns degrees into radians.
      const float angle = (step * static_cast<float>(i) + baseRotateAngles) * 0.017453292f;
      const float radius = std::clamp(abilityList[i], 0.0f, 1.0f) * Scale;
      vertices.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
    }
    std::vector<std::int32_t> triangles;
    triangles.reserve(n * 3);
    for (std::size_t i = 1; i <= n; ++i) {
      triangles.push_back(0);
      // Value i sits at vertex i + 1, after the centre. The modulo closes the fan: for n = 3 the
      // last triangle has 3 % 3 + 1 = 1 and is 0, 1, 3.
      triangles.push_back(static_cast<std::int32_t>(i % n + 1));
      triangles.push_back(static_cast<std::int32_t>((i - 1) % n + 1));
    }
    if (filter == nullptr) throw std::runtime_error("no mesh filter");
    if (filter->mesh == nullptr) filter->mesh = std::make_shared<engine::Mesh>();
    // A flat fan in the xy plane: its normals all face the viewer, nothing to recompute.
    filter->mesh->vertices = std::move(vertices);
    filter->mesh->triangles = std::move(triangles);
  } catch (const std::exception& e) {
    ELOG_ERROR(" set arg error : {}", e.what());
  }
}

void UIAbilityEffect::OnDestroy() {
  engine::MeshFilter* filter = meshFilter.Get();
  if (filter != nullptr && filter->mesh != nullptr) {
    // The mesh is shared, so it is emptied before being released; another holder is left with no
    // polygon instead of an old one.
    filter->mesh->vertices.clear();
    filter->mesh->triangles.clear();
    filter->mesh.reset();
  }
  meshFilter.Reset();
}
