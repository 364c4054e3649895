#pragma once
// Renderers keep what a real one would draw with: materials, sorting layer and order, and
// whether they are enabled. Shared materials are shared between renderers; `materials()` gives
// this renderer its own copies on first use, so changes through it affect this renderer only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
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

// How much each of up to four bones (indices into the renderer's bone list) moves a vertex.
struct BoneWeight {
  std::int32_t boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
  float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
  bool operator==(const BoneWeight&) const = default;
};

// A range of `triangles` drawn with one material.
struct SubMesh {
  std::int32_t indexStart = 0;
  std::int32_t indexCount = 0;
};

// A mesh as data: vertices and triangles (indices into the vertices), with per-vertex uvs and bone
// weights where the mesh has them. Without sub-mesh ranges the whole triangle list is one sub-mesh.
struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<std::int32_t> triangles;
  std::vector<Vector2> uv;
  std::vector<BoneWeight> boneWeights;
  std::vector<SubMesh> subMeshes;

  std::int32_t subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<std::int32_t>(subMeshes.size()); }
  // The indices of one sub-mesh; empty for an index out of range.
  std::vector<std::int32_t> GetTriangles(std::int32_t subMesh) const;
  void Clear();
};

// One sub-mesh of a mesh to merge; its bone indices are shifted by `boneIndexOffset` so that they
// point into the merged renderer's bone list. With a `uvRect` (a texture's place in an atlas) its
// uvs, each clamped to the unit square, are moved into that rectangle; without one they stay.
struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  std::int32_t subMeshIndex = 0;
  std::int32_t boneIndexOffset = 0;
  std::optional<Rect> uvRect = std::nullopt;
};

// Merges the instances into `into` as one sub-mesh, positions as they stand (no transforms). Each
// instance brings its mesh's whole vertex list; a mesh without uvs or bone weights brings zeros in
// their place so the arrays stay in step with the vertices.
void CombineMeshes(Mesh& into, const std::vector<CombineInstance>& instances);

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

// A renderer that draws a mesh bent by bones. The bones are transforms of the model; a renderer
// built from a template before it is bound to a model knows them by name only (`boneNames`).
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() : Renderer(Kind::SkinnedMesh) {}
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

  std::shared_ptr<Mesh> sharedMesh;
  std::vector<ObjectRef<Transform>> bones;
  std::vector<std::string> boneNames;

  // The bound bones' names (a destroyed bone gives ""), or `boneNames` while none are bound.
  std::vector<std::string> BoneNames() const;
};

}  // namespace engine
