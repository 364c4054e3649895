/*
 * Exercises the performance player with hand-made templates and a stepped clock, and the pet
 * lookups that steps use. The first fixture builds a camera rig, the resource component and its
 * player; Template makes the holders, and ProbeTemplate swaps in logging steps through the
 * SkillStepHosts build hook, so that start, run and end can be followed frame by frame. The second
 * fixture enters a wild battle and asks a probe step which pets a position type selects. What the
 * player traced is read back from PerformanceTrace.
 */
#include "battle/performance/fight_performance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/object/pet_object.h"
#include "battle/performance/performance_trace.h"
#include "battle/performance/skill_performance_holders.h"
#include "battle/performance/skill_step_hosts.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"

namespace {

using namespace fight_test;

// A step that logs when it starts and runs, and finishes only when told (or once its count is
// down, when `finishOnRun` is set).
struct ProbeLog {
  std::vector<std::string> lines;
  // Game time of each start, in start order, so entry 2 belongs to the third step that started.
  std::vector<float> startTimes;
};

class ProbeStep final : public ISkillPerformance {
 public:
  ProbeStep(const SkillPerformanceInfo& info, float time, std::string name, ProbeLog* log, bool finishOnRun)
      : ISkillPerformance(info), name(std::move(name)), log(log), finishOnRun(finishOnRun) {
    // The time is an offset from the start of the performance, as in a record, and not an absolute
    // game time.
    SetStartOffset(time);
  }
  std::string KindName() const override { return "Probe " + name; }
  void Performance() override {
    // The base call puts the step in progress; without it the player would never call Run, and
    // would start the step again in the next frame.
    ISkillPerformance::Performance();
    log->lines.push_back("start " + name);
    log->startTimes.push_back(engine::Time::time());
  }
  void Run() override {
    log->lines.push_back("run " + name);
    // Without finishOnRun the step stays in progress until a test calls Finished itself or the
    // player gives up on it.
    if (finishOnRun) Finished();
  }
  using ISkillPerformance::performanceInfo;

 private:
  std::string name;
  // Borrowed: the log has to outlive the steps that write to it.
  ProbeLog* log;
  bool finishOnRun;
};

class FightPerformanceTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    RegisterSkillPerformanceComponents();
    // The rig stands before mono->Init is called; the empty-template test reads its position and
    // rotation to see the camera reset.
    rig = engine::GameObject::Create("BattleCameraRoot");
    engine::GameObject* camera = engine::GameObject::Create("BattleCamera", rig);
    camera->AddComponent<engine::Camera>();
    engine::GameObject::Create("EffectPos", camera);
    engine::GameObject* holder = engine::GameObject::Create("FightingResrouceMono");
    mono = holder->AddComponent<FightingResrouceMono>();
    mono->Init();
    // Borrowed from mono, so the tests never delete it.
    player = mono->fightPerformance();
  }
  // A template with every holder (the two optional ones when asked) and the records given.
  engine::GameObject* Template(const std::string& name, bool optional = true, bool records = true) {
    // The effects, flies and bodies pointers always refer to the template made last, so a test
    // fills them before it asks for another. Those three holders start without records whatever
    // the flag says; the other eight get one default record each when records is true.
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetActive(false);  // a template waits without running
    for (const SkillHolderSlot& slot : kSkillHolderSlots) {
      // With optional false the two optional children are not created at all, which is different
      // from a holder that is there but empty.
      if (!slot.required && !optional) continue;
      engine::GameObject* child = engine::GameObject::Create(slot.childName, root);
      const std::string n = slot.childName;
      if (n == "EffectInfoMono") effects = child->AddComponent<SkillEffectInfoMono>();
      if (n == "FlyEffectInfoMono") flies = child->AddComponent<SkillFlyEffectInfoMono>();
      if (n == "PetBodyMoveInfoMono") bodies = child->AddComponent<SkillPetBodyMoveInfoMono>();
      if (n == "PetColorInfoMono") child->AddComponent<SkillPetColorInfoMono>()->petColorInfo.resize(records ? 1 : 0);
      if (n == "PetStopInfoMono") child->AddComponent<SkillPetStopInfoMono>()->petStopInfo.resize(records ? 1 : 0);
      if (n == "PetVisibleInfoMono") child->AddComponent<SkillPetVisibleInfoMono>()->petVisibleInfo.resize(records ? 1 : 0);
      if (n == "CameraEffectInfoMono") child->AddComponent<SkillCameraEffectInfoMono>()->cameraEffectInfo.resize(records ? 1 : 0);
      if (n == "CameraPositionInfoMono") child->AddComponent<SkillCameraPositionInfoMono>()->cameraMoveInfo.resize(records ? 1 : 0);
      if (n == "CameraMoveInfoMono") child->AddComponent<SkillCameraMoveInfoMono>()->cameraMoveInfo.resize(records ? 1 : 0);
      if (n == "CameraShakeInfoMono") child->AddComponent<SkillCameraShakeInfoMono>()->cameraShakeInfo.resize(records ? 1 : 0);
      if (n == "NoShowSceneInfoMono") child->AddComponent<SkillNoShowSceneInfoMono>()->noShowSceneInfo.resize(records ? 1 : 0);
    }
    return root;
  }
  // A template whose steps are all probes, at the given times (as effect records).
  engine::GameObject* ProbeTemplate(const std::vector<float>& times, bool finishOnRun) {
    // Made with the optional holders, so a child exists for each slot and the Find in the loop
    // below has something to return.
    engine::GameObject* root = Template("probe_PERFORMANCE");
    for (const SkillHolderSlot& slot : kSkillHolderSlots) {
      if (std::string(slot.childName) == "EffectInfoMono") continue;
      // Removed at once, so that the copy spawned from this template has no other holder. The
      // overload that takes a loaded template does not refuse it for that.
      engine::DestroyImmediate(root->transform()->Find(slot.childName)->gameObject());
    }
    for (float t : times) {
      SkillEffectInfo record;
      record.Time = t;
      effects->effectInfo.push_back(record);
    }
    // The hook stays installed after this call, and built keeps counting: a second probe template
    // in the same test continues the names where the first stopped.
    SkillStepHosts::Instance().build = [this, finishOnRun](const SkillPerformanceInfo& info, const SkillStepRecord& r) {
      // std::get throws for a record of another kind, which is why the template keeps the effect
      // holder alone.
      const float t = std::get<SkillEffectInfo>(r).Time;
      return std::make_unique<ProbeStep>(info, t, std::to_string(++built), &probes, finishOnRun);
    };
    return root;
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const auto& s : player->GetSkillPerformanceList()) out.push_back(s->KindName());
    return out;
  }

  engine::GameObject* rig = nullptr;
  FightingResrouceMono* mono = nullptr;
  FightPerformance* player = nullptr;
  SkillEffectInfoMono* effects = nullptr;
  SkillFlyEffectInfoMono* flies = nullptr;
  SkillPetBodyMoveInfoMono* bodies = nullptr;
  ProbeLog probes;
  // Number of probes built so far in this test; it gives each one its name, starting at 1.
  int built = 0;
};

TEST_F(FightPerformanceTest, StepsAreBuiltInHolderOrderAndRecordsKeepTheirDefaults) {
  engine::GameObject* templ = Template("all_PERFORMANCE");
  // These three holders are empty by default, so one record is added to each to have all eleven
  // kinds in the list.
  effects->effectInfo.emplace_back();
  flies->flyEffectInfo.emplace_back();
  bodies->bodyMoveInfo.emplace_back();
  player->SkillPerformance(templ, nullptr, true, {});
  // The order follows the BuildSteps calls in onSkillPerformance and not the start times, which
  // are all the default here.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"EffectSkillPerformance", "FlyEffectSkillPerformance", "PetBodyMoveSkillPerformance",
                                               "PetColorSkillPerformance", "PetStopSkillPerformance", "PetVisibleSkillPerformance",
                                               "CameraEffectSkillPerformance", "CameraPositionSkillPerformance",
                                               "CameraMoveSkillPerformance", "CameraShakeSkillPerformance",
                                               "NoShowSceneSkillPerformance"}));
  engine::GameObject* instance = player->GetEffectPerformanceGO();
  ASSERT_NE(instance, nullptr);
  // The pool's prefix is on the name while the instance is in use; the trace shows the name
  // without it.
  EXPECT_EQ(instance->name(), "pool_object_all_PERFORMANCE(Clone)");
  EXPECT_EQ(instance->transform()->position(), (engine::Vector3{1, 1, 1}));

  // Content may leave out any of these fields, so the defaults decide what a short record means.
  // They differ by kind: an effect falls back to the caster, a body move to no position type.
  const SkillFlyEffectInfo fly;
  EXPECT_EQ(fly.StartEffectPosType, eSkillEffectPosType::eSEPT_Caster);
  EXPECT_EQ(fly.StartEffectPos, eSkillEffectPos::eSEP_Center);
  EXPECT_EQ(fly.EndEffectPosType, eSkillEffectPosType::eSEPT_Caster);
  EXPECT_EQ(fly.EndEffectPos, eSkillEffectPos::eSEP_Center);
  EXPECT_FLOAT_EQ(fly.Duration, 1.0f);
  EXPECT_EQ(SkillPetBodyMoveInfo{}.EffectPosType, eSkillEffectPosType::eSEPT_None);
  EXPECT_EQ(SkillPetBodyMoveInfo{}.PetAnimateType, eSkillPetAnimateType::eSPAT_Body);
  EXPECT_EQ(SkillCameraPositionInfo{}.EffectPosType, eSkillEffectPosType::eSEPT_None);
  EXPECT_EQ(SkillPetColorInfo{}.TargetColor, engine::Color::white());
  EXPECT_EQ(SkillEffectInfo{}.EffectPosType, eSkillEffectPosType::eSEPT_Caster);

  // Without the optional holders there are no steps of their kinds.
  clock.Step();
  // Has to hold before the next start, because a start during a running performance is dropped and
  // the old steps would be counted below.
  ASSERT_FALSE(player->IsPerformancing());
  player->SkillPerformance(Template("short_PERFORMANCE", false), nullptr, true, {});
  // Template puts a record into eight holders. One of the two optional holders is among them and
  // the other has no record anyway, so 8 - 1 = 7 steps remain.
  EXPECT_EQ(Kinds().size(), 7u);  // one record in each of the seven holders that have one
}

TEST_F(FightPerformanceTest, ATemplateLackingARequiredHolderIsRefusedAndBadRecordsAreDropped) {
  engine::GameObject* templ = Template("gap_PERFORMANCE");
  // Destroyed immediately, so the check on the next line already sees the gap.
  engine::DestroyImmediate(templ->transform()->Find("PetStopInfoMono")->gameObject());
  EXPECT_EQ(MissingSkillHolder(*templ), "PetStopInfoMono");
  // An absent optional holder is no gap, so the answer is the empty string that LoadTemplate takes
  // as whole.
  EXPECT_EQ(MissingSkillHolder(*Template("whole_PERFORMANCE", false)), "");

  // From content: the bad records go, the rest of the holder stays.
  const std::string text = R"({"name": "t", "children": [{"name": "EffectInfoMono", "components": [{"type": "SkillEffectInfoMono",
      "effectInfo": [{"Time": 0.5, "EffectPosType": 2, "EffectPos": 7}, {"Time": -1}, {"EffectPosType": 5}, {"EffectPos": 12},
                     {"Time": 1.5, "EffectName": "fx_x"}]}]}]})";
  engine::GameObject* built = engine::UITemplate::Instantiate(text, nullptr, "test");
  ASSERT_NE(built, nullptr);
  const auto& kept = built->transform()->Find("EffectInfoMono")->gameObject()->GetComponent<SkillEffectInfoMono>()->effectInfo;
  // Five records go in. Time -1, EffectPosType 5 and EffectPos 12 each cost their own record,
  // which leaves the first and the fifth.
  ASSERT_EQ(kept.size(), 2u);
  // The numbers in the content are the enum values: 2 reads as the targeter and 7 as the hit
  // point.
  EXPECT_EQ(kept[0].EffectPosType, eSkillEffectPosType::eSEPT_Targeter);
  EXPECT_EQ(kept[0].EffectPos, eSkillEffectPos::eSEP_Hit);
  EXPECT_EQ(kept[1].EffectName, std::optional<std::string>("fx_x"));
  // A key that is not in the content stays unset instead of turning into an empty string.
  EXPECT_FALSE(kept[1].EffectFolder.has_value());
}

TEST_F(FightPerformanceTest, StepsStartOnScaledTimeAndRunInTwoPassesAFrame) {
  // The probes never finish by themselves, so all three stay in the list for the whole test.
  player->SkillPerformance(ProbeTemplate({0.0f, 0.0f, 1.0f}, false), nullptr, true, {});
  engine::Time::SetTimeScale(2.0f);
  // The clock has not moved since the start, so this is also the time from which the step offsets
  // count.
  const float start = engine::Time::time();
  // At scale 2 this frame of 0.125 s real time is 0.25 s of game time, still short of the third
  // step's 1 s.
  clock.Step(0.125f);
  // Both steps at 0 start in list order, then both run, in the same frame.
  EXPECT_EQ(probes.lines, (std::vector<std::string>{"start 1", "start 2", "run 1", "run 2"}));
  clock.StepFrames(2, 0.125f);  // 0.375 s real, 0.75 s game
  EXPECT_EQ(probes.startTimes.size(), 2u);
  clock.Step(0.125f);  // 0.5 s real
  // Four frames of 0.125 s make 0.5 s real and 1.0 s game time, which is when the third step is
  // due. On unscaled time it would not have started yet.
  ASSERT_EQ(probes.startTimes.size(), 3u);
  EXPECT_NEAR(probes.startTimes[2] - start, 1.0f, 1e-4f);
  // The third step starts in the first pass and runs last in the second, because both passes go in
  // list order.
  EXPECT_EQ(probes.lines.back(), "run 3");
}

TEST_F(FightPerformanceTest, AnEmptyTemplateEndsAtTheNextRunWithItsCallbacksAndTheCameraReset) {
  // The required holders are present but hold no records, so the template is whole and yields no
  // steps.
  engine::GameObject* templ = Template("empty_PERFORMANCE", false, false);
  // Moves the camera away from its rest pose, so that the reset at the end has something to undo.
  mono->fightCameraCtrl()->SetCameraPosition({3, 4, 5});
  mono->fightCameraCtrl()->SetCameraEulerAngles({0, 30, 0});
  player->SkillPerformance(templ, nullptr, true, {});
  // An instance without steps still counts as running until the next Run finds nothing left to
  // wait for.
  ASSERT_TRUE(player->IsPerformancing());
  engine::ObjectRef<engine::GameObject> instance = player->GetEffectPerformanceGO();
  int calls = 0;
  // With no steps in the list this goes to the next frame's delayed actions and not into the
  // player's own queue.
  player->AddPerformanFinishAction([&] { ++calls; });
  clock.Step();
  EXPECT_FALSE(player->IsPerformancing());
  EXPECT_EQ(calls, 1);
  // The instance goes back to the pool and is not destroyed: the reference stays valid, the object
  // is inactive and its name has lost the pool prefix.
  ASSERT_TRUE(instance);
  EXPECT_FALSE(instance->activeSelf());
  EXPECT_EQ(instance->name(), "empty_PERFORMANCE(Clone)");
  EXPECT_EQ(rig->transform()->position(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(rig->transform()->rotation(), engine::Quaternion::identity());
  const auto lines = PerformanceTrace::Instance().TakeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "performance empty_PERFORMANCE(Clone) by nobody (our side), 0 steps");
  // The callback did run, but through the delayed action, so End had none of its own to count.
  EXPECT_EQ(lines.back(), "performance finished, 0 callbacks");
}

TEST_F(FightPerformanceTest, ACallbackWhileIdleOrWithoutATemplateRunsOnceOnTheNextFrame) {
  int idle = 0;
  int named = 0;
  player->AddPerformanFinishAction([&] { ++idle; });
  player->SkillPerformanceWithName("no_such_skill", [&] { ++named; });
  // Neither callback may run inside the call that adds it, even though there is nothing to wait
  // for.
  EXPECT_EQ(idle + named, 0);
  clock.Step();
  EXPECT_EQ(idle, 1);
  EXPECT_EQ(named, 1);
  // Not kept for the next performance.
  player->SkillPerformance(ProbeTemplate({0.0f}, true), nullptr, true, {});
  // Enough frames for the probe to start, run and finish; a callback kept by mistake would raise
  // idle to 2 at that end.
  clock.StepFrames(3);
  EXPECT_FALSE(player->IsPerformancing());
  EXPECT_EQ(idle, 1);
}

TEST_F(FightPerformanceTest, AStartDuringARunningPerformanceIsDroppedAndItsCallbackJoinsTheRunningOne) {
  player->SkillPerformance(ProbeTemplate({0.0f}, false), nullptr, true, {});
  engine::GameObject* running = player->GetEffectPerformanceGO();
  int calls = 0;
  // Dropped because an instance is already out; the instance and the step count checked below must
  // not change.
  player->SkillPerformance(Template("other_PERFORMANCE"), nullptr, true, {});
  // Joins the queue of the running performance, since the probe is in the step list.
  player->AddPerformanFinishAction([&] { ++calls; });
  EXPECT_EQ(player->GetEffectPerformanceGO(), running);
  EXPECT_EQ(player->GetSkillPerformanceList().size(), 1u);
  clock.StepFrames(3);
  EXPECT_EQ(calls, 0);
  // Finished from outside, between frames: the player notices at the end check of the next Run,
  // and the callback follows in that same frame.
  player->GetSkillPerformanceList().front()->Finished();
  clock.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(FightPerformanceTest, AStuckPerformanceEndsTenSecondsAfterItsLastStepStarted) {
  player->SkillPerformance(ProbeTemplate({0.0f, 2.0f}, false), nullptr, true, {});
  int calls = 0;
  player->AddPerformanFinishAction([&] { ++calls; });
  // A default frame is 0.1 s here, so 20 frames reach the second step's time.
  clock.StepFrames(20);  // the second step starts at 2 s
  ASSERT_EQ(probes.startTimes.size(), 2u);
  // The limit counts from the last start and not from the beginning: 11.9 s have passed in all,
  // yet the performance must still be running.
  clock.StepFrames(99);  // 11.9 s: 9.9 s after the last start
  EXPECT_TRUE(player->IsPerformancing());
  EXPECT_EQ(calls, 0);
  // Three frames pass the 12 s mark with some room for rounding in the summed frame times.
  clock.StepFrames(3);
  EXPECT_FALSE(player->IsPerformancing());
  EXPECT_EQ(calls, 1);
  const auto lines = PerformanceTrace::Instance().TakeLines();
  // In "Probe 1 1" the first number belongs to the probe's name and the second is its position in
  // the list. The callback is counted here because the performance had steps to queue it for.
  EXPECT_EQ(lines.back(), "performance finished unfinished after 10 s (Probe 1 1, Probe 2 2), 1 callbacks");
  // The next start plays again.
  player->SkillPerformance(ProbeTemplate({0.0f}, true), nullptr, true, {});
  EXPECT_TRUE(player->IsPerformancing());
}

TEST_F(FightPerformanceTest, APetHandleFindsItsTwoAnimatorsItsSpecialMovesAndItsPoints) {
  engine::GameObject* pet = engine::GameObject::Create("m_pet");
  // This animator sits on the pet's root; the model animator is the first one found below the
  // child named Model.
  auto* body = pet->AddComponent<engine::Animator>();
  engine::GameObject* model = engine::GameObject::Create("Model", pet);
  engine::GameObject* first = engine::GameObject::Create("Mesh", model);
  auto* modelAnimator = first->AddComponent<engine::Animator>();
  engine::GameObject::Create("Tail", model)->AddComponent<engine::Animator>();  // a third: not used
  auto* renderer = engine::GameObject::Create("Skin", model)->AddComponent<engine::Renderer>();
  engine::GameObject* hidden = engine::GameObject::Create("Off", model);
  // An inactive object has to be covered too: its renderer is expected to be switched off with the
  // others below.
  hidden->SetActive(false);
  auto* hiddenRenderer = hidden->AddComponent<engine::Renderer>();
  auto* moves = engine::GameObject::Create("Moves", first)->AddComponent<SkillPetSpeficMoveMono>();
  engine::GameObject* points = engine::GameObject::Create("EffectPos", pet);
  engine::GameObject* hit = engine::GameObject::Create("Hit", points);

  SkillPetInfo info(pet);
  EXPECT_EQ(info.bodyAnimator.Get(), body);
  EXPECT_EQ(info.modelAnimator.Get(), modelAnimator);
  EXPECT_EQ(info.skillPetSpeficMoveMono.Get(), moves);
  info.TriggerBodyAnim("Attack");
  info.TriggerModelAnim("Blink");
  // Exactly one trigger on each animator shows that the body and model calls do not reach each
  // other's target.
  ASSERT_EQ(body->triggerLog().size(), 1u);
  EXPECT_EQ(body->triggerLog()[0].name, "Attack");
  ASSERT_EQ(modelAnimator->triggerLog().size(), 1u);
  EXPECT_EQ(modelAnimator->triggerLog()[0].name, "Blink");
  info.Pause();
  EXPECT_FALSE(body->enabled());
  EXPECT_FALSE(modelAnimator->enabled());
  info.Resume();
  EXPECT_TRUE(body->enabled() && modelAnimator->enabled());
  info.SetVisible(false);
  EXPECT_FALSE(renderer->enabled);
  EXPECT_FALSE(hiddenRenderer->enabled);
  EXPECT_EQ(info.GetEffectPosGO(eSkillEffectPos::eSEP_Hit), hit);
  // A pet without effect points answers with its own object, so an effect still has somewhere to
  // go.
  EXPECT_EQ(SkillPetInfo(engine::GameObject::Create("bare")).GetEffectPosGO(eSkillEffectPos::eSEP_Top)->name(), "bare");
}

// Pet selection in a wild battle: the player's pet 101 against the wild pet 900.
class SkillPetSelectionTest : public FightTest {
 protected:
  // Fills both camps through a real room, because the camp-wide types look their pets up there and
  // not in the target list.
  void SetUp() override {
    FightTest::SetUp();
    room = &Room(Wild(7));
    room->Init();
    ours = room->GetPlayerCampPetObject(1)->GetGameObject();
    theirs = room->GetOppositeCampPetObject(1)->GetGameObject();
  }
  // Builds a throwaway probe for one selection and returns the chosen pets as plain objects, so
  // that a test can compare whole lists.
  std::vector<engine::GameObject*> Select(bool isOur, eSkillEffectPosType type, engine::GameObject* caster,
                                          std::vector<engine::GameObject*> targets, FightRoom* inRoom) {
    auto list = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
    for (auto* t : targets) list->emplace_back(t);
    // Declared before the step that keeps a pointer to it, so it is destroyed after the step.
    ProbeLog log;
    ProbeStep step(SkillPerformanceInfo(inRoom, caster, isOur, list), 0.0f, "s", &log, false);
    std::vector<engine::GameObject*> out;
    for (const SkillPetInfo& p : step.GetPetObjectByPosType(type)) out.push_back(p.petGO.Get());
    // The selection also sets the step's total finish count, which must match the number of pets
    // returned, zero included.
    EXPECT_EQ(step.GetTotalFinishCount(), static_cast<std::int32_t>(out.size()));
    return out;
  }
  FightRoom* room = nullptr;
  engine::GameObject* ours = nullptr;
  engine::GameObject* theirs = nullptr;
};

TEST_F(SkillPetSelectionTest, CasterAndTargetsStayThemselvesOnBothSidesAndCampsGiveTheCastersCamp) {
  using T = eSkillEffectPosType;
  using V = std::vector<engine::GameObject*>;
  // One row per side and type. Both camp types are expected to give the side of the caster: when
  // our pet casts, TargeterCamp gives ours and not the wild pet it hits.
  struct Case {
    bool isOur;
    T type;
    V want;
  };
  // Our pet hits the wild pet, or the wild pet hits ours.
  for (const Case& c : {Case{true, T::eSEPT_Caster, {ours}}, Case{true, T::eSEPT_Targeter, {theirs}},
                        Case{true, T::eSEPT_CasterCamp, {ours}}, Case{true, T::eSEPT_TargeterCamp, {ours}},
                        Case{false, T::eSEPT_Caster, {theirs}}, Case{false, T::eSEPT_Targeter, {ours}},
                        Case{false, T::eSEPT_CasterCamp, {theirs}}, Case{false, T::eSEPT_TargeterCamp, {theirs}},
                        Case{true, T::eSEPT_None, {}}, Case{false, T::eSEPT_SceneMiddle, {}}}) {
    // Caster and target swap with the side, so the same types are tried in both directions.
    engine::GameObject* caster = c.isOur ? ours : theirs;
    engine::GameObject* target = c.isOur ? theirs : ours;
    EXPECT_EQ(Select(c.isOur, c.type, caster, {target}, room), c.want) << c.isOur << " " << static_cast<int>(c.type);
  }
  // Without a room the camp-wide types select nobody.
  EXPECT_EQ(Select(true, T::eSEPT_CasterCamp, ours, {theirs}, nullptr), V{});
}

TEST_F(SkillPetSelectionTest, OurTargetSelectionDropsTheCasterFromTheSharedListOfTwoOrMore) {
  auto list = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
  list->emplace_back(theirs);
  // The caster is put among its own targets on purpose; the selection below is expected to take it
  // out.
  list->emplace_back(ours);
  // Both probes are built from this one info, so their copies point to the same target list.
  const SkillPerformanceInfo info(room, ours, true, list);
  ProbeLog log;
  ProbeStep first(info, 0.0f, "a", &log, false);
  ProbeStep later(info, 0.0f, "b", &log, false);
  EXPECT_EQ(first.GetPetObjectByPosType(eSkillEffectPosType::eSEPT_Targeter).size(), 1u);
  // The caster is removed from the shared list itself and not just from the returned pets: 2
  // entries become 1.
  ASSERT_EQ(list->size(), 1u);
  // A later step of the same performance therefore finds the shortened list, even though it has
  // selected nothing yet.
  EXPECT_EQ(later.performanceInfo.targetPetObjectList->size(), 1u);
  // The other side's performance keeps the whole list for its targets.
  auto theirsList = std::make_shared<std::vector<engine::ObjectRef<engine::GameObject>>>();
  theirsList->emplace_back(ours);
  theirsList->emplace_back(theirs);
  // Here the caster is in the list as well, but with isOur false nothing is taken out and both
  // entries are selected.
  ProbeStep other(SkillPerformanceInfo(room, theirs, false, theirsList), 0.0f, "c", &log, false);
  EXPECT_EQ(other.GetPetObjectByPosType(eSkillEffectPosType::eSEPT_Targeter).size(), 2u);
  EXPECT_EQ(theirsList->size(), 2u);
}

}  // namespace
