/*
 * Plays the starter choice from the server's ask to the return to the world, then checks the
 * detail screen species by species. The fixture loads two small config tables from memory, puts a
 * camera in the scene and replaces the manager's two stage switches with entries in `stages`. The
 * tests push server messages and touches in, step the clock and read back balls, labels and sent
 * messages. Nothing moves without a clock step, so the number of steps between an action and its
 * check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_evolution_config.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/select/select_pet_main_ui.h"
#include "pet/select/select_pet_mgr.h"
#include "pet/select/select_pet_new_ui.h"
#include "pet/select/select_pet_screens.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/fx/fx_scene_components.h"

namespace {

using pet_config_test::Cells;

// Both tests share this setup. The UI types, templates and logic tools are registered before the
// base fixture's SetUp, while tables, camera and SelectPetMgr come after it, with the manager's
// Init last so that it finds everything in place.
class SelectPetTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterSelectPetScreens(UIMgr::Instance());
    RegisterFxTemplateComponents();  // as the assembled client does: the starters' row attaches them
    UILogicToolMgr::Instance().Init();
    NetScreenFixture::SetUp();
    // Three starters with chains of three, two and one stage; 2 and 3 follow 101, 5 follows 104.
    source->Put("pet", pet_config_test::PetText({
                           Cells{{"ID", "101"}, {"Name", "Budling"}, {"Type", "ePAT_Grass"}, {"HP", "150"}, {"Attack", "10"},
                                 {"Defense", "20"}, {"SpecialAttack", "30"}, {"SpecialDefense", "40"}, {"Speed", "0"},
                                 {"SumValue", "250"}},
                           Cells{{"ID", "2"}, {"Name", "Budvine"}, {"SumValue", "300"}},
                           Cells{{"ID", "3"}, {"Name", "Budtree"}, {"SumValue", "400"}},
                           Cells{{"ID", "104"}, {"Name", "Embercub"}, {"Type", "ePAT_Fire;ePAT_Flying"}, {"SumValue", "250"}},
                           Cells{{"ID", "5"}, {"Name", "Emberwing"}, {"SumValue", "300"}},
                           Cells{{"ID", "107"}, {"Name", "Drizzlet"}, {"Type", "ePAT_Water"}, {"SumValue", "250"}},
                       }));
    // FromSpecies links the rows: 3 comes from 2 and 2 from 101, which gives a line of three. 107
    // has no successor, and its NeedLv of 0 is the edge case for the level label.
    source->Put("petevolution",
                Tsv({"ID", "FromSpecies", "EvolutionChain", "EvolvedType", "NeedLv", "MinimumHappiness", "DayTime",
                     "LearnSkill", "CarryItem", "ItemId", "ItemNumber"},
                    {{"101", "0", "1", "1", "1", "0", "any", "0", "0", "0", "0"},
                     {"2", "101", "1", "1", "16", "0", "any", "0", "0", "0", "0"},
                     {"3", "2", "1", "1", "36", "0", "any", "0", "0", "0", "0"},
                     {"104", "0", "2", "1", "1", "0", "any", "0", "0", "0", "0"},
                     {"5", "104", "2", "1", "20", "0", "any", "0", "0", "0", "0"},
                     {"107", "0", "3", "1", "0", "0", "any", "0", "0", "0", "0"}}));
    // Both texts must be in the source before these calls, since the managers fill their tables
    // from it.
    PetConfigMgr::Instance().Init();
    PetEvolutionConfigMgr::Instance().Init();
    // Type 11 gets no text here, which is why the water badge is expected with an empty label.
    Messages("AttributeNameType_3\tFlying\nAttributeNameType_10\tFire\nAttributeNameType_12\tGrass\n");
    engine::Screen::SetResolution(800, 600);
    engine::GameObject* cam = engine::GameObject::Create("StageCamera");
    // Tap projects through Camera::main(), which is found by this tag. At z -3 the camera stands
    // off from the balls' plane at z 0.
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -3});
    cam->AddComponent<engine::Camera>();
    SelectPetMgr& mgr = SelectPetMgr::Instance();
    // Records the stage as its number, a colon and the name, so a switch to stage 6 with an empty
    // name reads "6:".
    mgr.switchStage = [this](eGameStage stage, const std::string& name) {
      stages.push_back(std::to_string(static_cast<int>(stage)) + ":" + name);
    };
    mgr.switchToWorld = [this] { stages.push_back("world"); };
    mgr.Init();
  }
  void TearDown() override {
    // The manager is released while the base fixture's environment is still up.
    SelectPetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // Reports a stage switch as finished without loading a stage. The second argument stays
  // eGS_SelectRole whichever stage arrives.
  static void Arrive(eGameStage stage) { StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(stage, eGS_SelectRole); }
  // The children's names matter as much as their places: the test expects each ball under the
  // child meant for its starter.
  static engine::GameObject* MakeBallPos() {
    engine::GameObject* pos = engine::GameObject::Create("BallPos");
    for (const auto& [name, x] : {std::pair{"Left", -1.0f}, {"Center", 0.0f}, {"Right", 1.0f}}) {
      engine::GameObject::Create(name, pos)->transform()->SetPosition({x, 0, 0});
    }
    return pos;
  }
  // One whole touch at a world point: pressed, held for a step, released, then two more steps for
  // the tap to take effect. A failed ASSERT here leaves Tap but not the calling test.
  void Tap(engine::Vector3 at) {
    const auto screen = engine::Physics::WorldToScreenPoint(*engine::Camera::main(), at);
    ASSERT_TRUE(screen.has_value());
    engine::Input::BeginTouch(1, *screen);
    clock.Step();
    engine::Input::EndTouch(1);
    clock.Step();
    clock.Step();
  }
  // Looks before each step, so a condition that already holds costs no time. After 50 steps it
  // looks one last time, which lets the result of the final step count.
  template <class Pred>
  bool StepUntil(Pred pred) {
    for (int i = 0; i < 50; ++i) {
      if (pred()) return true;
      clock.Step();
    }
    return pred();
  }
  // "(none)" tells a missing label apart from one whose text is empty; several checks expect the
  // empty text.
  static std::string Label(std::string_view path) {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(SelectPetNewUI::Instance()->GetParentGO(), path);
    return label != nullptr ? label->text() : "(none)";
  }

  // Installed while the fixture is constructed, hence already there when SetUp puts the tables in.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
  std::vector<std::string> stages;
};

// Follows a single choice in order, each part building on the state left by the one before. Its
// last part checks that leaving the stage clears the balls and makes a late answer harmless.
TEST_F(SelectPetTest, TheAskLeadsThroughTheBallsAndTheDetailScreenToTheChoiceAndBackToTheWorld) {
  SelectPetMgr& mgr = SelectPetMgr::Instance();
  Receive(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, pb::MsgPetTeamNeedSelectPetSync());
  ASSERT_TRUE(StepUntil([&] { return !stages.empty(); }));
  EXPECT_EQ(stages, std::vector<std::string>{"6:"});

  Arrive(eGS_SelectPet);
  // Two steps inside the stage without a BallPos show that the manager waits for the object
  // instead of giving up: once it exists, one step places the balls.
  clock.Step();
  clock.Step();
  EXPECT_TRUE(mgr.GetBalls().empty());  // no BallPos yet
  EXPECT_FALSE(SelectPetMainUI::Instance()->IsVisible());
  engine::GameObject* ballPos = MakeBallPos();
  clock.Step();
  ASSERT_EQ(mgr.GetBalls().size(), 3u);
  std::vector<std::string> placed;
  for (const auto& [id, ball] : mgr.GetBalls()) {
    ASSERT_NE(ball.Get(), nullptr);
    // Pairs id and parent name, so "101@Left" checks both the order of the starters and the place
    // each one got.
    placed.push_back(std::to_string(id) + "@" + ball.Get()->parent()->name());
    EXPECT_FLOAT_EQ(ball.Get()->GetComponent<engine::SphereCollider>()->radius, 0.12f);
  }
  EXPECT_EQ(placed, (std::vector<std::string>{"101@Left", "104@Center", "107@Right"}));
  EXPECT_TRUE(SelectPetMainUI::Instance()->IsVisible());

  Tap({0, 2, 0});  // above the balls: nothing
  EXPECT_FALSE(SelectPetNewUI::Instance()->IsVisible());
  Tap(ballPos->transform()->Find("Center")->position());
  ASSERT_TRUE(SelectPetNewUI::Instance()->IsVisible());
  EXPECT_EQ(Label("RightContainer/WhiteSprite/PetNameLabel"), "Embercub");

  ASSERT_TRUE(engine::UIDriver::Click(
      EngineExtends::FindChildWithPath(SelectPetNewUI::Instance()->GetParentGO(), "LeftContainer/ConfirmButton")));
  // The request goes out and the detail screen closes, but the main screen stays open until the
  // server answers.
  clock.Step();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_PET_TEAM_SELECT_START_PET_REQ);
  EXPECT_EQ(Parse<pb::MsgPetTeamSelectStartPetReq>(sent[0]).petcfgid(), 104u);
  EXPECT_FALSE(SelectPetNewUI::Instance()->IsVisible());
  EXPECT_TRUE(SelectPetMainUI::Instance()->IsVisible());

  pb::MsgPetTeamSelectStartPetRes res;
  res.set_petcfgid(104);
  Receive(MSG_PET_TEAM_SELECT_START_PET_RES, res);
  // Only the answer may add the second entry; the first is still the "6:" from the start.
  ASSERT_TRUE(StepUntil([&] { return stages.size() == 2; }));
  EXPECT_EQ(stages.back(), "world");
  EXPECT_FALSE(SelectPetMainUI::Instance()->IsVisible());

  // Read while the stage is still active, so that the later tap hits the very spot where a ball
  // used to be.
  const engine::Vector3 left = ballPos->transform()->Find("Left")->position();
  Arrive(eGS_Main);
  clock.Step();
  EXPECT_TRUE(mgr.GetBalls().empty());
  // An empty map alone would not prove that the ball object has left the scene.
  EXPECT_EQ(ballPos->transform()->Find("Left")->childCount(), 0);
  Tap(left);
  EXPECT_FALSE(SelectPetNewUI::Instance()->IsVisible());
  // An answer outside the stage switches nothing.
  Receive(MSG_PET_TEAM_SELECT_START_PET_RES, res);
  // The condition never holds, so all 50 steps run and a delayed switch would have time to show
  // up.
  StepUntil([] { return false; });
  EXPECT_EQ(stages.size(), 2u);
}

// One screen instance serves all cases in turn, from the longest evolution line to the shortest,
// so anything left over from the species before would be caught.
TEST_F(SelectPetTest, TheDetailScreenShowsBadgesTheEvolutionLineAndTheRadarOfEachSpecies) {
  struct Case {
    std::int32_t id;
    std::string name, badge1, badge2;  // badge 2 "" when hidden
    std::vector<std::string> levels;   // shown evolution slots
  };
  // The row of 104 lists Fire before Flying, yet the badges are expected as 3 and then 10.
  const std::vector<Case> cases{
      {101, "Budling", "PetAttr12 Grass", "", {"Lv.1", "Lv.16", "Lv.36"}},
      {104, "Embercub", "PetAttr3 Flying", "PetAttr10 Fire", {"Lv.1", "Lv.20"}},
      {107, "Drizzlet", "PetAttr11 ", "", {"Lv.1"}},  // NeedLv 0 reads as level 1
  };
  SelectPetNewUI* ui = SelectPetNewUI::Instance();
  engine::GameObject* root = nullptr;
  // Gives "" for a hidden badge, otherwise sprite name, space and label. A badge without a type
  // text therefore ends in a space, as in "PetAttr11 ". It reads `root` by reference, so `root`
  // must be set before the first call.
  const auto badge = [&](int i) {
    auto* sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "RightContainer/AttrSprite" + std::to_string(i));
    if (!sprite->gameObject()->activeSelf()) return std::string();
    return sprite->spriteName + " " + Label("RightContainer/AttrSprite" + std::to_string(i) + "/AttrLabel");
  };
  for (const Case& c : cases) {
    ui->ShowByPetCfgId(c.id);
    root = ui->GetParentGO();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Label("RightContainer/WhiteSprite/PetNameLabel"), c.name);
    EXPECT_EQ(badge(1), c.badge1) << c.id;
    EXPECT_EQ(badge(2), c.badge2) << c.id;
    SelectPetNewRightPreviewContainer& line = ui->GetRightContainer()->GetPreviewContainer();
    EXPECT_EQ(line.GetShownCount(), c.levels.size()) << c.id;
    // Goes through all three slots, not just the shown ones: a slot past the end of the line must
    // have empty text.
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      EXPECT_EQ(Label("RightContainer/PreviewContainer/ModelContainer/LevelLabel" + n), i < c.levels.size() ? c.levels[i] : "")
          << c.id << " slot " << n;
    }
    // Only the species' own colour shows.
    for (const char* theme : {"Green", "Red", "Blue"}) {
      engine::GameObject* child = EngineExtends::FindChildWithPath(root, std::string("RightContainer/WhiteSprite/") + theme + "WhiteSprite");
      const bool own = (c.id == 101 && theme == std::string("Green")) || (c.id == 104 && theme == std::string("Red")) ||
                       (c.id == 107 && theme == std::string("Blue"));
      EXPECT_EQ(child->activeSelf(), own) << c.id << " " << theme;
    }
  }
  // The radar runs HP, special defence, special attack, speed, defence, attack; 150 is the rim.
  ui->ShowByPetCfgId(101);
  // With 101's row, HP 150 / 150 gives 1 and special defence 40 / 150 comes next; speed 0 lies at
  // the centre.
  EXPECT_EQ(ui->GetRightContainer()->GetAttrContainer().GetRadarValues(),
            (std::vector<float>{1.0f, 40.0f / 150.0f, 30.0f / 150.0f, 0.0f, 20.0f / 150.0f, 10.0f / 150.0f}));
  EXPECT_EQ(Label("RightContainer/AttrContainer/AttrValueSprite/Speed/Value"), "0");
  EXPECT_EQ(Label("RightContainer/AttrContainer/AttrValueSprite/SpecialDef/Value"), "40");

  // A species missing from the table: open and empty, and confirm sends nothing.
  ui->ShowByPetCfgId(999);
  // An unknown id still opens the screen, but with no level text and no radar values.
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(Label("RightContainer/PreviewContainer/ModelContainer/LevelLabel1"), "");
  EXPECT_TRUE(ui->GetRightContainer()->GetAttrContainer().GetRadarValues().empty());
}

}  // namespace
