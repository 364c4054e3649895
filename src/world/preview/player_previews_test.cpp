/*
 * Checks the player previews through ModelPreviewMgr, from the request to the objects and avatar
 * that come out, and the AvatarTool lookups on their own. The preview tests share a fixture that
 * points asset loading at the source tree's content folder and prepares a look with one hair
 * value. The AvatarTool tests are plain tables and need no fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/path/asset_bundles_utility.h"
#include "engine/core/transform.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/preview/model_preview_mgr.h"
#include "world/preview/player_and_pet_model_preview.h"
#include "world/preview/player_model_preview.h"
#include "tests/support/source_tree.h"

namespace {

class PlayerPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    ModelPreviewMgr::Instance().Init();
    look.set_hair(3);
  }
  // The folder is a static setting, so it is reset to keep it from reaching later tests.
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  pb::MsgPlayerAvatarInfo look;
};

TEST_F(PlayerPreviewTest, ThePlayerFacesTheCameraInTheRequestedLook) {
  // The 2 is param1, the role type, which must come back as ePST_RoleFemale below.
  CreateModelPreviewInfo request(ePMT_Player, 2);
  request.avatarInfo = look;
  auto* preview = dynamic_cast<PlayerModelPreview*>(ModelPreviewMgr::Instance().CreateModelPreview(&request, 1.0f));
  ASSERT_NE(preview, nullptr);
  engine::GameObject* model = preview->GetModelGameObject();
  EXPECT_EQ(model->name(), "PlayerGameObject");
  // The root holds only the role, so child 0 is the object whose turn and height are checked.
  ASSERT_EQ(model->transform()->childCount(), 1);
  const engine::Transform* role = model->transform()->GetChild(0);
  EXPECT_NEAR(role->localEulerAngles().y, 180, 1e-3);
  EXPECT_FLOAT_EQ(role->localPosition().y, -0.13f);
  ASSERT_NE(preview->GetActorAvatar(), nullptr);
  EXPECT_EQ(preview->GetActorAvatar()->GetRoleType(), ePlayerRoleType::ePST_RoleFemale);
  EXPECT_EQ(preview->GetActorAvatar()->GetAvatarInfo().hair(), 3u);
}

TEST_F(PlayerPreviewTest, APetWithoutARowLeavesThePlayerAlone) {
  // Here param1 is the pet id 999999, which has no row, and the role type is the last argument, 1
  // for ePST_RoleMale.
  CreateModelPreviewInfo request(ePMT_PlayerAndPet, 999999, 1, 0, 1);
  request.avatarInfo = look;
  auto* preview = dynamic_cast<PlayerAndPetModelPreview*>(ModelPreviewMgr::Instance().CreateModelPreview(&request, 1.0f));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->GetModelGameObject()->name(), "PlayerAndPetGameObject");
  // One child means the player was built and the pet was skipped; with a pet there would be two.
  EXPECT_EQ(preview->GetModelGameObject()->transform()->childCount(), 1);
  EXPECT_EQ(preview->GetActorAvatar()->GetRoleType(), ePlayerRoleType::ePST_RoleMale);
}

TEST(AvatarTool, AFashionTypeIsDrawnWithItsBodyParts) {
  // Type 1 covers two body parts, the other known types here one; 0, 12 and -1 must give an empty
  // list.
  const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
      {1, {1, 2}}, {2, {3}}, {4, {5}}, {11, {12}}, {0, {}}, {12, {}}, {-1, {}},
  };
  for (const auto& [type, parts] : cases) {
    std::vector<std::int32_t> got;
    for (eAvatarPartType p : AvatarTool::GetStylishAvatarType(static_cast<eStylishType>(type))) got.push_back(static_cast<std::int32_t>(p));
    EXPECT_EQ(got, parts) << type;
  }
}

TEST(AvatarTool, AFashionIconIsNamedByRoleFirstPartAndThreeDigitNumber) {
  using S = eStylishType;
  const struct {
    ePlayerRoleType role;
    S type;
    std::uint32_t param;
    // The number is padded to at least three digits and never cut: 3 becomes 003, while 1234 stays
    // 1234.
    const char* name;
  } cases[] = {
      {ePlayerRoleType::ePST_RoleMale, S::eST_Hair, 12, "boy_hair-012"},
      {ePlayerRoleType::ePST_RoleFemale, S::eST_Hair, 12, "girl_hair-012"},
      {ePlayerRoleType::ePST_RoleMale, S::eST_Socks, 1234, "boy_socks-1234"},
      {ePlayerRoleType::ePST_RoleFemale, S::eST_Hat, 3, "girl_hat-003"},
  };
  for (const auto& c : cases) EXPECT_EQ(AvatarTool::GetStylishSpriteName(c.role, c.type, c.param), c.name) << c.name;
}

}  // namespace
