#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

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

namespace {

// The index range of one sub-mesh, as GetTriangles gives it, without copying it out.
std::pair<std::size_t, std::size_t> CombineSubMeshRange(const Mesh& m, std::int32_t subMesh) {
  const std::size_t total = m.triangles.size();
  if (m.subMeshes.empty()) return subMesh == 0 ? std::pair<std::size_t, std::size_t>(0, total) : std::pair<std::size_t, std::size_t>(0, 0);
  if (subMesh < 0 || subMesh >= static_cast<std::int32_t>(m.subMeshes.size())) return {0, 0};
  const SubMesh& range = m.subMeshes[static_cast<std::size_t>(subMesh)];
  const auto totalI = static_cast<std::int32_t>(total);
  const std::int32_t start = std::clamp(range.indexStart, 0, totalI);
  const std::int32_t end = std::clamp(start + std::max(range.indexCount, 0), start, totalI);
  return {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
}

}  // namespace

void CombineMeshes(Mesh& into, const std::vector<CombineInstance>& instances) {
  into.Clear();
  std::size_t vertexTotal = 0;
  std::size_t indexTotal = 0;
  for (const CombineInstance& c : instances) {
    if (!c.mesh) continue;
    vertexTotal += c.mesh->vertices.size();
    const auto [from, to] = CombineSubMeshRange(*c.mesh, c.subMeshIndex);
    indexTotal += to - from;
  }
  into.vertices.reserve(vertexTotal);
  into.uv.reserve(vertexTotal);
  into.boneWeights.reserve(vertexTotal);
  into.triangles.reserve(indexTotal);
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
    const std::size_t weightBase = into.boneWeights.size();
    if (m.boneWeights.size() == n) {
      into.boneWeights.insert(into.boneWeights.end(), m.boneWeights.begin(), m.boneWeights.end());
      if (const std::int32_t offset = c.boneIndexOffset; offset != 0) {
        BoneWeight* out = into.boneWeights.data() + weightBase;
        for (std::size_t i = 0; i < n; ++i) {
          out[i].boneIndex0 += offset;
          out[i].boneIndex1 += offset;
          out[i].boneIndex2 += offset;
          out[i].boneIndex3 += offset;
        }
      }
    } else {
      into.boneWeights.resize(weightBase + n);
    }
    // Indices that point past the mesh's own vertices are dropped with their triangle: the range
    // is copied whole, then shifted and compacted in place.
    const auto [from, to] = CombineSubMeshRange(m, c.subMeshIndex);
    const std::size_t whole = (to - from) / 3 * 3;
    const std::size_t t0 = into.triangles.size();
    into.triangles.insert(into.triangles.end(), m.triangles.begin() + static_cast<std::ptrdiff_t>(from),
                          m.triangles.begin() + static_cast<std::ptrdiff_t>(from + whole));
    std::int32_t* tri = into.triangles.data() + t0;
    const auto limit = static_cast<std::uint32_t>(std::min<std::size_t>(n, 0x7fffffff));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < whole; i += 3) {
      const std::int32_t a = tri[i], b = tri[i + 1], d = tri[i + 2];
      // One unsigned compare covers both a negative index and one past the end.
      if (static_cast<std::uint32_t>(a) >= limit || static_cast<std::uint32_t>(b) >= limit || static_cast<std::uint32_t>(d) >= limit) continue;
      tri[kept] = base + a;
      tri[kept + 1] = base + b;
      tri[kept + 2] = base + d;
      kept += 3;
    }
    into.triangles.resize(t0 + kept);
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
