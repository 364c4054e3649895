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

// Whether no uv lies outside the unit square (a NaN counts as inside: clamping keeps it). Written
// without branches, so that it runs on whole vectors.
bool CombineUvsInUnitSquare(const Vector2* uv, std::size_t n) {
  std::int32_t outside = 0;
  for (std::size_t i = 0; i < n; ++i) {
    outside |= (uv[i].x < 0.0f ? 1 : 0) | (uv[i].x > 1.0f ? 1 : 0) | (uv[i].y < 0.0f ? 1 : 0) | (uv[i].y > 1.0f ? 1 : 0);
  }
  return outside == 0;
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

    const std::size_t uvBase = into.uv.size();
    if (m.uv.size() == n) {
      into.uv.insert(into.uv.end(), m.uv.begin(), m.uv.end());
    } else {
      into.uv.resize(uvBase + n);
    }
    if (c.uvRect) {
      const float x0 = c.uvRect->xMin(), x1 = c.uvRect->xMax(), dx = x1 - x0;
      const float y0 = c.uvRect->yMin(), y1 = c.uvRect->yMax(), dy = y1 - y0;
      Vector2* uv = into.uv.data() + uvBase;
      if (CombineUvsInUnitSquare(uv, n)) {
        // Mathf::Lerp's values, its clamp having nothing to do.
        for (std::size_t i = 0; i < n; ++i) {
          uv[i].x = x0 + dx * uv[i].x;
          uv[i].y = y0 + dy * uv[i].y;
        }
      } else {
        for (std::size_t i = 0; i < n; ++i) uv[i] = Vector2(Mathf::Lerp(x0, x1, uv[i].x), Mathf::Lerp(y0, y1, uv[i].y));
      }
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

    // Indices that point past the mesh's own vertices are dropped with their triangle. The range is
    // copied and shifted whole, looking out for such an index on the way (one unsigned compare
    // covers a negative one too); only a range that has one is then taken triangle by triangle.
    const auto [from, to] = CombineSubMeshRange(m, c.subMeshIndex);
    const std::size_t whole = (to - from) / 3 * 3;
    const std::int32_t* src = m.triangles.data() + from;
    const auto limit = static_cast<std::uint32_t>(std::min<std::size_t>(n, 0x7fffffff));
    const std::size_t t0 = into.triangles.size();
    into.triangles.insert(into.triangles.end(), src, src + whole);
    std::int32_t* tri = into.triangles.data() + t0;
    std::int32_t outside = 0;
    for (std::size_t i = 0; i < whole; ++i) {
      outside |= static_cast<std::uint32_t>(tri[i]) >= limit ? 1 : 0;
      // Unsigned, so that a wild index wraps instead of overflowing before its range is redone.
      tri[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(tri[i]) + static_cast<std::uint32_t>(base));
    }
    if (outside == 0) continue;
    into.triangles.resize(t0);
    for (std::size_t i = 0; i < whole; i += 3) {
      const std::int32_t a = src[i], b = src[i + 1], d = src[i + 2];
      if (static_cast<std::uint32_t>(a) >= limit || static_cast<std::uint32_t>(b) >= limit || static_cast<std::uint32_t>(d) >= limit) continue;
      into.triangles.insert(into.triangles.end(), {base + a, base + b, base + d});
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
