// Merging a dressed avatar: twelve part meshes of 3000 vertices, each with a 128 x 128 texture,
// packed into the atlas with their uvs remapped, beside a bare copy of the same vertex and uv
// arrays into one buffer. Aim: at most 5x the bare copy.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "assets/path/asset_bundles_utility.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "world/actor/avatar/actor_avatar.h"

namespace fs = std::filesystem;

namespace {

// Times the merging of an avatar's parts against a plain copy of the same meshes. Both benchmarks
// build their own dressed avatar before the timed loop: its constructor writes one template file
// per part to a temporary folder, points the bundle manager there, builds the skeleton and puts on
// the parts. The first then resets and combines the avatar over and over, while the second takes
// the meshes the parts were given and copies their arrays.
constexpr int kVertices = 3000;
const char* const kParts[] = {"hair", "hair2", "hat", "face", "body", "leg", "shoe", "bag", "watch", "accessory", "shorts", "socks"};

// The folder is named by process id alone, so two of these alive in one process would share it,
// and the first destroyed would delete the other's files.
struct DressedAvatar {
  fs::path root;
  std::unique_ptr<ActorAvatar> avatar;

  DressedAvatar() {
    root = fs::temp_directory_path() / ("avatar_bench_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* part : kParts) {
      const std::string full = fmt::format("{}-001", part);
      // For the hat this gives model/role/female/female_hat-001.bundle/hat-001.tpl, with a child
      // named "hat" that carries the mesh "hat-001".
      const fs::path file = root / fmt::format("model/role/female/female_{0}.bundle/{0}.tpl", full);
      fs::create_directories(file.parent_path());
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before anything loads it.
      std::ofstream(file) << fmt::format(
          R"({{"name": "{0}", "children": [{{"name": "{1}", "components": [{{"type": "SkinnedMeshRenderer",
              "bones": ["Bip001", "Bip001 Head"], "mesh": "{0}", "vertexCount": {2},
              "materials": [{{"shader": "Bench/Avatar", "texture": "{0}", "textureSize": [128, 128]}}]}}]}}]}})",
          full, part, kVertices);
    }
    // Must come before Refresh, so that the parts are looked up among the files just written.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(root.string());
    engine::GameObject* model = engine::GameObject::Create("Role");
    engine::GameObject* hip = engine::GameObject::Create("Bip001", model);
    engine::GameObject::Create("Bip001 Head", hip);
    for (const char* part : kParts) engine::GameObject::Create(part, model);
    engine::GameObject::Create(ActorAvatar::kCombineMeshName, model)->AddComponent<engine::SkinnedMeshRenderer>();
    avatar = std::make_unique<ActorAvatar>(model, ePlayerRoleType::ePST_RoleFemale);
    pb::MsgPlayerAvatarInfo info;
    // Eleven setters for twelve parts: hair2 has none of its own. The list deduces one type, so a
    // setter with another signature would not compile here.
    for (auto set : {&pb::MsgPlayerAvatarInfo::set_hair, &pb::MsgPlayerAvatarInfo::set_hat, &pb::MsgPlayerAvatarInfo::set_face,
                     &pb::MsgPlayerAvatarInfo::set_body, &pb::MsgPlayerAvatarInfo::set_leg, &pb::MsgPlayerAvatarInfo::set_shoe,
                     &pb::MsgPlayerAvatarInfo::set_bag, &pb::MsgPlayerAvatarInfo::set_watch,
                     &pb::MsgPlayerAvatarInfo::set_accessory, &pb::MsgPlayerAvatarInfo::set_shorts,
                     &pb::MsgPlayerAvatarInfo::set_socks}) {
      (info.*set)(1u);
    }
    avatar->Refresh(info);
  }
  ~DressedAvatar() {
    // The bundle folder is a global setting; it is cleared before the files it names are deleted.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(root);
  }
};

void BM_CombineAvatar(benchmark::State& state) {
  DressedAvatar dressed;
  ActorAvatar& avatar = *dressed.avatar;
  for (auto _ : state) {
    avatar.Reset();  // every part visible again, the second hair included: twelve to merge
    avatar.Combine();
    benchmark::DoNotOptimize(avatar.GetCombineSkinnedMeshRenderer()->sharedMesh->uv.data());
  }
  // Twelve parts of 3000 vertices make 36,000; a lower figure shows that a part was left out of
  // the merge.
  state.counters["vertices"] = static_cast<double>(avatar.GetCombineSkinnedMeshRenderer()->sharedMesh->vertices.size());
}
BENCHMARK(BM_CombineAvatar)->Unit(benchmark::kMicrosecond);

void BM_BareCopy(benchmark::State& state) {
  DressedAvatar dressed;
  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (const char* part : kParts) {
    // The shared pointers keep the source meshes alive, and the lookups by name stay out of the
    // timing.
    meshes.push_back(dressed.avatar->GetGameObject()->transform()->Find(part)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh);
  }
  for (auto _ : state) {
    // Made anew in each iteration, so the copy pays for its buffers too: one allocation for each
    // array, as the reserve covers all 36,000 entries.
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    vertices.reserve(meshes.size() * kVertices);
    uv.reserve(meshes.size() * kVertices);
    for (const auto& m : meshes) {
      vertices.insert(vertices.end(), m->vertices.begin(), m->vertices.end());
      uv.insert(uv.end(), m->uv.begin(), m->uv.end());
    }
    benchmark::DoNotOptimize(vertices.data());
    benchmark::DoNotOptimize(uv.data());
  }
}
BENCHMARK(BM_BareCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
