/*
 * Tests three things: AvatarTool's names and its repair of avatar records, ActorAvatar's dressing
 * and merging, and the shipped content's part models. The ActorAvatar tests write small part
 * models into a temporary folder used as the content, build a role model in code, and read results
 * from vertex counts, uvs and atlas sizes. Where parts differ in vertex count, the sum tells which
 * of them were merged. The content test instead walks the shipped fashion table.
 */
#include "world/actor/avatar/actor_avatar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "assets/manager/local_asset_mgr.h"
#include "assets/path/asset_bundles_utility.h"
#include "config/framework/string_tool.h"
#include "config/tables/store_config.h"
#include "core/util/presentation_tools.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"
#include "tests/support/source_tree.h"

namespace fs = std::filesystem;

namespace {

using R = ePlayerRoleType;
using S = eStylishType;
using P = eAvatarPartType;

TEST(AvatarTool, NamesOfPartsAssetsAndIcons) {
  // Numbers are padded to three digits and longer ones are kept whole.
  EXPECT_EQ(AvatarTool::GetAvatarFullName(P::eAPT_Hair2, 7), "hair2-007");
  EXPECT_EQ(AvatarTool::GetAvatarFullName(P::eAPT_Body, 1234), "body-1234");
  EXPECT_EQ(AvatarTool::GetStylishSpriteName(R::ePST_RoleMale, S::eST_Hair, 12), "boy_hair-012");
  EXPECT_EQ(AvatarTool::GetStylishSpriteName(R::ePST_RoleFemale, S::eST_Hair, 12), "girl_hair-012");
  const struct {
    P part;
    R role;
    const char* bundle;
    const char* main;
  } cases[] = {
      {P::eAPT_Hair2, R::ePST_RoleFemale, "female_hair", "hair2"},
      {P::eAPT_Hair2, R::ePST_None, "", "hair2"},
      {P::eAPT_Accessory, R::ePST_RoleMale, "male_accessory", "accessory"},
      {P::eAPT_Socks, R::ePST_RoleMale, "male_socks", "socks"},
      {P::eAPT_None, R::ePST_RoleMale, "", ""},
      {static_cast<P>(13), R::ePST_RoleMale, "", ""},
  };
  // A part that is no known type gives empty names, and a role of none empties only the bundle
  // name.
  for (const auto& c : cases) {
    EXPECT_EQ(AvatarTool::GetAvatarAssetBundleName(c.part, c.role), c.bundle) << c.bundle;
    EXPECT_EQ(AvatarTool::GetAvatarMainName(c.part), c.main) << c.main;
  }
  // Female ids 14 and 30 are long while 15 is not, so long bodies do not form one range of ids.
  const struct {
    R role;
    std::uint32_t body;
    bool isLong;
  } bodies[] = {{R::ePST_RoleFemale, 14, true}, {R::ePST_RoleFemale, 15, false}, {R::ePST_RoleFemale, 30, true}, {R::ePST_RoleMale, 2, false}};
  for (const auto& b : bodies) EXPECT_EQ(AvatarTool::IsLongBody(b.role, b.body), b.isLong) << b.body;
}

pb::MsgPlayerAvatarInfo Record(std::uint32_t body, std::uint32_t leg, std::uint32_t shorts, std::uint32_t socks) {
  pb::MsgPlayerAvatarInfo info;
  info.set_body(body);
  info.set_leg(leg);
  info.set_shorts(shorts);
  info.set_socks(socks);
  return info;
}

// Each row applies one change to a record and compares the four dependent fields. The third row
// starts with body 1, legs 2 and shorts 6; putting on the long body 3 clears legs and shorts and
// adds the default socks, giving 3, 0, 0, 1. The rows also show the other defaults: body 1, legs 1
// and shorts 28.
TEST(AvatarTool, SetAvatarInfoRepairsTheRecord) {
  const struct {
    const char* what;
    R role;
    pb::MsgPlayerAvatarInfo before;
    S type;
    std::uint32_t id;
    std::array<std::uint32_t, 4> after;  // body, leg, shorts, socks
  } cases[] = {
      {"socks on a short body bring the default shorts", R::ePST_RoleFemale, Record(1, 0, 0, 0), S::eST_Socks, 5, {1, 0, 28, 5}},
      {"socks on a long body", R::ePST_RoleFemale, Record(3, 0, 6, 0), S::eST_Socks, 5, {3, 0, 0, 5}},
      {"a long body takes legs and shorts off", R::ePST_RoleFemale, Record(1, 2, 6, 0), S::eST_Body, 3, {3, 0, 0, 1}},
      {"a long body keeps worn socks", R::ePST_RoleFemale, Record(1, 0, 6, 4), S::eST_Body, 12, {12, 0, 0, 4}},
      {"a short body with nothing below brings the default legs", R::ePST_RoleFemale, Record(3, 0, 0, 1), S::eST_Body, 7, {7, 1, 0, 0}},
      {"legs after a long body bring the default body", R::ePST_RoleFemale, Record(3, 0, 0, 1), S::eST_Leg, 2, {1, 2, 0, 0}},
      {"shorts bring socks and the default body", R::ePST_RoleFemale, Record(4, 0, 0, 0), S::eST_Shorts, 9, {1, 0, 9, 1}},
      {"male shorts change nothing", R::ePST_RoleMale, Record(1, 2, 0, 0), S::eST_Shorts, 9, {1, 2, 0, 0}},
      {"male socks change nothing", R::ePST_RoleMale, Record(1, 2, 0, 0), S::eST_Socks, 9, {1, 2, 0, 0}},
      {"male legs", R::ePST_RoleMale, Record(3, 0, 0, 0), S::eST_Leg, 2, {3, 2, 0, 0}},
  };
  for (const auto& c : cases) {
    pb::MsgPlayerAvatarInfo info = c.before;
    AvatarTool::SetAvatarInfo(info, c.role, c.type, c.id);
    EXPECT_EQ((std::array<std::uint32_t, 4>{info.body(), info.leg(), info.shorts(), info.socks()}), c.after) << c.what;
  }
  pb::MsgPlayerAvatarInfo info;
  AvatarTool::SetAvatarInfo(info, R::ePST_RoleMale, S::eST_Hat, 23);
  // A type that names no fashion slot must leave the hat written just before as it was, and
  // reading one gives 0.
  AvatarTool::SetAvatarInfo(info, R::ePST_RoleMale, static_cast<S>(12), 5);
  EXPECT_EQ(info.hat(), 23u);
  EXPECT_EQ(AvatarTool::GetAvatarParam(info, S::eST_Hat), 23u);
  EXPECT_EQ(AvatarTool::GetAvatarParam(info, static_cast<S>(0)), 0u);
}

// Role models built here; part models written as content the asset manager reads.
class ActorAvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folder.
    root = fs::temp_directory_path() /
           ("avatar_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended early may have left files under the same name.
    fs::remove_all(root);
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(root.string());
  }
  void TearDown() override {
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(root);
  }

  // One part model: a renderer with `vertices` grid vertices bent by the named bones, with one
  // material per texture side given (0: a material without a main texture).
  void Part(const char* role, const std::string& full, std::int32_t vertices, std::vector<std::int32_t> textures,
            const std::string& bones = R"("Bip001", "Bip001 Head")", std::int32_t subMeshes = 1) {
    std::string materials;
    for (std::size_t i = 0; i < textures.size(); ++i) {
      if (!materials.empty()) materials += ", ";
      // The texture name carries the material's index, so two materials of one part name two
      // textures, such as body-001_0 and body-001_1.
      materials += textures[i] > 0 ? fmt::format(R"({{"shader": "Test/Avatar", "texture": "{}_{}", "textureSize": [{}, {}]}})",
                                                 full, i, textures[i], textures[i])
                                   : std::string(R"({"shader": "Test/Plain"})");
    }
    // For role male and part hair-001 this is model/role/male/male_hair-001.bundle/hair-001.tpl.
    const fs::path file = root / fmt::format("model/role/{0}/{0}_{1}.bundle/{1}.tpl", role, full);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << fmt::format(
        R"({{"name": "{0}", "children": [{{"name": "mesh", "components": [{{"type": "SkinnedMeshRenderer", "bones": [{1}],
            "mesh": "{0}", "vertexCount": {2}, "subMeshCount": {3}, "materials": [{4}]}}]}}]}})",
        full, bones, vertices, subMeshes, materials);
  }

  // A role model with every part child (shorts and socks included), a small skeleton and the
  // merged-mesh child.
  static engine::GameObject* Model() {
    engine::GameObject* model = engine::GameObject::Create("Role");
    engine::GameObject* hip = engine::GameObject::Create("Bip001", model);
    engine::GameObject::Create("Bip001 Head", hip);
    // All twelve parts are present for both roles, so a missing shorts or socks part is the
    // avatar's decision and not the model's.
    for (const char* name : {"hair", "hair2", "hat", "face", "body", "leg", "shoe", "bag", "watch", "accessory", "shorts", "socks"}) {
      engine::GameObject::Create(name, model);
    }
    engine::GameObject::Create(ActorAvatar::kCombineMeshName, model)->AddComponent<engine::SkinnedMeshRenderer>();
    return model;
  }

  // Gives -1 when there is no merged mesh at all, which keeps that case apart from a merged mesh
  // with 0 vertices.
  static std::int32_t MergedVertices(const ActorAvatar& avatar) {
    const auto* smr = avatar.GetCombineSkinnedMeshRenderer();
    return smr != nullptr && smr->sharedMesh ? static_cast<std::int32_t>(smr->sharedMesh->vertices.size()) : -1;
  }

  fs::path root;
};

TEST_F(ActorAvatarTest, AHatHidesTheSecondHairWhichIsThenNotMerged) {
  Part("male", "hair-001", 16, {32});
  Part("male", "hair2-001", 24, {32});
  Part("male", "hat-023", 40, {32});
  Part("male", "body-001", 64, {64});
  engine::GameObject* model = Model();
  ActorAvatar avatar(model, R::ePST_RoleMale);
  pb::MsgPlayerAvatarInfo info;
  info.set_hair(1);
  info.set_hat(23);
  info.set_body(1);
  avatar.Refresh(info);
  // Hair, hat and body make 120; the 24 vertices of hair2 are left out.
  EXPECT_EQ(MergedVertices(avatar), 16 + 40 + 64);
  EXPECT_FALSE(avatar.getAvatarPart(P::eAPT_Hair2)->IsVisible());
  // Though hidden, the part still holds its item, so taking the hat off needs no mesh swap.
  EXPECT_EQ(avatar.getAvatarPart(P::eAPT_Hair2)->GetParam1(), 1u);
  EXPECT_EQ(model->layer(), Layer::PlayerLayer);

  info.set_hat(0);
  avatar.Refresh(info);
  // Now the hat's 40 vertices give way to hair2's 24, which makes 104.
  EXPECT_EQ(MergedVertices(avatar), 16 + 24 + 64);
  EXPECT_FALSE(avatar.getAvatarPart(P::eAPT_Hat)->IsVisible());
  EXPECT_EQ(avatar.getAvatarPart(P::eAPT_Hat)->GetParam1(), 0u);
  // Every merged part is hidden; the merged child draws them.
  for (P part : {P::eAPT_Hair, P::eAPT_Hair2, P::eAPT_Body}) EXPECT_FALSE(avatar.getAvatarPart(part)->IsVisible());
  EXPECT_TRUE(model->transform()->Find(ActorAvatar::kCombineMeshName)->gameObject()->activeSelf());
}

// The shorts model exists for both roles, so the male result comes from the role and not from a
// failed load.
TEST_F(ActorAvatarTest, TheMaleRoleHasNoShortsOrSocksParts) {
  Part("male", "shorts-028", 16, {32});
  Part("female", "shorts-028", 16, {32});
  pb::MsgPlayerAvatarInfo info;
  info.set_shorts(28);
  info.set_socks(1);
  ActorAvatar male(Model(), R::ePST_RoleMale);
  male.Refresh(info);
  EXPECT_EQ(male.getAvatarPart(P::eAPT_Shorts), nullptr);
  EXPECT_EQ(male.GetStylishParam(S::eST_Shorts), 0u);
  EXPECT_EQ(male.GetStylishParam(S::eST_Socks), 0u);
  // An avatar with nothing to merge still gets a mesh, but an empty one.
  EXPECT_EQ(MergedVertices(male), 0);
  ActorAvatar female(Model(), R::ePST_RoleFemale);
  female.Refresh(info);
  EXPECT_EQ(female.GetStylishParam(S::eST_Shorts), 28u);
  // No socks model was written, so the 16 vertices are the shorts' alone.
  EXPECT_EQ(MergedVertices(female), 16);
}

TEST_F(ActorAvatarTest, PartsTakeTheModelsBonesByName) {
  // "Bip001" twice in the model is taken twice; a name the model lacks adds nothing.
  Part("male", "bag-001", 16, {32}, R"("Bip001 Head", "Tail", "Bip001")");
  engine::GameObject* model = Model();
  // The second object of the name must exist before the avatar is built, as bones are collected
  // only then.
  engine::GameObject::Create("Bip001", model);
  ActorAvatar avatar(model, R::ePST_RoleMale);
  pb::MsgPlayerAvatarInfo info;
  info.set_bag(1);
  avatar.Refresh(info);
  const std::vector<std::string> names = avatar.getAvatarPart(P::eAPT_Bag)->GetSkinnedMeshRenderer()->BoneNames();
  EXPECT_EQ(names, (std::vector<std::string>{"Bip001 Head", "Bip001", "Bip001"}));
  // One sub-mesh adds the part's bones once; with two there would be 6.
  EXPECT_EQ(avatar.GetCombineSkinnedMeshRenderer()->bones.size(), 3u);
}

TEST_F(ActorAvatarTest, AMissingPartModelKeepsThePartsMeshAndItem) {
  Part("male", "shoe-001", 16, {32});
  ActorAvatar avatar(Model(), R::ePST_RoleMale);
  pb::MsgPlayerAvatarInfo info;
  info.set_shoe(1);
  avatar.Refresh(info);
  info.set_shoe(99);  // no such model
  avatar.Refresh(info);
  // The failed load leaves item 1 on the part, and its 16 vertices are merged again, while the
  // record reports the 99 that was asked for.
  EXPECT_EQ(avatar.getAvatarPart(P::eAPT_Shoe)->GetParam1(), 1u);
  EXPECT_EQ(MergedVertices(avatar), 16);
  EXPECT_EQ(avatar.GetAvatarInfo().shoe(), 99u);
}

TEST_F(ActorAvatarTest, UvsAreRemappedIntoTheAtlasExceptForAPartWithoutTexture) {
  Part("male", "hair-001", 16, {64});
  Part("male", "face-001", 16, {0});       // its material has no main texture
  Part("male", "body-001", 16, {32, 32}, R"("Bip001")", 2);  // two sub-meshes, two textures
  ActorAvatar avatar(Model(), R::ePST_RoleMale);
  pb::MsgPlayerAvatarInfo info;
  info.set_hair(1);
  info.set_face(1);
  info.set_body(1);
  avatar.Refresh(info);
  const engine::SkinnedMeshRenderer* merged = avatar.GetCombineSkinnedMeshRenderer();
  ASSERT_NE(merged->sharedMesh, nullptr);
  // Parts in fashion order: hair (16), face (16), body twice (2 x 16).
  const std::vector<engine::Vector2>& uv = merged->sharedMesh->uv;
  // The body's 16 vertices count twice, because each sub-mesh brings the part's whole vertex list:
  // 16 + 16 + 32 = 64.
  ASSERT_EQ(uv.size(), 64u);
  ASSERT_EQ(merged->sharedMesh->vertices.size(), 64u);
  // The atlas is 64 x 128 rounded to a square of 128: hair (64) top left, the bodies beside it.
  const auto atlas = std::dynamic_pointer_cast<engine::Texture2D>(merged->sharedMaterials().front()->mainTexture());
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->width, 128);
  const auto in = [](engine::Vector2 p, float x0, float y0, float x1, float y1) {
    return p.x >= x0 - 1e-5f && p.x <= x1 + 1e-5f && p.y >= y0 - 1e-5f && p.y <= y1 + 1e-5f;
  };
  // The hair takes 64 of 128 on each side, so its rectangle is half the atlas wide and high,
  // starting at (0, 0.5).
  EXPECT_EQ(uv[0], engine::Vector2(0, 0.5f));   // hair's (0, 0) at its rectangle's bottom left
  EXPECT_EQ(uv[15], engine::Vector2(0.5f, 1));  // and (1, 1) at its top right
  EXPECT_EQ(uv[16 + 15], engine::Vector2(1, 1));  // the face keeps its own uvs
  // Sixteen vertices lie in two rows of eight, so index 8 starts the upper row.
  EXPECT_EQ(uv[16 + 8], engine::Vector2(0, 1));
  // A body texture takes 32 of 128, a quarter of each side: the first sub-mesh lands at x 0.5 to
  // 0.75, the second at 0.75 to 1, both in the top quarter.
  for (std::size_t i = 32; i < 48; ++i) EXPECT_TRUE(in(uv[i], 0.5f, 0.75f, 0.75f, 1)) << i;
  for (std::size_t i = 48; i < 64; ++i) EXPECT_TRUE(in(uv[i], 0.75f, 0.75f, 1, 1)) << i;
  // The shader is that of the first textured part, here the hair.
  EXPECT_EQ(merged->sharedMaterials().front()->shader(), "Test/Avatar");
}

// The atlas is packed again once the textures differ from the last merge's: another part's
// texture, or one that can no longer be read.
TEST_F(ActorAvatarTest, TheAtlasFollowsChangedAndUnreadableTextures) {
  Part("male", "hair-001", 16, {64});
  Part("male", "hair-002", 16, {128});
  Part("male", "body-001", 16, {32});
  ActorAvatar avatar(Model(), R::ePST_RoleMale);
  pb::MsgPlayerAvatarInfo info;
  info.set_hair(1);
  info.set_body(1);
  avatar.Refresh(info);
  const auto atlasOf = [&avatar] {
    return std::dynamic_pointer_cast<engine::Texture2D>(
        avatar.GetCombineSkinnedMeshRenderer()->sharedMaterials().front()->mainTexture());
  };
  ASSERT_NE(atlasOf(), nullptr);
  // A 64 texture and a 32 one do not fit a square of 64, so the side becomes 128.
  EXPECT_EQ(atlasOf()->width, 128);
  // Combine skips hidden parts, so Reset has to show them again first. The textures are the same,
  // and so is the atlas size.
  avatar.Reset();
  avatar.Combine();
  EXPECT_EQ(atlasOf()->width, 128);

  info.set_hair(2);
  avatar.Refresh(info);
  // With a hair texture of 128 beside the 32 the square grows to 256.
  EXPECT_EQ(atlasOf()->width, 256);

  const auto hair = std::dynamic_pointer_cast<engine::Texture2D>(
      avatar.getAvatarPart(P::eAPT_Hair)->GetSkinnedMeshRenderer()->sharedMaterial()->mainTexture());
  ASSERT_NE(hair, nullptr);
  // Only the flag changes; the texture pointer is the same, so the atlas is packed again because
  // readability is compared too.
  hair->isReadable = false;
  avatar.Reset();
  avatar.Combine();
  EXPECT_EQ(atlasOf()->width, 32);
  // The unreadable hair has no place in the atlas: its uvs stay its own.
  const std::vector<engine::Vector2>& uv = avatar.GetCombineSkinnedMeshRenderer()->sharedMesh->uv;
  ASSERT_EQ(uv.size(), 32u);
  EXPECT_EQ(uv[15], engine::Vector2(1, 1));
}

}  // namespace

namespace {

// Every fashion part the game offers or dresses a role in has its part model in the shipped
// content, so a worn or bought part never leaves the role without it.
TEST(AvatarContent, EveryFashionRowHasItsPartModel) {
  const fs::path content = testsupport::SourceDir() / "content";
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(content.string());
  std::ifstream table(content / "tables" / "Stylish.txt");
  ASSERT_TRUE(table.good());
  std::string line;
  std::getline(table, line);  // the captions
  std::getline(table, line);  // the column names
  std::vector<std::string> missing;
  int rows = 0;
  while (std::getline(table, line)) {
    // Cell 0 only labels a missing row, 1 is the fashion type, 2 the role and 3 the item number.
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    if (cells.size() < 4) continue;
    ++rows;
    const auto type = StringTool::ParseValue<eStylishType>(std::string_view(cells[1]));
    const auto sex = StringTool::ParseValue<ePlayerRoleType>(std::string_view(cells[2]));
    ASSERT_TRUE(type && sex) << line;
    const auto param = static_cast<std::uint32_t>(std::stoul(cells[3]));
    const std::int32_t role = *sex == R::ePST_RoleMale ? LocalAssetMgr::kRoleMale : LocalAssetMgr::kRoleFemale;
    // One fashion type may cover several parts, and each but the second hair needs a model of its
    // own.
    for (const P part : AvatarTool::GetStylishAvatarType(*type)) {
      // The second hair part exists only for the hairs that have one.
      if (part == P::eAPT_Hair2) continue;
      // Misses are gathered instead of failing at once, so one run names them all.
      if (!LocalAssetMgr::Instance().LoadAvatarPart(static_cast<std::int32_t>(part), param, role)) {
        missing.push_back(cells[0] + " " + AvatarTool::GetAvatarFullName(part, param) + (role == LocalAssetMgr::kRoleMale ? " male" : " female"));
      }
    }
  }
  AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
  // Without this a table that yields no rows would pass, since nothing would be missing.
  EXPECT_GT(rows, 20);
  EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, "; "));
}

}  // namespace
