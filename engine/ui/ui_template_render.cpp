/*
 * Adds two component builders to the map it is handed. A builder adds its component to the object,
 * reads the fields, and takes meshes and textures by name from one process-wide store, making them
 * from counts, sizes and colours on first use. Materials are made anew for each component. A count
 * or size out of range throws UITemplateError, which ends the build.
 */
#include "engine/ui/ui_template_render.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/process_global.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// The refusal messages below spell these limits out as text, so both change together.
constexpr std::int32_t kMaxTemplateVertices = 65536;
constexpr std::int32_t kMaxTemplateTextureSide = 1024;

// The first use of a name fixes what is stored under it; a later component gets the same object
// whatever counts, size or colour it asks for.
struct RenderTemplateShared {
  std::map<std::string, std::shared_ptr<Mesh>> meshes;
  std::map<std::string, std::shared_ptr<Texture2D>> textures;
};

std::shared_ptr<Mesh> MakeGridMesh(const std::string& name, std::int32_t vertexCount, std::int32_t subMeshCount,
                                   std::int32_t boneCount) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  const std::int32_t cols = 8;
  // Rounded up so that a part-filled last row counts: 10 vertices give 2 rows, the second holding
  // 2.
  const std::int32_t rows = std::max((vertexCount + cols - 1) / cols, 1);
  mesh->vertices.reserve(static_cast<std::size_t>(vertexCount));
  for (std::int32_t i = 0; i < vertexCount; ++i) {
    const std::int32_t c = i % cols;
    const std::int32_t r = i / cols;
    mesh->vertices.emplace_back(static_cast<float>(c) * 0.1f, static_cast<float>(r) * 0.1f, 0.0f);
    mesh->uv.emplace_back(static_cast<float>(c) / static_cast<float>(cols - 1),
                          rows > 1 ? static_cast<float>(r) / static_cast<float>(rows - 1) : 0.0f);
    BoneWeight w;
    w.boneIndex0 = boneCount > 0 ? i % boneCount : 0;
    w.weight0 = 1.0f;
    mesh->boneWeights.push_back(w);
  }
  for (std::int32_t r = 0; r + 1 < rows; ++r) {
    for (std::int32_t c = 0; c + 1 < cols; ++c) {
      const std::int32_t a = r * cols + c, b = a + 1, d = a + cols, e = d + 1;
      // A part-filled last row lacks some far corners, and those quads are left out: of 10
      // vertices only the quad 0, 1, 8, 9 remains.
      if (e >= vertexCount) continue;
      mesh->triangles.insert(mesh->triangles.end(), {a, d, b, b, d, e});
    }
  }
  const auto triangles = static_cast<std::int32_t>(mesh->triangles.size() / 3);
  if (subMeshCount > 1) {
    std::int32_t start = 0;
    for (std::int32_t s = 0; s < subMeshCount; ++s) {
      // The difference of two rounded-down running totals loses no triangle: 154 in 3 parts give
      // 51, 51 and 52. Start and count are in indices, hence the factor 3.
      const std::int32_t count = (triangles * (s + 1) / subMeshCount - triangles * s / subMeshCount) * 3;
      mesh->subMeshes.push_back({start, count});
      start += count;
    }
  }
  return mesh;
}

std::shared_ptr<Texture2D> MakeSolidTexture(const std::string& name, std::int32_t w, std::int32_t h, const Color& c) {
  // Clamps, then rounds to nearest by adding a half before the cast cuts the fraction: 0.5 becomes
  // 128, and 1.7 becomes 255.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = byte(c.r);
    px[i + 1] = byte(c.g);
    px[i + 2] = byte(c.b);
    px[i + 3] = byte(c.a);
  }
  auto t = std::make_shared<Texture2D>(w, h, std::move(px));
  t->name = name;
  return t;
}

}  // namespace

void RegisterRenderTemplateComponents(std::map<std::string, UITemplate::Builder>& m) {
  m["SkinnedMeshRenderer"] = [](GameObject* go, UITemplateFields& f) {
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    // Read before the mesh is made, because the number of bones decides how its vertices are
    // weighted.
    f.StringList("bones", smr->boneNames);
    std::string meshName;
    std::int32_t vertexCount = 0;
    std::int32_t subMeshCount = 1;
    f.String("mesh", meshName);
    // Both counts are read even when no mesh is named, since a key left unread would refuse the
    // template.
    f.Int("vertexCount", vertexCount);
    f.Int("subMeshCount", subMeshCount);
    if (!meshName.empty()) {
      if (vertexCount <= 0 || vertexCount > kMaxTemplateVertices) throw UITemplateError("mesh '" + meshName + "' needs 1..65536 vertices");
      if (subMeshCount < 1 || subMeshCount > 16) throw UITemplateError("mesh '" + meshName + "' needs 1..16 sub-meshes");
      auto& shared = ProcessGlobal<RenderTemplateShared>().meshes[meshName];
      if (!shared) shared = MakeGridMesh(meshName, vertexCount, subMeshCount, static_cast<std::int32_t>(smr->boneNames.size()));
      smr->sharedMesh = shared;
    }
    std::vector<std::shared_ptr<Material>> materials;
    f.ObjectList("materials", [&](UITemplateFields& e) {
      auto material = std::make_shared<Material>();
      std::string shader = material->shader();
      e.String("shader", shader);
      material->SetShader(shader);
      std::string texture;
      Vector2 size(64.0f, 64.0f);
      Color color = Color::white();
      e.String("texture", texture);
      e.Vec2("textureSize", size);
      e.Colour("color", color);
      if (!texture.empty()) {
        // The cast drops the fraction before the range check, so a side of 0.5 becomes 0 and is
        // refused.
        const auto w = static_cast<std::int32_t>(size.x);
        const auto h = static_cast<std::int32_t>(size.y);
        if (w <= 0 || h <= 0 || w > kMaxTemplateTextureSide || h > kMaxTemplateTextureSide) {
          throw UITemplateError("texture '" + texture + "' needs a size of 1..1024");
        }
        auto& shared = ProcessGlobal<RenderTemplateShared>().textures[texture];
        if (!shared) shared = MakeSolidTexture(texture, w, h, color);
        material->SetTexture(Material::kMainTex, texture);
        material->SetMainTexture(shared);
      }
      materials.push_back(std::move(material));
    });
    if (!materials.empty()) smr->SetSharedMaterials(std::move(materials));
  };
  m["Projector"] = [](GameObject* go, UITemplateFields& f) {
    auto* p = go->AddComponent<Projector>();
    f.Bool("orthographic", p->orthographic);
    f.Float("orthographicSize", p->orthographicSize);
    f.Float("farClipPlane", p->farClipPlane);
    std::string shader;
    f.String("shader", shader);
    // Without a shader name the projector keeps the material it was created with.
    if (!shader.empty()) p->material = std::make_shared<Material>(shader);
  };
}

}  // namespace engine
