/*
 * Runs the avatar component on a fresh node with small clothing tables and a scripted random
 * source. The tests compare the resulting avatar message, and the ranges that were asked for, with
 * the rows added in SetUp. The script is used up only by real draws, so slots with one item or
 * none take nothing from it.
 */
#include "world/objects/player_avatar.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "world/actor/avatar/actor_avatar.h"

namespace {

// Answers the scripted offsets from each range's lower end, recording the ranges asked for.
class ScriptedRandom final : public IRandomSource {
 public:
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    asked.emplace_back(min, max);
    std::int32_t offset = 0;
    if (!script.empty()) {
      offset = script.front();
      script.pop_front();
    }
    // Clamps to the last allowed value, so a large offset means the highest item: 9 on the range
    // (1, 6) gives min(10, 5) = 5. An empty script gives the lower end.
    return std::min(min + offset, max - 1);
  }
  double NextDouble() override { return 0.0; }

  std::deque<std::int32_t> script;
  std::vector<std::pair<std::int32_t, std::int32_t>> asked;
};

void AddStylish(std::uint32_t id, eStylishType slot, ePlayerRoleType role) {
  auto row = std::make_shared<StylishConfig>();
  row->ID = id;
  row->StylishType = slot;
  row->SexType = role;
  row->Param = id;
  StylishConfigMgr::Instance().config.Add(id, row);
}

class PlayerAvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three hats and two bodies for the hero; one hat for the heroine; no other clothes.
    AddStylish(1, eStylishType::eST_Hat, ePlayerRoleType::ePST_RoleMale);
    AddStylish(2, eStylishType::eST_Hat, ePlayerRoleType::ePST_RoleMale);
    AddStylish(3, eStylishType::eST_Hat, ePlayerRoleType::ePST_RoleMale);
    AddStylish(4, eStylishType::eST_Body, ePlayerRoleType::ePST_RoleMale);
    AddStylish(5, eStylishType::eST_Body, ePlayerRoleType::ePST_RoleMale);
    AddStylish(6, eStylishType::eST_Hat, ePlayerRoleType::ePST_RoleFemale);
    // One hair store row makes that table non-empty, which keeps Refresh from loading the real
    // tables over these rows.
    auto hair = std::make_shared<NpcHairStoreConfig>();
    hair->ID = 1;
    NpcHairStoreConfigMgr::Instance().config.Add(1, hair);
  }
  PlayerAvatar* Dress(ePlayerRoleType role) {
    auto* avatar = engine::GameObject::Create("model")->AddComponent<PlayerAvatar>();
    avatar->playerRoleType = role;
    avatar->randomSource = &random;
    // The role and random source must be set before this step, because Start runs in it and draws
    // the outfit at once.
    clock.Step();
    return avatar;
  }

  ScriptedRandom random;
  engine::ManualClock clock{0.1f};
};

TEST_F(PlayerAvatarTest, ItemsAreDrawnOverEachSlotsCountAndHalfTheOutfitsGoWithoutAHat) {
  // The highest item of each slot, then the hat kept.
  random.script = {9, 9, 9, 9, 9, 9, 9, 9, 1};
  // Four draws take place: hair, hat, body and the hat choice. The last also reads a 9, clamped to
  // 1 on the range (0, 2), which keeps the hat.
  PlayerAvatar* avatar = Dress(ePlayerRoleType::ePST_RoleMale);
  ASSERT_TRUE(avatar->IsRefreshed());
  const pb::MsgPlayerAvatarInfo& info = avatar->GetActorAvatar()->GetAvatarInfo();
  EXPECT_EQ(info.hair(), 5u);
  EXPECT_EQ(info.hat(), 3u);
  EXPECT_EQ(info.body(), 2u);
  EXPECT_EQ(info.face(), 1u);  // no rows: item 1
  EXPECT_EQ(info.accessory(), 0u);
  EXPECT_EQ(random.asked.front(), std::make_pair(1, 6));
  EXPECT_EQ(random.asked.back(), std::make_pair(0, 2));

  random.script = {0, 0, 0};
  random.asked.clear();
  // With the value pushed next this makes nine zeros, so each draw gives its lower end and the hat
  // choice comes out 0.
  random.script.resize(8, 0);
  random.script.push_back(0);  // no hat
  avatar->Refresh();
  EXPECT_EQ(avatar->GetActorAvatar()->GetAvatarInfo().hat(), 0u);
}

TEST_F(PlayerAvatarTest, TheHeroineHasSevenHairStylesAndASlotOfOneItemNeedsNoDraw) {
  // The 9 goes to hair, clamped to 7 on the range (1, 8), and the 1 goes straight to the hat
  // choice, as the single hat needs no draw.
  random.script = {9, 1};
  PlayerAvatar* avatar = Dress(ePlayerRoleType::ePST_RoleFemale);
  const pb::MsgPlayerAvatarInfo& info = avatar->GetActorAvatar()->GetAvatarInfo();
  EXPECT_EQ(info.hair(), 7u);
  EXPECT_EQ(info.hat(), 1u);
  // No socks rows were added, so the slot falls back to item 1.
  EXPECT_EQ(info.socks(), 1u);
  EXPECT_EQ(random.asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 8}, {0, 2}}));
}

}  // namespace
