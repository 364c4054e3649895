/*
 * Runs the real head panel against a fake team and VIP source and a hand-written level table, then
 * reads its controls by path. Profile data goes the long way, as a message to the player manager,
 * whose change event updates the panel. Fight power and VIP type are set on the fake first and
 * announced by invoking the port's event. SetUp therefore starts both the manager and the panel,
 * and Init of the panel must run before any event can reach it.
 */
#include "world/player/player_head_ui.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "proto/player.pb.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/player/player_mgr.h"

namespace {

// One object stands behind both ports, so a test changes pet, power and VIP type in one place.
class FakeTeam : public IMainUITeamPort, public IMainUIVipPort {
 public:
  bool hasPet = false;
  std::uint32_t power = 0;
  std::uint32_t vip = 0;
  bool HasTeamPet() override { return hasPet; }
  std::uint32_t GetFightPower() override { return power; }
  std::uint32_t GetCurVipType() override { return vip; }
};

class PlayerHeadUITest : public MainUITest {
 protected:
  void SetUp() override {
    Register("PlayerInfoUI");
    standIns.emplace_back("PlayerHeadUI", [] { return std::unique_ptr<BaseUI>(new PlayerHeadUI()); });
    MainUITest::SetUp();
    MainUIPorts::Instance().team = team;
    MainUIPorts::Instance().vip = team;
    PlayerMgr::Instance().Init();
    head = PlayerHeadUI::Instance();
    ASSERT_NE(head, nullptr);
    head->CheckLoadResource();
    head->Init();
  }
  void TearDown() override {
    head->Release();
    PlayerMgr::Instance().Release();
    MainUITest::TearDown();
  }
  // Rows of level and experience; the other columns read 0.
  static void Levels(const std::string& rows) {
    std::string text =
        "n\nLv\tExp\tMaxPower\tAddPower\tPowerRestoreInterval\tPowerTopLimit\tMaxFatigue\tAddFatigue\t"
        "FatigueRestoreInterval\tSpriteMaxLv\n";
    // Every line end becomes eight zero cells and a line end, filling the ten columns: a row of
    // level 2 and experience 400 gets zeros for the rest. The last row therefore needs its line
    // end too.
    for (const char ch : rows) text += ch == '\n' ? std::string("\t0\t0\t0\t0\t0\t0\t0\t0\n") : std::string(1, ch);
    ConfigUtility::FilleConfig<std::uint32_t, CharacterConfig>(text, CharacterConfigMgr::Instance().config, "Character");
  }
  // Goes through the message and not a setter, so the manager's own change event is tested along
  // with the panel.
  static void Base(std::uint32_t level, std::uint64_t exp) {
    pb::PlayerBaseInfoSync base;
    base.set_level(level);
    base.set_exp(exp);
    Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
  }
  template <class T>
  T* Control(const char* path) const {
    // A path without an object gives null, which Label() does not expect; pass it only paths the
    // template has.
    engine::Transform* t = head->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  std::string Label(const char* path) const { return Control<engine::UILabel>(path)->text(); }

  PlayerHeadUI* head = nullptr;
  std::shared_ptr<FakeTeam> team = std::make_shared<FakeTeam>();
};

// The level 1 cases are measured against the 400 of level 2, so 100 gives a quarter. The MAX cases
// are a level with nothing above it, a gap where level 3 should be, and a next row that asks for
// 0.
TEST_F(PlayerHeadUITest, TheBarShowsTheShareOfTheNextLevelAndMaxWhereThereIsNone) {
  struct Case {
    const char* rows;
    std::uint32_t level;
    std::uint64_t exp;
    float bar;
    const char* text;
  };
  for (const Case c : {Case{"1\t100\n2\t400\n3\t900\n", 1, 0, 0.0f, "0/400"},
                       Case{"1\t100\n2\t400\n3\t900\n", 1, 100, 0.25f, "100/400"},
                       Case{"1\t100\n2\t400\n3\t900\n", 3, 77, 1.0f, "MAX"},
                       Case{"1\t100\n2\t400\n4\t900\n", 2, 10, 1.0f, "MAX"},
                       Case{"1\t100\n2\t0\n3\t900\n", 1, 10, 1.0f, "MAX"}}) {
    SCOPED_TRACE(testing::Message() << c.rows << "level " << c.level);
    // Without this a row of an earlier case could fill the gap: level 3 with 900 would turn the
    // fourth case into "10/900".
    CharacterConfigMgr::Instance().Clear();
    Levels(c.rows);
    Base(c.level, c.exp);
    EXPECT_FLOAT_EQ(Control<engine::UIProgressBar>("Container/ExpProgressBar")->value(), c.bar);
    EXPECT_EQ(Label("Container/ExpProgressBar/ExpNumLabel"), c.text);
    EXPECT_EQ(Label("Container/LvLabel"), std::to_string(c.level));
  }
}

// The cases build on each other. 12 leaves the second sprite 16 wide and 9 keeps that; 71 puts the
// narrow 1 there, so 0 finds it 10 wide.
TEST_F(PlayerHeadUITest, VipDigitsFillOneOrTwoSpritesSizedToTheirPictures) {
  struct Case {
    std::uint32_t vip;
    const char* first;
    const char* second;
    std::int32_t firstWidth;  // the narrow one is 10 pixels, the others 16
    std::int32_t secondWidth;
  };
  // The second sprite keeps the size it had while it shows nothing.
  for (const Case c : {Case{12, "HDT_1", "HDT_2", 10, 16}, Case{9, "HDT_9", "", 16, 16}, Case{71, "HDT_7", "HDT_1", 16, 10},
                       Case{0, "HDT_0", "", 16, 10}}) {
    team->vip = c.vip;
    MainUIPorts::Instance().OnVipChangeAction.Invoke();
    const auto* first = Control<engine::UISprite>("Container/VipSprite/Sprite1");
    const auto* second = Control<engine::UISprite>("Container/VipSprite/Sprite2");
    EXPECT_EQ(first->spriteName, c.first) << c.vip;
    EXPECT_EQ(second->spriteName, c.second) << c.vip;
    EXPECT_TRUE(first->isValid()) << c.vip;
    EXPECT_EQ(first->width(), c.firstWidth) << c.vip;
    EXPECT_EQ(second->width(), c.secondWidth) << c.vip;
  }
}

TEST_F(PlayerHeadUITest, FightPowerFollowsTheTeamFromZero) {
  // No team event has been raised yet, so this is the text set when the controls were bound.
  EXPECT_EQ(Label("Container/RoleFightPowerLabel"), "0");
  team->power = 1234;
  MainUIPorts::Instance().OnTeamPetInfoSyncAction.Invoke();
  EXPECT_EQ(Label("Container/RoleFightPowerLabel"), "1234");
}

TEST_F(PlayerHeadUITest, TheHeadOpensThePlayerScreenOnlyWithATeamPet) {
  // Gives the tip's message id a known text, so the test can tell this tip from another.
  Messages("StartGameNoGetFirstPet\tFind your first pet before anything else\n");
  head->SetVisible(true, false);
  clock.StepFrames(3);
  BaseUI* info = StandIn("PlayerInfoUI");
  SystemTipsUI* tips = SystemTipsUI::Instance();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PlayerHeadUI/Container/HeadButton"));
  clock.StepFrames(60);
  EXPECT_FALSE(info->IsVisible());
  ASSERT_TRUE(tips->IsVisible());
  EXPECT_EQ(tips->GetTalkWidget()->infoLabel()->text(), "Find your first pet before anything else");
  // Hidden again, so that the last check proves the second tap raised no new tip.
  tips->SetVisible(false, false);
  clock.StepFrames(3);
  // Only the fake changes and no event is raised: the panel has to ask again when tapped.
  team->hasPet = true;
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/PlayerHeadUI/Container/HeadButton"));
  clock.StepFrames(3);
  EXPECT_TRUE(info->IsVisible());
  EXPECT_FALSE(tips->IsVisible());
}

}  // namespace
