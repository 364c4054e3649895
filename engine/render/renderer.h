#pragma once
// Renderers keep what a real one would draw with: materials, sorting layer and order, and
// whether they are enabled. Shared materials are shared between renderers; `materials()` gives
// this renderer its own copies on first use, so changes through it affect this renderer only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
 public:
  enum class Kind { Mesh, SkinnedMesh, Sprite, Particle, Line, Trail };

  explicit Renderer(Kind kind = Kind::Mesh) : kind_(kind) {}
  Renderer(const Renderer& other);

  // Enables or disables every renderer on the object and below it, inactive objects included.
  static void SetEnabledInHierarchy(GameObject* root, bool enabled);

  Kind kind() const { return kind_; }
  bool enabled = true;
  std::string sortingLayerName = "Default";
  std::int32_t sortingOrder = 0;

  // The materials as assigned, possibly shared with other renderers.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copies, made the first time they are asked for.
  const std::vector<std::shared_ptr<Material>>& materials();
  Material* material();

 private:
  Kind kind_;
  std::vector<std::shared_ptr<Material>> shared_;
  bool ownCopies_ = false;
};

// A mesh as data: vertices and triangles (indices into the vertices).
struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<std::int32_t> triangles;
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
