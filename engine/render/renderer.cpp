/*
 * Keeps a renderer's material list and merges meshes into one. A single vector holds either the
 * shared materials or the renderer's own copies, and ownCopies_ tells which: assigning clears the
 * flag, and the first materials() call after that replaces the entries by copies. CombineMeshes
 * measures the output in one pass, then appends vertices, uvs, bone weights and shifted indices
 * instance by instance, keeping the per-vertex arrays as long as the vertex list.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

// ownCopies_ is left out on purpose of the list and starts false, so the clone's first materials()
// call makes copies even when the original already had its own.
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

// Only the first slot is replaced, but the flag covers the whole list: the next materials() call
// copies each non-null slot.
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
      // An empty slot stays empty, so the others keep their positions.
      if (m) {
        auto copy = std::make_shared<Material>(*m);
        copy->name = m->name + " (Instance)";
        // The copy takes the shared entry's place, so sharedMaterials() returns the copies too
        // from here on.
        m = std::move(copy);
      }
    }
    ownCopies_ = true;
  }
  return shared_;
}

// The list keeps ownership; the pointer may dangle once the slot is assigned again. Null if there
// are no slots or the first is empty.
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
  // A range reaching past the list is cut short: with 10 indices, start 6 and count 9 give the 4
  // from 6 to 9. A negative count gives none.
  const std::int32_t end = std::clamp(start + std::max(range.indexCount, 0), start, total);
  return std::vector<std::int32_t>(triangles.begin() + start, triangles.begin() + end);
}

// The name is kept.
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
  // Half open: `to` is one past the last index. The clamping must match GetTriangles, or a merge
  // would take other triangles than that method reports.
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

// Reads a source array through a change of each element, so that the vector's range insert writes
// the changed elements in one pass: copying first and changing the copy in place walks the new
// elements twice.
template <class T, class F>
class CombineChangedElements {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = T;

  // Only the address of the change is kept, so the callable must outlive the iterator.
  CombineChangedElements(const T* at, const F* change) : at_(at), change_(change) {}
  T operator*() const { return (*change_)(*at_); }
  CombineChangedElements& operator++() {
    ++at_;
    return *this;
  }
  CombineChangedElements operator++(int) {
    CombineChangedElements before = *this;
    ++at_;
    return before;
  }
  CombineChangedElements& operator--() {
    --at_;
    return *this;
  }
  CombineChangedElements& operator+=(difference_type d) {
    at_ += d;
    return *this;
  }
  // The distance lets the range insert work out the element count up front and grow the vector
  // once.
  difference_type operator-(const CombineChangedElements& o) const { return at_ - o.at_; }
  bool operator==(const CombineChangedElements& o) const { return at_ == o.at_; }
  bool operator!=(const CombineChangedElements& o) const { return at_ != o.at_; }

 private:
  const T* at_;
  const F* change_;
};

// `from` must not point into `out`, whose storage may move while it grows.
template <class T, class F>
void CombineAppendChanged(std::vector<T>& out, const T* from, std::size_t n, const F& change) {
  out.insert(out.end(), CombineChangedElements<T, F>(from, &change), CombineChangedElements<T, F>(from + n, &change));
}

}  // namespace

// `into` is emptied before any instance is read, so it must not be the mesh of an instance.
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
  // An upper bound: incomplete or dropped triangles are counted here too.
  into.triangles.reserve(indexTotal);
  for (const CombineInstance& c : instances) {
    if (!c.mesh) continue;
    const Mesh& m = *c.mesh;
    // Taken before this mesh's vertices go in, as the amount its indices shift by. After a mesh of
    // 4 vertices, index 2 of the next one becomes 6.
    const auto base = static_cast<std::int32_t>(into.vertices.size());
    const std::size_t n = m.vertices.size();
    into.vertices.insert(into.vertices.end(), m.vertices.begin(), m.vertices.end());

    const std::size_t uvBase = into.uv.size();
    bool uvsMoved = false;
    // Any other uv count is treated as having no uvs, since the entries could not be matched to
    // vertices.
    if (m.uv.size() == n) {
      if (c.uvRect && CombineUvsInUnitSquare(m.uv.data(), n)) {
        // Mathf::Lerp's values, its clamp having nothing to do, written as they are copied.
        const float x0 = c.uvRect->xMin(), dx = c.uvRect->xMax() - x0;
        const float y0 = c.uvRect->yMin(), dy = c.uvRect->yMax() - y0;
        CombineAppendChanged(into.uv, m.uv.data(), n, [=](const Vector2& uv) {
          Vector2 moved = uv;
          // With a rectangle from 0.5 to 0.75 in x, a u of 0.4 becomes 0.5 + 0.25 * 0.4 = 0.6.
          moved.x = x0 + dx * uv.x;
          moved.y = y0 + dy * uv.y;
          return moved;
        });
        uvsMoved = true;
      } else {
        into.uv.insert(into.uv.end(), m.uv.begin(), m.uv.end());
      }
    } else {
      into.uv.resize(uvBase + n);
    }
    // Reached with a rectangle when some uv lies outside the unit square or the mesh had none.
    // Filled-in zeros land on the rectangle's minimum corner.
    if (c.uvRect && !uvsMoved) {
      const float x0 = c.uvRect->xMin(), x1 = c.uvRect->xMax(), dx = x1 - x0;
      const float y0 = c.uvRect->yMin(), y1 = c.uvRect->yMax(), dy = y1 - y0;
      Vector2* uv = into.uv.data() + uvBase;
      if (CombineUvsInUnitSquare(uv, n)) {
        for (std::size_t i = 0; i < n; ++i) {
          uv[i].x = x0 + dx * uv[i].x;
          uv[i].y = y0 + dy * uv[i].y;
        }
      } else {
        // Lerp clamps its factor, so a u of 1.5 ends on x1 instead of in a neighbouring part of
        // the atlas.
        for (std::size_t i = 0; i < n; ++i) uv[i] = Vector2(Mathf::Lerp(x0, x1, uv[i].x), Mathf::Lerp(y0, y1, uv[i].y));
      }
    }

    const std::size_t weightBase = into.boneWeights.size();
    if (m.boneWeights.size() == n) {
      if (const std::int32_t offset = c.boneIndexOffset; offset != 0) {
        CombineAppendChanged(into.boneWeights, m.boneWeights.data(), n, [offset](const BoneWeight& w) {
          BoneWeight shifted = w;
          shifted.boneIndex0 += offset;
          shifted.boneIndex1 += offset;
          shifted.boneIndex2 += offset;
          shifted.boneIndex3 += offset;
          return shifted;
        });
      } else {
        into.boneWeights.insert(into.boneWeights.end(), m.boneWeights.begin(), m.boneWeights.end());
      }
    } else {
      // The filled-in weights are all zero, so their bone indices need no offset.
      into.boneWeights.resize(weightBase + n);
    }

    // Indices that point past the mesh's own vertices are dropped with their triangle. The range is
    // looked over for such an index first (one unsigned compare covers a negative one too) and then
    // copied and shifted whole; only a range that has one is taken triangle by triangle.
    const auto [from, to] = CombineSubMeshRange(m, c.subMeshIndex);
    // Leftover indices that make no full triangle are ignored: 8 become 6.
    const std::size_t whole = (to - from) / 3 * 3;
    const std::int32_t* src = m.triangles.data() + from;
    // Capping the limit at the largest int32 keeps negative indices above it: -1 reads as
    // 4294967295 when unsigned.
    const auto limit = static_cast<std::uint32_t>(std::min<std::size_t>(n, 0x7fffffff));
    std::int32_t outside = 0;
    for (std::size_t i = 0; i < whole; ++i) outside |= static_cast<std::uint32_t>(src[i]) >= limit ? 1 : 0;
    if (outside == 0) {
      // Unsigned, so that the sum cannot overflow.
      const auto shift = static_cast<std::uint32_t>(base);
      CombineAppendChanged(into.triangles, src, whole, [shift](std::int32_t index) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(index) + shift);
      });
      continue;
    }
    for (std::size_t i = 0; i < whole; i += 3) {
      const std::int32_t a = src[i], b = src[i + 1], d = src[i + 2];
      // One bad corner drops all three, so the list stays grouped in threes.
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
    // A destroyed bone still takes a place, so positions keep matching the indices in the bone
    // weights.
    names.push_back(t != nullptr ? t->name() : std::string());
  }
  return names;
}

}  // namespace engine

void engine::Renderer::SetEnabledInHierarchy(GameObject* root, bool value) {
  if (root == nullptr) return;
  for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) r->enabled = value;
}
