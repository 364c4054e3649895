#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      enabled(other.enabled),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      kind_(other.kind_),
      shared_(other.shared_) {
  // A clone shares the original's materials until it asks for its own.
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  ownCopies_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (shared_.empty()) {
    shared_.push_back(std::move(material));
  } else {
    shared_.front() = std::move(material);
  }
  ownCopies_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!ownCopies_) {
    for (auto& m : shared_) {
      if (m) {
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        m = std::move(copy);
      }
    }
    ownCopies_ = true;
  }
  return shared_;
}

Material* Renderer::material() {
  const auto& list = materials();
  return list.empty() ? nullptr : list.front().get();
}

std::vector<std::int32_t> Mesh::GetTriangles(std::int32_t subMesh) const {
  if (subMeshes.empty()) return subMesh == 0 ? triangles : std::vector<std::int32_t>();
  if (subMesh < 0 || subMesh >= static_cast<std::int32_t>(subMeshes.size())) return {};
  const SubMesh& range = subMeshes[static_cast<std::size_t>(subMesh)];
  const auto total = static_cast<std::int32_t>(triangles.size());
  const std::int32_t start = std::clamp(range.indexStart, 0, total);
  const std::int32_t end = std::clamp(start + std::max(range.indexCount, 0), start, total);
  return std::vector<std::int32_t>(triangles.begin() + start, triangles.begin() + end);
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  boneWeights.clear();
  subMeshes.clear();
}

void CombineMeshes(Mesh& into, const std::vector<CombineInstance>& instances) {
  into.Clear();
  std::size_t vertexTotal = 0;
  for (const CombineInstance& c : instances) {
    if (c.mesh) vertexTotal += c.mesh->vertices.size();
  }
  into.vertices.reserve(vertexTotal);
  into.uv.reserve(vertexTotal);
  into.boneWeights.reserve(vertexTotal);
  for (const CombineInstance& c : instances) {
    if (!c.mesh) continue;
    const Mesh& m = *c.mesh;
    const auto base = static_cast<std::int32_t>(into.vertices.size());
    const std::size_t n = m.vertices.size();
    into.vertices.insert(into.vertices.end(), m.vertices.begin(), m.vertices.end());
    if (m.uv.size() == n) {
      into.uv.insert(into.uv.end(), m.uv.begin(), m.uv.end());
    } else {
      into.uv.resize(into.uv.size() + n);
    }
    if (m.boneWeights.size() == n) {
      for (BoneWeight w : m.boneWeights) {
        w.boneIndex0 += c.boneIndexOffset;
        w.boneIndex1 += c.boneIndexOffset;
        w.boneIndex2 += c.boneIndexOffset;
        w.boneIndex3 += c.boneIndexOffset;
        into.boneWeights.push_back(w);
      }
    } else {
      into.boneWeights.resize(into.boneWeights.size() + n);
    }
    // Indices that point past the mesh's own vertices are dropped with their triangle.
    const std::vector<std::int32_t> tris = m.GetTriangles(c.subMeshIndex);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const auto ok = [&](std::int32_t v) { return v >= 0 && static_cast<std::size_t>(v) < n; };
      if (!ok(tris[i]) || !ok(tris[i + 1]) || !ok(tris[i + 2])) continue;
      into.triangles.push_back(base + tris[i]);
      into.triangles.push_back(base + tris[i + 1]);
      into.triangles.push_back(base + tris[i + 2]);
    }
  }
}

std::vector<std::string> SkinnedMeshRenderer::BoneNames() const {
  if (bones.empty()) return boneNames;
  std::vector<std::string> names;
  names.reserve(bones.size());
  for (const ObjectRef<Transform>& b : bones) {
    const Transform* t = b.Get();
    names.push_back(t != nullptr ? t->name() : std::string());
  }
  return names;
}

}  // namespace engine

void engine::Renderer::SetEnabledInHierarchy(GameObject* root, bool value) {
  if (root == nullptr) return;
  for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) r->enabled = value;
}
