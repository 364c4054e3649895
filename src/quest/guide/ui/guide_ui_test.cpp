// The guide screen: which control a step points at, the copy above the mask and the touch that
// presses the real control, the mask's hole, the hand's glide, the talk bubble, the timed step,
// and a step replaced while its show routine still looks for its target.
#include "quest/guide/ui/guide_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/render/animation.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "quest/guide/guide_mgr.h"
#include "quest/guide/guide_test_fakes.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_mgr.h"

namespace {

using T = eGuideTriggerType;

// Creates the objects of a slash-separated path under the parent and returns the last one.
// Existing children are reused, so "List/5" and "List/6" end up under one "List".
engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& path) {
  engine::GameObject* at = parent;
  std::size_t start = 0;
  // The last name has no slash after it, so its end is the path's length. For "Panel/Button" the
  // starts are 0 and 6, and then 13, which is past the length of 12 and ends the loop.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    engine::GameObject* next = EngineExtends::FindChildWithPath(at, name);
    if (next == nullptr) {
      next = engine::GameObject::Create(name);
      next->transform()->SetParent(at->transform(), false);
    }
    at = next;
    start = end + 1;
  }
  return at;
}

// The size, collider and button together make an object that the tests can click through UIDriver.
// Components are added on every call, so each path should be built once.
engine::GameObject* MakeTestButton(engine::GameObject* parent, const std::string& path) {
  engine::GameObject* go = MakeObject(parent, path);
  auto* widget = go->AddComponent<engine::UIWidget>();
  widget->SetDimensions(120, 60);
  go->AddComponent<engine::UICollider>();
  go->AddComponent<engine::UIButton>();
  return go;
}

// A screen of another feature that the steps point at, built in code.
class TargetTestUI final : public BaseUI {
 public:
  std::string ResourceName() const override { return "TargetTestUI"; }
  void LoadResource() override {
    // SetUp calls this directly, so a repeated load must not build a second tree or add the
    // counting handler again.
    if (parentGO) return;
    parentGO = engine::GameObject::Create("TargetTestUI");
    if (engine::GameObject* root = UIMgr::Instance().GetUIRoot()) parentGO->transform()->SetParent(root->transform(), false);
    // The root's offset makes the button's local position (100, 50) differ from its place under
    // the UI root, (110, 30). A copy that merely took over the local position would then be
    // noticed.
    parentGO->transform()->SetLocalPosition({10.0f, -20.0f, 0.0f});
    button = MakeTestButton(parentGO.Get(), "Panel/Button");
    button->transform()->SetLocalPosition({100.0f, 50.0f, 0.0f});
    // A visible turn, so that the comparison of rotations can't pass with the identity.
    button->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    button->GetComponent<engine::UIButton>()->onClick.Add([this] { ++presses; });
  }
  engine::GameObject* button = nullptr;
  int presses = 0;
};

// A step with a target and click path by default. Passing "-1" for both screen and path gives one
// without a target; the tests change the remaining columns on the returned row.
GuideConfig GuideStep(std::uint32_t id, std::string ui = "TargetTestUI", std::string path = "Panel/Button") {
  GuideConfig row;
  row.ID = id;
  row.GuideType = 5;
  row.TriggerType = T::eGTT_AcceptQuest;
  row.WaitingUIName = "-1";
  row.UIName = std::move(ui);
  row.UICtrlPath = std::move(path);
  row.GuideTip = "Tap here";
  row.LightRadius = 60.0f;
  row.IsClickPath = true;
  row.passButtonPos = {400.0f, 300.0f, 0.0f};
  return row;
}

class GuideUITest : public DialogTest {
 protected:
  void SetUp() override {
    UIMgr& mgr = UIMgr::Instance();
    mgr.RegisterUIType<GuideUI>();
    mgr.RegisterUIType("TargetTestUI", [] { return std::unique_ptr<BaseUI>(new TargetTestUI()); });
    DialogTest::SetUp();
    GuideMgr::Instance().SetWorld(&world);
    // Messages the guide manager would send are dropped.
    GuideMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    ui = GuideUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
    ui->SetVisible(true, false);
    // The steps name this screen, so it is loaded up front and its button is there when the first
    // show routine looks for it.
    target = static_cast<TargetTestUI*>(mgr.GetUI("TargetTestUI"));
    target->LoadResource();
    clock.StepFrames(2);
  }
  void TearDown() override {
    // The manager was given a pointer to the fixture's world, so it is released while that member
    // still exists.
    GuideMgr::Instance().Release();
    DialogTest::TearDown();
  }
  // Shows the step with a finish action that counts.
  void Show(const GuideConfig& step) {
    ui->ShowGuideConfig(step, [this] { ++finished; });
  }
  // Null while no copy exists: before the target is found and after the step has ended.
  engine::GameObject* Copy() const { return ui->GetButtonContainer()->GetGuideWidget(); }
  engine::GameObject* Part(const char* path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }
  float Radius() const { return ui->GetBgTexture()->material.GetFloat(GuideUI::kRadius); }

  guide_test::FakeWorld world;
  GuideUI* ui = nullptr;
  TargetTestUI* target = nullptr;
  int finished = 0;
};

TEST_F(GuideUITest, TheCopySitsAboveTheMaskAtTheTargetAndPressesTheRealButtonOnce) {
  Show(GuideStep(11));
  engine::GameObject* copy = Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform()->parent()->gameObject(), Part("ButtonContainer/GuideButtonParent"));
  EXPECT_EQ(copy->name(), "Button(Clone)");
  // World positions are compared because the copy and the button hang under different parents.
  EXPECT_EQ(copy->transform()->position(), target->button->transform()->position());
  EXPECT_EQ(copy->transform()->localRotation(), target->button->transform()->localRotation());
  // The hole is where the copy is, as wide as the step asks.
  const engine::Material& mask = ui->GetBgTexture()->material;
  // The mask takes the copy's local position under its new parent, not the world position compared
  // above.
  EXPECT_EQ(mask.GetVector(GuideUI::kCenter), copy->transform()->localPosition());
  EXPECT_FLOAT_EQ(Radius(), 60.0f);
  EXPECT_TRUE(Part("Background")->activeSelf());
  EXPECT_TRUE(Part("ButtonContainer")->activeSelf());

  // Touches beside the copy do nothing.
  ASSERT_TRUE(engine::UIDriver::Click(Part("ButtonContainer/BlurButton")));
  // IsClickPath is true here, so the container's own blur button neither presses the control nor
  // ends the step.
  EXPECT_EQ(target->presses, 0);
  ASSERT_TRUE(engine::UIDriver::Click(copy));
  EXPECT_EQ(target->presses, 1);
  EXPECT_EQ(finished, 0) << "the step moves on a frame later";
  EXPECT_FALSE(Part("ButtonContainer")->activeSelf());
  EXPECT_FLOAT_EQ(Radius(), 0.0f);
  // The finish action went through laterForThisStep, so this one frame is what lets it run.
  clock.StepFrames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Copy(), nullptr);
  // Further frames show that neither the press nor the finish is repeated.
  clock.StepFrames(3);
  EXPECT_EQ(target->presses, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(GuideUITest, WithoutAClickPathAnyTouchEndsTheStepAndTheRealButtonStaysUnpressed) {
  GuideConfig step = GuideStep(12);
  step.IsClickPath = false;
  Show(step);
  // The first round touches beside the copy and the second touches the copy itself. Each must end
  // its step once, which gives 1 and then 2.
  ASSERT_TRUE(engine::UIDriver::Click(Part("ButtonContainer/BlurButton")));
  clock.StepFrames(2);
  EXPECT_EQ(finished, 1);
  Show(step);
  ASSERT_NE(Copy(), nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(Copy()));
  clock.StepFrames(2);
  EXPECT_EQ(finished, 2);
  // Holds for both rounds: without a click path even a touch on the copy leaves the real handler
  // alone.
  EXPECT_EQ(target->presses, 0);
}

TEST_F(GuideUITest, TheCopyFollowsAMovingTargetWhileTheHoleStays) {
  Show(GuideStep(13));
  // Read before the target moves, so the last check compares against the original centre.
  const engine::Vector3 hole = ui->GetBgTexture()->material.GetVector(GuideUI::kCenter);
  target->button->transform()->SetLocalPosition({-200.0f, 10.0f, 0.0f});
  clock.StepFrames(1);
  EXPECT_EQ(Copy()->transform()->position(), target->button->transform()->position());
  EXPECT_EQ(ui->GetBgTexture()->material.GetVector(GuideUI::kCenter), hole);
}

TEST_F(GuideUITest, AStepWithoutATargetShowsTheBubbleAndAnyTouchEndsItAFrameLater) {
  GuideConfig step = GuideStep(14, "-1", "-1");
  step.IsHand = true;
  step.HandPosition = {{5.0f, 6.0f, 0.0f}};
  Show(step);
  EXPECT_FALSE(Part("ButtonContainer")->activeSelf());
  EXPECT_TRUE(Part("TalkWidget")->activeSelf());
  EXPECT_TRUE(Part("HandContainer")->activeSelf());
  engine::GameObject* blur = Part("BlurButton");
  ASSERT_TRUE(blur->activeSelf());
  ASSERT_TRUE(engine::UIDriver::Click(blur));
  // Both touches fall in the same frame, before the delayed finish. The shared flag drops the
  // second one, so the count below is 1 and not 2.
  ASSERT_TRUE(engine::UIDriver::Click(blur));
  EXPECT_EQ(finished, 0);
  clock.StepFrames(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(GuideUITest, ATipStepDarkensNothingCatchesNoTouchAndCannotBeSkipped) {
  GuideConfig step = GuideStep(15, "-1", "-1");
  step.IsTips = true;
  Show(step);
  EXPECT_FALSE(Part("Background")->activeSelf());
  EXPECT_FALSE(Part("PassGuideButton")->activeSelf());
  // The blur button is still active for a step without a target, but disabled, so a tip has no
  // touch that ends it.
  EXPECT_FALSE(ui->GetBlurButton()->isEnabled());
  step.IsTips = false;
  // Tips and the black background are separate columns: here the mask stays off although the step
  // can be skipped and ends on a touch.
  step.IsBlackBg = false;
  Show(step);
  EXPECT_FALSE(Part("Background")->activeSelf());
  EXPECT_TRUE(Part("PassGuideButton")->activeSelf());
  EXPECT_EQ(Part("PassGuideButton")->transform()->localPosition(), step.passButtonPos);
  EXPECT_TRUE(ui->GetBlurButton()->isEnabled());
}

TEST_F(GuideUITest, ATimedStepClosesItselfAfterItsSecondsUnlessAnotherStepComesFirst) {
  GuideConfig step = GuideStep(16, "-1", "-1");
  step.TriggerType = T::eGTT_ReachQuestTarget;
  step.ExtendParam1 = 1;
  step.ExtendParam2 = 5;
  Show(step);
  // The test clock moves 0.1 s a frame, so 48 frames are 4.8 s, just short of the 5 s wait; the 4
  // frames after that bring it to 5.2 s.
  clock.StepFrames(48);
  EXPECT_EQ(finished, 0);
  clock.StepFrames(4);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Part("TalkWidget")->activeSelf());
  EXPECT_FALSE(Part("Background")->activeSelf());

  Show(step);
  // The timed step is replaced after 3 s. The next 40 frames go to 7 s, well past its 5 s, so a
  // timer that was not cancelled would raise the count and hide the new bubble.
  clock.StepFrames(30);
  Show(GuideStep(17, "-1", "-1"));
  clock.StepFrames(40);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Part("TalkWidget")->activeSelf());
}

TEST_F(GuideUITest, TheHandGlidesBetweenTwoPositionsOnAThreeSecondCycle) {
  GuideConfig step = GuideStep(18, "-1", "-1");
  step.IsHand = true;
  step.HandRotation = 45.0f;
  step.HandPosition = {{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}};
  Show(step);
  engine::Transform* hand = Part("HandContainer")->transform();
  EXPECT_EQ(hand->localRotation(), engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
  const auto x = [hand] { return hand->localPosition().x; };
  EXPECT_FLOAT_EQ(x(), 0.0f);
  // Ten frames are 1 s, and 1 * 0.5 is half of the way from 0 to 100. At 2 s the factor reaches 1,
  // and at 2.9 s it is still held there by the clamp.
  clock.StepFrames(10);
  EXPECT_NEAR(x(), 50.0f, 0.5f);
  clock.StepFrames(10);
  EXPECT_NEAR(x(), 100.0f, 0.5f);
  clock.StepFrames(9);
  EXPECT_NEAR(x(), 100.0f, 0.5f) << "rests at the second position";
  // Now 3.2 s have passed. The frame that goes beyond 3 s resets the start time while the hand
  // still rests, and the next one begins the glide near x = 5.
  clock.StepFrames(3);
  EXPECT_LT(x(), 10.0f) << "starts again from the first";

  // Three positions are not a glide, so the hand must still be at x = 7 after 1.5 s.
  step.HandPosition = {{7.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}};
  Show(step);
  clock.StepFrames(15);
  EXPECT_FLOAT_EQ(x(), 7.0f);
}

TEST_F(GuideUITest, TheBubbleTurnsToItsSideAndPlacesItsText) {
  GuideConfig step = GuideStep(19, "-1", "-1");
  step.IsLeft = true;
  step.TalkWidgetPosition = {0.0f, -200.0f, 0.0f};
  Show(step);
  EXPECT_EQ(Part("TalkWidget")->transform()->localPosition(), step.TalkWidgetPosition);
  EXPECT_TRUE(Part("TalkWidget/Main")->activeSelf());
  EXPECT_FALSE(Part("TalkWidget/Sub")->activeSelf());
  auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "TalkWidget/Main/InfoLabel");
  EXPECT_EQ(label->text(), "Tap here");
  EXPECT_EQ(label->gameObject()->transform()->localPosition(), GuideInfoWidget::kLeftLabelPos);
  EXPECT_FLOAT_EQ(Part("TalkWidget/Main/BgSprite")->transform()->localScale().x, 1.0f);

  step.IsLeft = false;
  Show(step);
  EXPECT_EQ(label->gameObject()->transform()->localPosition(), GuideInfoWidget::kRightLabelPos);
  // The label moves to its other position while the sprite is mirrored by a negative x scale.
  EXPECT_FLOAT_EQ(Part("TalkWidget/Main/BgSprite")->transform()->localScale().x, -1.0f);

  step.NoticeType = eGuideNoticeType::SubGuide;
  Show(step);
  EXPECT_FALSE(Part("TalkWidget/Main")->activeSelf());
  EXPECT_TRUE(Part("TalkWidget/Sub")->activeSelf());
  // The main bubble had "Tap here" in the round before; switching to the small one must empty it.
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), "TalkWidget/Sub/InfoLabel")->text(), "Tap here");
  EXPECT_FLOAT_EQ(Part("TalkWidget/Sub/ArrowSprite")->transform()->localScale().x, -1.0f);
  // IsLeft is still false from the previous round, hence the right-hand clip and the arrow scale
  // of -1.
  EXPECT_EQ(Part("TalkWidget/Sub")->GetComponent<engine::Animation>()->playingClip(), GuideInfoWidget::kArrowRightClip);
}

TEST_F(GuideUITest, AShowRoutineStillLookingForItsTargetDoesNothingOnceItsStepIsGone) {
  // No object has this path yet, so the show routine keeps looking for it.
  Show(GuideStep(20, "TargetTestUI", "Panel/Later"));
  clock.StepFrames(3);
  EXPECT_EQ(Copy(), nullptr);
  EXPECT_TRUE(Part("PassGuideButton")->activeSelf()) << "the player can leave while the target is missing";
  ui->SetAllActive(false);
  // The target appears only after the hide. A routine that was still running would find it within
  // the next frames and make a copy.
  MakeTestButton(target->GetParentGO(), "Panel/Later");
  clock.StepFrames(3);
  EXPECT_EQ(Copy(), nullptr);
  EXPECT_FALSE(Part("ButtonContainer")->activeSelf());

  Show(GuideStep(21, "TargetTestUI", "Panel/Later2"));
  // The same race, but this time the searching step is replaced by another one instead of hidden.
  Show(GuideStep(22, "-1", "-1"));
  MakeTestButton(target->GetParentGO(), "Panel/Later2");
  clock.StepFrames(3);
  EXPECT_EQ(Copy(), nullptr);
  // Neither the hidden step nor the replaced one may run its finish action, and the last step was
  // never touched.
  EXPECT_EQ(finished, 0);
}

// ---- the target rules, on a tree of fixture objects

struct RuleCase {
  const char* name;
  const char* path;
  std::uint32_t guideType;
  // Become ExtendParam1 to ExtendParam3 of the step.
  std::int32_t p1, p2, p3;
  // Passed to FindTarget as the first pet's configuration id; the cases of rule g depend on it.
  std::uint32_t firstPet;
  char rule;
  const char* found;  // "" for none
};

class GuideTargetRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(GuideTargetRuleTest, TheFirstRuleThatAppliesPicksTheTarget) {
  const RuleCase& c = GetParam();
  engine::GameObject* root = engine::GameObject::Create("Screen");
  auto* machineSprite = MakeObject(root, "MechineContainer/Mechine3/Sprite")->AddComponent<engine::UISprite>();
  // Starts red so that the change to white, a side effect of rule a, can be seen.
  machineSprite->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  // One tree serves all cases, so a wrong rule would usually find some other existing object
  // instead of nothing.
  for (const char* path : {"ComputerPanel/PetContainer/PetScrollView/Grid/S198", "ComputerPanel/PetContainer/PetScrollView/Grid/S1",
                           "PetTeamContainer/ScrollView/Grid/T198", "FriendContainer/FindContainer/ScrollView/Grid/F1/ButtonContainer/ApplyButton",
                           "Totems/Totem3", "List/0", "List/5", "List/6", "List/7", "Panel/Button"}) {
    MakeObject(root, path);
  }
  GuideTargetFinders finders;
  // The pet finders know just 198, and their names differ by list, S198 and T198, so a mix-up of
  // storage and team would show.
  finders.petStorageEntry = [](std::uint32_t cfg) { return cfg == 198 ? std::optional<std::string>("S198") : std::nullopt; };
  finders.petTeamEntry = [](std::uint32_t cfg) { return cfg == 198 ? std::optional<std::string>("T198") : std::nullopt; };
  finders.firstPetStorageEntry = [] { return std::optional<std::string>("S1"); };
  finders.topFriendSearchEntry = [] { return std::optional<std::string>("F1"); };
  finders.petStorageTotem = [root](std::int32_t v) { return EngineExtends::FindChildWithPath(root, "Totems/Totem" + std::to_string(v)); };
  GuideConfig step = GuideStep(1, "Screen", c.path);
  step.GuideType = c.guideType;
  step.ExtendParam1 = c.p1;
  step.ExtendParam2 = c.p2;
  step.ExtendParam3 = c.p3;
  const GuideTarget got = GuideButtonContainer::FindTarget(step, root, finders, c.firstPet);
  EXPECT_EQ(got.rule, c.rule);
  // An empty expected path stands for no target; the rule letter is still checked in that case.
  EXPECT_EQ(got.target, std::string(c.found).empty() ? nullptr : EngineExtends::FindChildWithPath(root, c.found));
  if (c.rule == 'a' && got.target != nullptr) { EXPECT_EQ(machineSprite->color, engine::Color::white()); }
  // Without the finders the list rules find nothing.
  if (c.rule >= 'b' && c.rule <= 'f') { EXPECT_EQ(GuideButtonContainer::FindTarget(step, root, {}, c.firstPet).target, nullptr); }
}

// Shared by rules b, d and f. The path alone doesn't decide between them: a pet id of 198 leads to
// b, no parameter to d, and guide type 24 with value 3 to f.
constexpr const char* kStorageGridPath = "ComputerPanel/PetContainer/PetScrollView/Grid";

// For rule g the parameters 5, 6 and 7 name children of "List". First pet 1 takes the first, 4 the
// second and 7 the third, while 5 matches none and falls back to "List/0". If one parameter is 0
// the rule doesn't apply and h returns "List" itself. The last case shows that h is also reported
// when its path leads nowhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuideTargetRuleTest,
    ::testing::Values(RuleCase{"Machine", "MechineContainer/Mechine3", 5, 0, 0, 0, 0, 'a', "MechineContainer/Mechine3"},
                      RuleCase{"StoragePet198", kStorageGridPath, 5, 198, 0, 0, 0, 'b', "ComputerPanel/PetContainer/PetScrollView/Grid/S198"},
                      RuleCase{"TeamPet198", "PetTeamContainer/ScrollView/Grid", 5, 198, 0, 0, 0, 'c', "PetTeamContainer/ScrollView/Grid/T198"},
                      RuleCase{"FirstStoragePet", kStorageGridPath, 5, 0, 0, 0, 0, 'd', "ComputerPanel/PetContainer/PetScrollView/Grid/S1"},
                      RuleCase{"FriendSearch", "FriendContainer/FindContainer/ScrollView/Grid", 5, 0, 0, 0, 0, 'e',
                               "FriendContainer/FindContainer/ScrollView/Grid/F1/ButtonContainer/ApplyButton"},
                      RuleCase{"Totem", kStorageGridPath, 24, 3, 0, 0, 0, 'f', "Totems/Totem3"},
                      RuleCase{"FirstPet1", "List", 78, 5, 6, 7, 1, 'g', "List/5"},
                      RuleCase{"FirstPet4", "List", 78, 5, 6, 7, 4, 'g', "List/6"},
                      RuleCase{"FirstPet7", "List", 78, 5, 6, 7, 7, 'g', "List/7"},
                      RuleCase{"FirstPet5", "List", 78, 5, 6, 7, 5, 'g', "List/0"},
                      RuleCase{"Type78MissingParam", "List", 78, 5, 0, 7, 1, 'h', "List"},
                      RuleCase{"Plain", "Panel/Button", 5, 0, 0, 0, 0, 'h', "Panel/Button"},
                      RuleCase{"PlainMissing", "Panel/Nothing", 5, 0, 0, 0, 0, 'h', ""}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// ---- the screen under the running tutorial

class GuideUIRunTest : public GuideUITest {
 protected:
  void SetUp() override {
    GuideUITest::SetUp();
    // Two steps of one guide: the button, then a touch anywhere.
    auto first = std::make_shared<GuideConfig>(GuideStep(31));
    auto second = std::make_shared<GuideConfig>(GuideStep(32, "-1", "-1"));
    // The same trigger value on both rows lets them run as one guide, with step 32 following step
    // 31.
    first->TriggerParam1 = second->TriggerParam1 = 1;
    GuideConfigMgr::Instance().config.Set(31, first);
    GuideConfigMgr::Instance().config.Set(32, second);
    // The rows are added by hand, so the table's finishing step is run before the guide manager
    // starts on it.
    GuideConfigMgr::Instance().InitFinished();
    GuideMgr::Instance().Init();
  }
  static NormalGuideModule& Normal() { return *GuideMgr::Instance().GetNormalGuideModule(); }
};

TEST_F(GuideUIRunTest, PressingTheHighlightedControlMovesTheTutorialOn) {
  // Starts guide type 5, the one GuideStep gives to both rows.
  Normal().GuideHandle(5);
  clock.StepFrames(2);
  ASSERT_EQ(Normal().GetCurRowId(), 31u);
  ASSERT_NE(Copy(), nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(Copy()));
  clock.StepFrames(2);
  EXPECT_EQ(target->presses, 1);
  // The touch both pressed the real button and moved the module to the second row.
  EXPECT_EQ(Normal().GetCurRowId(), 32u);
  ASSERT_TRUE(engine::UIDriver::Click(Part("BlurButton")));
  clock.StepFrames(3);
  // Row 32 is the last of its guide, so ending it leaves no guide running and the mask off.
  EXPECT_EQ(Normal().GetRunningGuideType(), std::nullopt);
  EXPECT_FALSE(Part("Background")->activeSelf());
}

TEST_F(GuideUIRunTest, TheSkipButtonOrAMissingScreenEndsTheWholeGuide) {
  Normal().GuideHandle(5);
  clock.StepFrames(2);
  // Pressed during the first of two steps: the whole guide must end, without going on to row 32.
  ASSERT_TRUE(engine::UIDriver::Click(Part("PassGuideButton")));
  clock.StepFrames(2);
  EXPECT_EQ(Normal().GetRunningGuideType(), std::nullopt);
  EXPECT_FALSE(Part("TalkWidget")->activeSelf());

  // No screen is registered under this name, so the step can never get a target.
  auto gone = std::make_shared<GuideConfig>(GuideStep(41, "NoSuchTestUI"));
  // A guide type of its own keeps this row apart from the two steps of type 5.
  gone->GuideType = 6;
  GuideConfigMgr::Instance().config.Set(41, gone);
  GuideConfigMgr::Instance().InitFinished();
  Normal().GuideHandle(6);
  clock.StepFrames(3);
  EXPECT_EQ(Normal().GetRunningGuideType(), std::nullopt);
  // The module passes its own finish actions, so the counter used by Show stays untouched in this
  // test.
  EXPECT_EQ(finished, 0);
}

}  // namespace
