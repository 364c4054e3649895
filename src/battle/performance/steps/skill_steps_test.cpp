/*
 * Tests the acting steps, the effect point lookup and the step factory against a small world built
 * afresh for each test. The fixture supplies a camera rig, scene points, a caster and a target;
 * Info() wraps them for a step, and RunUntilDone() plays that step frame by frame. The clock moves
 * 0.1 s per frame, so frame counts in the expectations translate directly into seconds. Results
 * are read from step state, recorded acts, transforms, animators and colour components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/performance/performance_trace.h"
#include "battle/performance/skill_performance_holders.h"
#include "battle/performance/steps/camera_skill_performance.h"
#include "battle/performance/steps/effect_skill_performance.h"
#include "battle/performance/steps/pet_skill_performance.h"
#include "battle/performance/steps/skill_effect_pos.h"
#include "battle/performance/steps/skill_step_factory.h"
#include "battle/res/fight_camera_ctrl.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "pet/view/pet_color.h"
#include "world/actor/follow_game_object_position.h"

namespace {

using namespace fight_test;
using T = eSkillEffectPosType;
using P = eSkillEffectPos;

// The same ten names, in the same order, as the table in SkillEffectPosName.
constexpr const char* kPoints[] = {"Origin", "Top", "Center", "Foot", "Tail", "Eye", "Mouse", "Hit", "Camera", "Surge"};

// Holds the world that the tests share in shape but not in state; a test may destroy or move parts
// of it freely.
class SkillStepTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    RegisterSkillPerformanceComponents();
    rig = engine::GameObject::Create("BattleCameraRoot");
    cameraGO = engine::GameObject::Create("BattleCamera", rig);
    cameraGO->SetTag("MainCamera");
    cameraGO->AddComponent<engine::Camera>();
    cameraAnimator = cameraGO->AddComponent<engine::Animator>();
    // The controller gets no clips, which is why the camera trigger test below ends after one
    // frame.
    cameraAnimator->SetController(std::make_shared<engine::AnimatorController>());
    engine::GameObject::Create("EffectPos", cameraGO)->transform()->SetLocalPosition({0, 0, 2});
    mono = engine::GameObject::Create("FightingResrouceMono")->AddComponent<FightingResrouceMono>();
    mono->Init();
    // A root object, because the infos are made without a room and the lookup then falls back to
    // the root of this name.
    scene = engine::GameObject::Create("BattleSceneEffectPos");
    // Builds the nine "side/height" paths that GetEffectPos can ask for.
    for (const char* side : {"Self", "Enemy", "Center"}) {
      engine::GameObject* s = engine::GameObject::Create(side, scene);
      for (const char* at : {"Top", "Middle", "Bottom"}) engine::GameObject::Create(at, s);
    }
    // The two pets stand 10 units apart on x; the flight and camera expectations below depend on
    // that distance.
    caster = Pet("Caster", {0, 0, 0});
    target = Pet("Target", {10, 0, 0});
  }
  // Makes a pet with an animator on its own object and the named points under an "EffectPos"
  // child. The points stay at the pet's origin, so any point's position equals the pet's.
  engine::GameObject* Pet(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::Animator>();
    engine::GameObject* points = engine::GameObject::Create("EffectPos", go);
    for (const char* p : kPoints) engine::GameObject::Create(p, points);
    return go;
  }
  SkillPerformanceInfo Info(bool ours, std::vector<engine::GameObject*> targets = {}) {
    // No explicit targets means the fixture's target; an empty target list cannot be requested
    // this way.
    if (targets.empty()) targets = {target};
    // The list is shared, so a test can change it through the info after a step has been built
    // from it.
    auto list = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
    for (engine::GameObject* t : targets) list->emplace_back(t);
    SkillPerformanceInfo info(nullptr, caster, ours, list);
    info.fightingResMono = mono;
    // Created once per test and reused, so several infos name the same instance. Special moves are
    // matched against this full name, "(Clone)" included.
    if (!instance) instance = engine::GameObject::Create("pool_object_skill_test_PERFORMANCE(Clone)");
    info.performanceGO = instance;
    return info;
  }
  // Starts the step when its time comes and runs it as the player does, for at most `frames`.
  int RunUntilDone(ISkillPerformance& step, int frames = 200) {
    // The result is the number of clock steps taken. A step can start, run and finish in one pass,
    // so 0 means that it ended in the frame it started.
    for (int i = 0; i < frames; ++i) {
      if (step.GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_UnPerformance &&
          step.GetPerformanceTime() <= engine::Time::time()) {
        step.Performance();
      }
      if (step.GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_InPerformancing) step.Run();
      if (step.GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_Finished) return i;
      clock.Step();
    }
    // Not finished within the allowed frames; expectations of an exact count or of more than zero
    // fail on this value.
    return -1;
  }
  static std::string Path(const engine::GameObject* go) { return SkillStepPointName(go); }

  // Plain pointers into the world. Once a test has destroyed the scene or the target, that pointer
  // must not be used again, and Info() without targets does use target.
  engine::GameObject* rig = nullptr;
  engine::GameObject* cameraGO = nullptr;
  engine::Animator* cameraAnimator = nullptr;
  engine::GameObject* scene = nullptr;
  engine::GameObject* caster = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* instance = nullptr;
  FightingResrouceMono* mono = nullptr;
};

TEST_F(SkillStepTest, EffectPointsFollowTheSideWhosePerformanceItIs) {
  struct Case {
    bool ours;
    T type;
    P pos;
    std::string want;
  };
  // Each scene side appears with both values of ours, to show that Enemy and Self swap. Hit,
  // Center and Surge stand for the points that have no height of their own and land on Middle.
  const std::vector<Case> cases = {
      // The pet types keep the step base's selection on both sides.
      {true, T::eSEPT_Caster, P::eSEP_Hit, "Caster/EffectPos/Hit"},
      {false, T::eSEPT_Caster, P::eSEP_Hit, "Caster/EffectPos/Hit"},
      {true, T::eSEPT_Targeter, P::eSEP_Top, "Target/EffectPos/Top"},
      {false, T::eSEPT_Targeter, P::eSEP_Top, "Target/EffectPos/Top"},
      {true, T::eSEPT_SceneEnemy, P::eSEP_Top, "BattleSceneEffectPos/Enemy/Top"},
      {false, T::eSEPT_SceneEnemy, P::eSEP_Top, "BattleSceneEffectPos/Self/Top"},
      {true, T::eSEPT_SceneSelf, P::eSEP_Foot, "BattleSceneEffectPos/Self/Bottom"},
      {false, T::eSEPT_SceneSelf, P::eSEP_Foot, "BattleSceneEffectPos/Enemy/Bottom"},
      {true, T::eSEPT_SceneMiddle, P::eSEP_Center, "BattleSceneEffectPos/Center/Middle"},
      {false, T::eSEPT_SceneMiddle, P::eSEP_Hit, "BattleSceneEffectPos/Center/Middle"},
      {true, T::eSEPT_SceneEnemy, P::eSEP_Surge, "BattleSceneEffectPos/Enemy/Middle"},
  };
  for (const Case& c : cases) {
    const auto points = SkillEffectPos::GetEffectPos(Info(c.ours), c.type, c.pos);
    // Stops the test here when nothing was found, since the next line reads the first element.
    ASSERT_EQ(points.size(), 1u) << c.want;
    EXPECT_EQ(Path(points[0]), c.want) << c.ours;
  }
  // A scene without its points gives none.
  engine::DestroyImmediate(scene);
  // With the root gone the lookup has nowhere left to search and returns an empty list.
  EXPECT_TRUE(SkillEffectPos::GetEffectPos(Info(true), T::eSEPT_SceneMiddle, P::eSEP_Top).empty());
}

TEST_F(SkillStepTest, AnEffectOnTwoPetsEndsWhenBothAreBackAndItsFollowerLeavesTheReturnedInstance) {
  SkillEffectInfo r;
  r.EffectPosType = T::eSEPT_Targeter;
  r.EffectPos = P::eSEP_Hit;
  r.EffectFolder = "skill_cinderspit";
  r.EffectName = "fx_cinderspit_hit";
  r.IsFollowPet = true;
  engine::GameObject* second = Pet("Second", {20, 0, 0});
  EffectSkillPerformance step(Info(true, {target, second}), r);
  step.Performance();
  // One completion is expected per pet, so the step must not end when the first effect is back.
  EXPECT_EQ(step.GetTotalFinishCount(), 2);
  ASSERT_EQ(step.Acts().size(), 2u);
  // The effect follows its pet's point while it plays.
  target->transform()->SetPosition({12, 0, 0});
  clock.Step();
  EXPECT_GT(RunUntilDone(step), 0);
  // Handed out again for another point, the instance no longer goes to the old pet.
  engine::GameObject* again = mono->fightResourcePool()->PlayEffect("skill_cinderspit", "fx_cinderspit_hit", {50, 0, 0},
                                                                     engine::Quaternion::identity());
  // The pointer is used right below, so a failed play has to stop the test.
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<FollowGameObjectPosition>(), nullptr);
  // A follower left on the instance would act during this frame and pull it away from x = 50.
  clock.Step();
  EXPECT_EQ(again->transform()->position(), (engine::Vector3{50, 0, 0}));
}

TEST_F(SkillStepTest, AnEffectWithoutPointsEndsAsItStarts) {
  SkillEffectInfo r;
  r.EffectPosType = T::eSEPT_SceneEnemy;
  // Removing the scene root leaves the SceneEnemy type without a point.
  engine::DestroyImmediate(scene);
  EffectSkillPerformance step(Info(true), r);
  // Zero clock steps: the step finishes in the same frame and does not hold up the performance.
  EXPECT_EQ(RunUntilDone(step), 0);
}

// Samples x once per frame and checks the flight's whole course: waiting, constant speed, landing
// and return to the pool.
TEST_F(SkillStepTest, AFlyWaitsItsDelayFliesAtConstantSpeedToWhereTheEndWasAndGoesBackToThePool) {
  SkillFlyEffectInfo r;
  r.EffectFolder = "skill_cinderspit";
  r.EffectName = "fx_cinderspit_fly";
  r.StartEffectPosType = T::eSEPT_Caster;
  r.EndEffectPosType = T::eSEPT_Targeter;
  r.Delay = 0.5f;
  r.Duration = 1.0f;
  FlyEffectSkillPerformance step(Info(true), r);
  const float start = engine::Time::time();
  step.Performance();
  engine::GameObject* fx = step.GetEffectGO();
  ASSERT_NE(fx, nullptr);
  // The samples below still head for x = 10, which shows that the end position is taken when the
  // flight starts.
  target->transform()->SetPosition({30, 0, 0});  // the end point moves after the start
  std::vector<float> xs;
  int frame = 0;
  // Capped at 40 frames, or 4 s, so a flight that never ends fails the test instead of hanging it.
  while (step.GetCurrentPerformanceState() != eSkillPerformanceState::eSPS_Finished && frame++ < 40) {
    step.Run();
    // Read after Run(), so the landing frame is sampled too. The object can still be read then
    // because the pool keeps it, merely inactive.
    xs.push_back(fx->transform()->position().x);
    // Leaves before the clock moves again; otherwise the measured time would be one frame longer
    // than 1.5 s.
    if (step.GetCurrentPerformanceState() == eSkillPerformanceState::eSPS_Finished) break;
    clock.Step();
  }
  EXPECT_NEAR(engine::Time::time() - start, 1.5f, 1e-3f);
  EXPECT_NEAR(xs[5], 0.0f, 1e-4f);   // still at the start after 0.5 s
  // The index is the number of frames since the start. At index 6, 0.6 s have passed, 0.1 s of
  // them after the delay, so the effect has covered 0.1 of 10 units.
  EXPECT_NEAR(xs[6], 1.0f, 1e-3f);   // one tenth of the way per frame
  EXPECT_NEAR(xs[10], 5.0f, 1e-3f);
  EXPECT_NEAR(xs[14], 9.0f, 1e-3f);
  // Index 15 is reached at 1.5 s, which makes 16 samples counting index 0.
  EXPECT_EQ(xs.size(), 16u);  // the last frame lands on 10 and hands the effect back
  // Ended, the effect is back in the pool instead of staying in the scene.
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(step.GetEffectGO(), nullptr);
}

TEST_F(SkillStepTest, AFlyWithoutAStartOrAnEndPointEndsAtOnceAndAZeroDurationLandsOnTheFirstMovingFrame) {
  engine::DestroyImmediate(scene);
  // The first pass lacks a start point and the second an end point; either one alone must end the
  // step in its first frame.
  for (const bool noStart : {true, false}) {
    SkillFlyEffectInfo r;
    r.EffectFolder = "skill_cinderspit";
    r.EffectName = "fx_cinderspit_fly";
    (noStart ? r.StartEffectPosType : r.EndEffectPosType) = T::eSEPT_SceneEnemy;
    FlyEffectSkillPerformance step(Info(true), r);
    EXPECT_EQ(RunUntilDone(step), 0) << noStart;
  }
  SkillFlyEffectInfo r;
  r.EffectFolder = "skill_cinderspit";
  r.EffectName = "fx_cinderspit_fly";
  r.EndEffectPosType = T::eSEPT_Targeter;
  r.Duration = 0.0f;
  FlyEffectSkillPerformance step(Info(true), r);
  // The first frame does not move the effect yet. The next one lands it, and a duration of 0 must
  // not upset the calculation.
  EXPECT_EQ(RunUntilDone(step), 1);
  EXPECT_EQ(step.GetTargetPosition(), (engine::Vector3{10, 0, 0}));
}

// Checks ColorAt by itself first, then the same record through a running step and a real colour
// component.
TEST_F(SkillStepTest, ATintFadesInHoldsAndFadesBackEndingWhite) {
  SkillPetColorInfo r;
  r.EffectPosType = T::eSEPT_Targeter;
  r.TargetColor = {0.0f, 0.5f, 1.0f, 1.0f};
  r.ToColorDuration = 0.5f;
  r.BackColorDuration = 0.5f;
  r.LastTime = 2.0f;
  struct Sample {
    float t;
    float g;  // white 1 towards 0.5
  };
  // Green goes from 1 to 0.5 over the first 0.5 s, so 0.25 s gives 0.75. It holds until 1.5 s, and
  // at 1.75 s the fade back is again halfway, at 0.75.
  const std::vector<Sample> samples = {{0.0f, 1.0f},  {0.25f, 0.75f}, {0.5f, 0.5f},  {0.75f, 0.5f}, {1.0f, 0.5f},
                                       {1.25f, 0.5f}, {1.5f, 0.5f},   {1.75f, 0.75f}};
  engine::Color last = engine::Color::white();
  for (const Sample& s : samples) {
      // The result is passed back in as the last colour, as Run() does.
      last = PetColorSkillPerformance::ColorAt(r, s.t, last);
    EXPECT_NEAR(last.g, s.g, 1e-4f) << s.t;
  }
  // No fade in: white until the fade out starts, then the target at once.
  r.ToColorDuration = 0.0f;
  EXPECT_EQ(PetColorSkillPerformance::ColorAt(r, 1.0f, engine::Color::white()), engine::Color::white());
  // Exactly 0.5 s remain, which is when the fade back begins; its first colour is the full target.
  EXPECT_NEAR(PetColorSkillPerformance::ColorAt(r, 1.5f, engine::Color::white()).g, 0.5f, 1e-4f);
  r.BackColorDuration = 0.0f;
  // With both fades off the colour passed in is returned unchanged.
  EXPECT_EQ(PetColorSkillPerformance::ColorAt(r, 1.9f, engine::Color::white()), engine::Color::white());

  r.ToColorDuration = 0.5f;
  r.BackColorDuration = 0.5f;
  // Added before the first Run(), because the step looks the component up then and keeps the
  // result while the pick is unchanged.
  auto* color = target->AddComponent<PetColor>();
  PetColorSkillPerformance step(Info(true), r);
  step.Performance();
  // Five frames are 0.5 s, the end of the fade in.
  clock.StepFrames(5);
  step.Run();
  EXPECT_NEAR(step.GetCurColor().g, 0.5f, 1e-4f);
  EXPECT_NEAR(color->curColor.g, 0.5f, 1e-4f);
  const int frames = RunUntilDone(step);
  // Together with the five frames above this makes 20, or 2 s, which is LastTime.
  EXPECT_EQ(frames, 15);  // 2 s after the start
  EXPECT_EQ(step.GetCurColor(), engine::Color::white());
  EXPECT_EQ(color->curColor, engine::Color::white());
}

TEST_F(SkillStepTest, ARunningTintFollowsTheSharedTargetList) {
  SkillPetColorInfo r;
  r.EffectPosType = T::eSEPT_Targeter;
  r.TargetColor = {0.0f, 0.5f, 1.0f, 1.0f};
  // Longer than the 0.01 s below which a fade is ignored, yet shorter than one frame, so at 0.1 s
  // the tint is already past its fade in.
  r.ToColorDuration = 0.05f;  // the target colour from the first frame on
  r.BackColorDuration = 0.0f;
  r.LastTime = 2.0f;
  auto* first = target->AddComponent<PetColor>();
  engine::GameObject* late = Pet("Late", {20, 0, 0});
  auto* lateColor = late->AddComponent<PetColor>();
  // Kept in a variable because its target list is changed below while the step runs.
  const SkillPerformanceInfo info = Info(true);
  PetColorSkillPerformance step(info, r);
  step.Performance();
  clock.StepFrames(1);
  step.Run();
  EXPECT_EQ(first->curColor, r.TargetColor);
  // Not a target yet, so its colour must be untouched.
  EXPECT_EQ(lateColor->curColor, engine::Color::white());

  // Another pet joins the targets and the first is destroyed while the tint runs.
  info.targetPetObjectList->emplace_back(late);
  // The list still holds an entry for the destroyed pet; the step has to cope with it and go on to
  // the new one.
  engine::DestroyImmediate(target);
  clock.StepFrames(1);
  step.Run();
  EXPECT_EQ(lateColor->curColor, r.TargetColor);
  // The destroyed pet's name stays on record, in the order in which the pets were acted on.
  EXPECT_EQ(step.ActedOn(), (std::vector<std::string>{"Target", "Late"}));
}

TEST_F(SkillStepTest, AFreezeOnTwoPetsEndsWhenTheLastResumesAndOneWithoutPetsEndsAtOnce) {
  SkillPetStopInfo r;
  // A camp is taken from the room, and the info has none.
  r.EffectPosType = T::eSEPT_CasterCamp;  // no room: no pet
  PetStopSkillPerformance none(Info(true), r);
  EXPECT_EQ(RunUntilDone(none), 0);

  r.EffectPosType = T::eSEPT_Targeter;
  r.LastTime = 1.0f;
  engine::GameObject* second = Pet("Second", {20, 0, 0});
  PetStopSkillPerformance step(Info(true, {target, second}), r);
  const float start = engine::Time::time();
  step.Performance();
  // Both animators must be off right after the start, before any frame has passed.
  EXPECT_FALSE(target->GetComponent<engine::Animator>()->enabled());
  EXPECT_FALSE(second->GetComponent<engine::Animator>()->enabled());
  EXPECT_GT(RunUntilDone(step), 0);
  // The resume comes from a delayed action checked once per frame, so a little more than one 0.1 s
  // frame is allowed.
  EXPECT_NEAR(engine::Time::time() - start, 1.0f, 0.11f);
  EXPECT_TRUE(target->GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(second->GetComponent<engine::Animator>()->enabled());
}

TEST_F(SkillStepTest, ABodyTriggerTakesTheLastSpecialMoveForThisInstanceAndPositionType) {
  auto* moves = caster->AddComponent<SkillPetSpeficMoveMono>();
  const std::string name = "pool_object_skill_test_PERFORMANCE(Clone)";
  // The first three entries match the instance and the type. The second replaces the first and the
  // empty third is skipped, which leaves SpecialB; the last two each fail one of the conditions.
  moves->petSpeficMove = {
      {name, T::eSEPT_Caster, "SpecialA"},
      {name, T::eSEPT_Caster, "SpecialB"},
      {name, T::eSEPT_Caster, ""},                       // empty: ignored
      {"skill_test_PERFORMANCE", T::eSEPT_Caster, "X"},  // not the instance's full name
      {name, T::eSEPT_Targeter, "Y"},                    // another position type
  };
  SkillPetBodyMoveInfo r;
  r.EffectPosType = T::eSEPT_Caster;
  r.AnimName = "Cast";
  PetBodyMoveSkillPerformance step(Info(true), r);
  // The count is known from the constructor on, since the pets are chosen there.
  EXPECT_EQ(step.GetTotalFinishCount(), 1);
  // Set away from 1 so that the reset on completion can be seen.
  caster->GetComponent<engine::Animator>()->speed = 2.0f;
  EXPECT_EQ(RunUntilDone(step), 1);  // the completion comes a frame later
  const auto& log = caster->GetComponent<engine::Animator>()->triggerLog();
  // A single trigger must arrive, not one for every matching special move.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].name, "SpecialB");
  EXPECT_EQ(caster->GetComponent<engine::Animator>()->speed, 1.0f);
  // The entry now names another instance, so the record's own trigger is used.
  moves->petSpeficMove = {{"other_PERFORMANCE(Clone)", T::eSEPT_Caster, "Z"}};
  EXPECT_EQ(step.TriggerNameFor(SkillPetInfo(caster)), "Cast");
}

TEST_F(SkillStepTest, VisibilityActsOnceAndTheSceneIsHiddenForItsTimeThroughTheRoomStatus) {
  SkillPetVisibleInfo v;
  v.EffectPosType = T::eSEPT_Targeter;
  engine::GameObject* second = Pet("Second", {20, 0, 0});
  PetVisibleSkillPerformance hide(Info(true, {target, second}), v);
  // Changing visibility takes no time, so no clock step is needed.
  EXPECT_EQ(RunUntilDone(hide), 0);
  EXPECT_EQ(hide.ActedOn(), (std::vector<std::string>{"Target", "Second"}));

  // A room status over a scene model of its own.
  engine::GameObject* models = engine::GameObject::Create("Models");
  engine::GameObject* holder = engine::GameObject::Create("FightingResrouceMono2");
  auto* own = holder->AddComponent<FightingResrouceMono>();
  own->Init();
  SkillNoShowSceneInfo r;
  r.TotalTime = 0.5f;
  // The second pass uses a total of 0, the case in which hiding and showing happen within one
  // call.
  for (const float total : {0.5f, 0.0f}) {
    r.TotalTime = total;
    SkillPerformanceInfo info = Info(true);
    FightRoomStatus status(own->fightResourcePool(), models);
    NoShowSceneSkillPerformance step(info, r);
    // Called directly rather than through RunUntilDone(), so the state right after the start can
    // be checked. Performance() itself tests for the end, which is why a total of 0 is already
    // finished here.
    step.Performance();
    if (total > 0.0f) {
      EXPECT_EQ(step.GetCurrentPerformanceState(), eSkillPerformanceState::eSPS_InPerformancing);
    } else {
      EXPECT_EQ(step.GetCurrentPerformanceState(), eSkillPerformanceState::eSPS_Finished);
    }
    // Half a second is five frames at most.
    EXPECT_LE(RunUntilDone(step), 5);
  }
}

TEST_F(SkillStepTest, CameraTriggersAreMirroredForTheOtherSideUnlessTheyReset) {
  struct Case {
    std::string name;
    bool ours;
    std::string want;
  };
  // For the other side, a name without "_Reverse" gets it appended, and a name with it loses every
  // occurrence. Both Reset names stay as they are, and an empty name becomes just the suffix.
  const std::vector<Case> cases = {
      {"SkillZoom", true, "SkillZoom"},        {"SkillZoom_Reverse", true, "SkillZoom_Reverse"},
      {"SkillZoom", false, "SkillZoom_Reverse"}, {"SkillZoom_Reverse", false, "SkillZoom"},
      {"A_Reverse_B_Reverse", false, "A_B"},   {"ResetView", false, "ResetView"},
      {"Reset_Reverse", false, "Reset_Reverse"}, {"", false, "_Reverse"},
  };
  for (const Case& c : cases) EXPECT_EQ(CameraMoveSkillPerformance::MirrorTriggerName(c.name, c.ours), c.want) << c.name;

  SkillCameraMoveInfo r;
  r.TriggerName = "NoSuchClip";
  CameraMoveSkillPerformance step(Info(false), r);
  // Any value other than 1 would do; the end of the step must bring it back to 1.
  cameraAnimator->speed = 3.0f;
  EXPECT_EQ(RunUntilDone(step), 1);  // no clip: wait 0, one frame
  ASSERT_FALSE(cameraAnimator->triggerLog().empty());
  // The info is for the other side, so the mirrored name reaches the animator even though no such
  // clip exists.
  EXPECT_EQ(cameraAnimator->triggerLog().back().name, "NoSuchClip_Reverse");
  EXPECT_EQ(cameraAnimator->speed, 1.0f);
}

TEST_F(SkillStepTest, PlacementResetsWithNoneMovesToAPointAndStaysWithoutOne) {
  FightCameraCtrl* camera = mono->fightCameraCtrl();
  // The placement checks mean nothing unless the controller has found the camera rig.
  ASSERT_NE(camera->GetBattleCameraRootGO(), nullptr);
  SkillCameraPositionInfo r;
  r.EffectPosType = T::eSEPT_Targeter;
  r.EffectPos = P::eSEP_Hit;
  CameraPositionSkillPerformance to(Info(true), r);
  EXPECT_EQ(RunUntilDone(to), 0);
  // The Hit point sits at the target's origin, so the rig ends up at x = 10.
  EXPECT_EQ(rig->transform()->position(), (engine::Vector3{10, 0, 0}));

  r.EffectPosType = T::eSEPT_SceneMiddle;
  engine::DestroyImmediate(scene);
  CameraPositionSkillPerformance missing(Info(true), r);
  EXPECT_EQ(RunUntilDone(missing), 0);
  // The rig keeps the position from the first placement; a missing point must not send it back to
  // the origin.
  EXPECT_EQ(rig->transform()->position(), (engine::Vector3{10, 0, 0}));

  // Turned first, so the reset is seen to clear the rotation as well as the position left by the
  // earlier step.
  rig->transform()->SetEulerAngles({0, 90, 0});
  r.EffectPosType = T::eSEPT_None;
  CameraPositionSkillPerformance reset(Info(true), r);
  EXPECT_EQ(RunUntilDone(reset), 0);
  EXPECT_EQ(rig->transform()->position(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig->transform()->rotation(), engine::Quaternion::identity());
}

TEST_F(SkillStepTest, AShakeHoldsTheCameraAnimatorOffUntilItEndsAndOneWithoutSpeedEndsAtOnce) {
  SkillCameraShakeInfo r;
  // The default record describes no movement, so the step ends in its first frame and the animator
  // is left enabled.
  CameraShakeSkillPerformance still(Info(true), r);
  EXPECT_EQ(RunUntilDone(still), 0);
  EXPECT_TRUE(cameraAnimator->enabled());

  r.DistanceY = 0.2f;
  r.ShakeSpeed = 20.0f;
  r.DecreaseMultiplier = 0.5f;
  r.ShakeNumber = 2;
  CameraShakeSkillPerformance step(Info(true), r);
  // Started by hand to catch the moment at which the shake has taken over and the animator is off.
  step.Performance();
  EXPECT_FALSE(cameraAnimator->enabled());
  const int frames = RunUntilDone(step);
  EXPECT_GT(frames, 0);
  // The animator must be back on once the shake is over, or later camera triggers would not play.
  EXPECT_TRUE(cameraAnimator->enabled());
  EXPECT_NE(step.Acts().back().find("camera shake ended"), std::string::npos);
}

TEST_F(SkillStepTest, ACameraEffectFollowsTheEffectPointAndOneThatCannotPlayEndsAtOnce) {
  SkillCameraEffectInfo missing;
  missing.EffectFolder = "skill_cinderspit";
  // A name the pool cannot play; the step must finish instead of waiting for an effect that never
  // comes back.
  missing.EffectName = "fx_no_such";
  CameraEffectSkillPerformance none(Info(true), missing);
  EXPECT_EQ(RunUntilDone(none), 0);

  SkillCameraEffectInfo r;
  r.EffectFolder = "skill_cinderspit";
  r.EffectName = "fx_cinderspit_hit";
  CameraEffectSkillPerformance step(Info(true), r);
  // More than one frame shows that the step lasts while its effect plays.
  EXPECT_GT(RunUntilDone(step), 1);
}

TEST_F(SkillStepTest, EveryRecordKindBuildsItsActingStep) {
  // Default records are enough, as the steps are built but not started. A new record type has to
  // be added by hand; the compiler does not notice when this list falls behind the variant.
  const std::vector<std::pair<SkillStepRecord, std::string>> kinds = {
      {SkillEffectInfo{}, "EffectSkillPerformance"},
      {SkillFlyEffectInfo{}, "FlyEffectSkillPerformance"},
      {SkillPetBodyMoveInfo{}, "PetBodyMoveSkillPerformance"},
      {SkillPetColorInfo{}, "PetColorSkillPerformance"},
      {SkillPetStopInfo{}, "PetStopSkillPerformance"},
      {SkillPetVisibleInfo{}, "PetVisibleSkillPerformance"},
      {SkillCameraEffectInfo{}, "CameraEffectSkillPerformance"},
      {SkillCameraPositionInfo{}, "CameraPositionSkillPerformance"},
      {SkillCameraMoveInfo{}, "CameraMoveSkillPerformance"},
      {SkillCameraShakeInfo{}, "CameraShakeSkillPerformance"},
      {SkillNoShowSceneInfo{}, "NoShowSceneSkillPerformance"},
  };
  for (const auto& [record, kind] : kinds) EXPECT_EQ(MakeSkillStep(Info(true), record)->KindName(), kind);
}

}  // namespace
