/*
 * Drives the render components without drawing and checks the state they keep. Tests that depend
 * on time put a ManualClock on the stack and step it by hand, so the elapsed seconds are exact;
 * the clip event test calls Advance on the animator instead. Controller() builds the two-state
 * graph that several animator tests walk through. The frame lengths are chosen so that a few steps
 * land just before, on or past a clip length or duration.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/video_player.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace {

TEST(Renderer, OwnMaterialsAreCopiesMadeOnFirstUse) {
  auto shared = std::make_shared<engine::Material>("Unlit");
  shared->SetColor("_Color", engine::Color(1, 0, 0, 1));
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::Renderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::Renderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first material() call swaps a's slot for a copy, so green goes into that copy while b
  // still reads red from the shared material.
  a->material()->SetColor("_Color", engine::Color(0, 1, 0, 1));
  EXPECT_EQ(b->sharedMaterial()->GetColor("_Color").r, 1.0f);
  EXPECT_EQ(a->material()->GetColor("_Color").g, 1.0f);
  EXPECT_NE(a->sharedMaterial(), shared);  // the copy stays this renderer's
  // A property the material lacks reads as zero instead of failing.
  EXPECT_EQ(a->material()->GetFloat("_Missing"), 0.0f);
}

// A slot kept across frames is good only while the stamp holds: every way of replacing a
// material's values gives a new one, and a written slot reads back as the setter's write.
TEST(Material, StampChangesWheneverTheStoredValuesAreReplaced) {
  engine::Material a;
  a.SetColor("_Color", engine::Color(1, 0, 0, 1));
  const std::uint64_t first = a.layoutStamp();
  a.Slot("_Color") = engine::Color(0, 0, 1, 1);
  a.SetFloat("_Glow", 2.0f);
  // Neither writing an existing colour through its slot nor setting a float changes the stamp, so
  // a slot kept from before would still be good.
  EXPECT_EQ(a.layoutStamp(), first);
  EXPECT_EQ(a.GetColor("_Color"), engine::Color(0, 0, 1, 1));
  a.Slot("_Tint") = engine::Color(0, 1, 0, 1);  // missing: added, as the setter would
  EXPECT_EQ(a.GetColor("_Tint"), engine::Color(0, 1, 0, 1));

  engine::Material copy(a);
  // The copy holds values of its own. With equal stamps, a slot taken from one material could pass
  // as valid for the other.
  EXPECT_NE(copy.layoutStamp(), a.layoutStamp());
  engine::Material other;
  const std::uint64_t before = other.layoutStamp();
  other = a;
  EXPECT_NE(other.layoutStamp(), before);
  EXPECT_NE(other.layoutStamp(), a.layoutStamp());
  const std::uint64_t source = copy.layoutStamp();
  engine::Material moved(std::move(copy));
  EXPECT_NE(copy.layoutStamp(), source);  // NOLINT(bugprone-use-after-move): its values went too
  // Both ends of a move get a new stamp: the source lost its values and the target received them,
  // so a slot kept from either must be looked up again.
  EXPECT_NE(moved.layoutStamp(), source);
  const std::uint64_t target = other.layoutStamp();
  other = std::move(moved);
  EXPECT_NE(other.layoutStamp(), target);
  // The blue written through the slot of `a` has by now gone through a copy, a move construction
  // and a move assignment.
  EXPECT_EQ(other.GetColor("_Color"), engine::Color(0, 0, 1, 1));
}

// Idle loops a 2 s clip and Attack plays a 1 s clip once. Idle goes to Attack on the trigger
// alone, with no exit time; Attack goes back without any condition once its normalized time
// reaches 1.0, the end of the clip.
std::shared_ptr<engine::AnimatorController> Controller() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->animationClips = {{"idle", 2.0f, true, {}}, {"attack", 1.0f, false, {}}};
  c->parameters = {{"Attack", engine::AnimatorParameterType::Trigger}, {"Speed", engine::AnimatorParameterType::Float}};
  c->states = {{"Idle", "idle", 1.0f}, {"Attack", "attack", 1.0f}};
  c->transitions = {{"Idle", "Attack", {{"Attack", engine::AnimatorCondition::Mode::If, 0}}, std::nullopt},
                    {"Attack", "Idle", {}, 1.0f}};
  return c;
}

TEST(Animator, TriggersFireOnceAndExitTimeReturns) {
  engine::ManualClock clock;
  auto* anim = engine::GameObject::Create("pet")->AddComponent<engine::Animator>();
  anim->SetController(Controller());
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().length, 2.0f);

  anim->SetTrigger("Attack");
  // Setting the trigger only arms it; the transition is taken when time is stepped.
  clock.Step(0.1f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Attack");
  EXPECT_FALSE(anim->GetBool("Attack"));  // consumed
  anim->speed = 2.0f;
  clock.Step(0.3f);
  // Attack started from zero at the transition, so 0.3 s at speed 2 is 0.6 s of a 1 s clip. The
  // next 0.3 s brings it to 1.2, past the exit time of 1.0, and Idle returns.
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.6f, 1e-5f);
  clock.Step(0.3f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");

  anim->SetFloat("Unknown", 3.0f);  // parameters the controller lacks are ignored
  EXPECT_EQ(anim->GetFloat("Unknown"), 0.0f);
  anim->Play("NoSuchState");
  // Playing a state the controller lacks leaves the current one running.
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
}

// States and parameters are reached by id too: the current state's short-name id on layer 0
// follows the transitions, and a trigger set by id fires as by name.
TEST(Animator, StateAndParameterIdsStandForTheirNames) {
  constexpr std::int32_t kIdle = engine::Animator::StringToHash("Idle");
  constexpr std::int32_t kAttack = engine::Animator::StringToHash("Attack");
  // The ids are compile-time constants, so a clash between these two names would stop the build.
  static_assert(kIdle != kAttack);
  EXPECT_EQ(engine::Animator::StringToHash(""), static_cast<std::int32_t>(2166136261u));
  // Names that differ only in case get different ids.
  EXPECT_NE(engine::Animator::StringToHash("Idle1"), engine::Animator::StringToHash("idle1"));
  engine::ManualClock clock;
  auto* anim = engine::GameObject::Create("pet")->AddComponent<engine::Animator>();
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().shortNameHash, 0);  // no controller, no state
  anim->SetController(Controller());
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).shortNameHash, kIdle);
  // The controller has nothing on layer 1, which reads like an animator without a state: id 0 and
  // an empty name.
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(1).shortNameHash, 0);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(1).name, "");
  anim->SetTrigger(engine::Animator::StringToHash("NoSuchTrigger"));
  clock.Step(0.1f);
  // An id that matches no parameter is ignored, so the step leaves Idle in place.
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().shortNameHash, kIdle);
  anim->SetTrigger(kAttack);
  // An armed trigger reads as true until a transition consumes it or ResetTrigger clears it.
  EXPECT_TRUE(anim->GetBool("Attack"));
  anim->ResetTrigger(kAttack);
  EXPECT_FALSE(anim->GetBool("Attack"));
  anim->SetTrigger(kAttack);
  clock.Step(0.1f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().shortNameHash, kAttack);
  // One step of the clip's full length reaches the exit time of 1.0, so Attack is left in this
  // same step.
  clock.Step(1.0f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().shortNameHash, kIdle);
}

// Records the events it is sent; only "Step" is one of its methods.
class StepReceiver : public engine::AnimationEventReceiver {
 public:
  // The result tells whether the name was handled; "Jump" gives false and leaves the count alone.
  bool ReceiveAnimationEvent(const std::string& functionName) override {
    if (functionName != "Step") return false;
    ++steps;
    return true;
  }
  int steps = 0;
};

TEST(Animator, ClipEventsCallReceiversOncePerPassedTime) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->animationClips = {{"run", 1.0f, true, {{"Step", 0.25f}, {"Step", 0.75f}, {"Jump", 0.5f}}},
                       {"wave", 1.0f, false, {{"Step", 0.5f}}}};
  c->parameters = {{"Wave", engine::AnimatorParameterType::Trigger}};
  c->states = {{"Run", "run", 1.0f}, {"Wave", "wave", 1.0f}};
  c->transitions = {{"Run", "Wave", {{"Wave", engine::AnimatorCondition::Mode::If, 0}}, std::nullopt}};
  engine::GameObject* go = engine::GameObject::Create("hero");
  auto* anim = go->AddComponent<engine::Animator>();
  auto* a = go->AddComponent<StepReceiver>();
  auto* b = go->AddComponent<StepReceiver>();
  auto* other = engine::GameObject::Create("other")->AddComponent<StepReceiver>();
  anim->SetController(c);

  struct Case {
    float seconds;
    int steps;  // total so far, per receiver of the node
  };
  // Running totals of the 1 s loop with steps at 0.25 and 0.75: 0.125 s gives 0, 0.25 gives 1,
  // 0.75 gives 2, 1.0 still 2, 2.0 gives 4. The last advance, from 2.0 to 4.5, passes 2.25, 2.75,
  // 3.25, 3.75 and 4.25, which makes 9. An event exactly at the end of an advance counts there and
  // not again in the next one. The times are exact in binary, so rounding cannot blur those edges.
  const Case cases[] = {{0.125f, 0}, {0.125f, 1}, {0.5f, 2}, {0.25f, 2}, {1.0f, 4}, {2.5f, 9}};
  for (const Case& k : cases) {
    anim->Advance(k.seconds);
    EXPECT_EQ(a->steps, k.steps) << "after " << k.seconds;
    EXPECT_EQ(b->steps, k.steps);
  }
  EXPECT_EQ(other->steps, 0);  // another node's receivers hear nothing

  // A clip that does not loop calls its events in its first pass only.
  anim->SetTrigger("Wave");
  // The zero-length advance takes the transition without passing time, so the following 3 s belong
  // wholly to Wave. Its one event adds 1 to the 9 so far; a looping clip would have added 3.
  anim->Advance(0.0f);
  anim->Advance(3.0f);
  EXPECT_EQ(a->steps, 10);
}

TEST(Camera, MainIsFirstEnabledTaggedCameraAndPoolReusesBySize) {
  auto* other = engine::GameObject::Create("ui")->AddComponent<engine::Camera>();
  // The camera that exists so far has no tag, so it does not count as the main one.
  EXPECT_EQ(engine::Camera::main(), nullptr);
  auto* mainObject = engine::GameObject::Create("main");
  mainObject->SetTag("MainCamera");
  auto* main = mainObject->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(), main);
  mainObject->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);
  // Deactivating the object takes its camera out of allCameras() as well as main(). The exact
  // comparison needs a world with no other active camera in it.
  EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{other});

  auto& pool = engine::RenderTexturePool::Instance();
  auto t = pool.Get(256, 256);
  pool.Release(t);
  pool.Release(t);
  // Releasing the same texture twice lists it once; otherwise two later requests could be handed
  // the same texture.
  EXPECT_EQ(pool.FreeCount(), 1u);
  // A request of another size does not use up the free 256 by 256 texture, which the next matching
  // request gets back.
  EXPECT_NE(pool.Get(128, 128), t);
  EXPECT_EQ(pool.Get(256, 256), t);
}

TEST(Animator, TriggerLogKeepsEveryTriggerWithItsGameTimeKnownOrNot) {
  engine::ManualClock clock;
  auto* anim = engine::GameObject::Create("pet")->AddComponent<engine::Animator>();
  anim->SetController(Controller());
  // Two frames of 0.25 s put the game time at 0.5, the time expected in the log below.
  clock.StepFrames(2, 0.25f);
  anim->SetTrigger("Attack");
  anim->SetTrigger("NotInController");
  anim->SetTrigger(engine::Animator::StringToHash("Attack"));
  anim->SetTrigger(engine::Animator::StringToHash("NoSuchId"));  // no name: not a trigger set
  // Four calls leave three entries: a name is logged even if the controller lacks it, and an id is
  // logged under the name it resolves to.
  ASSERT_EQ(anim->triggerLog().size(), 3u);
  EXPECT_EQ(anim->triggerLog()[1].name, "NotInController");
  EXPECT_FLOAT_EQ(anim->triggerLog()[0].time, 0.5f);
  anim->ClearTriggerLog();
  EXPECT_TRUE(anim->triggerLog().empty());
}

// A follow pet's animator is set a trigger every few frames of a whole run: the log keeps the
// latest ones, in order, not every one.
TEST(Animator, TriggerLogOfALongRunKeepsOnlyTheLatestTriggersInOrder) {
  auto* anim = engine::GameObject::Create("pet")->AddComponent<engine::Animator>();
  anim->SetController(Controller());
  const std::size_t sets = 10000;
  for (std::size_t i = 0; i < sets; ++i) anim->SetTrigger("T" + std::to_string(i));
  const auto& log = anim->triggerLog();
  // The bounds leave the log's exact capacity open.
  ASSERT_GE(log.size(), 16u);
  ASSERT_LE(log.size(), 256u);
  for (std::size_t k = 0; k < log.size(); ++k) {
    // The log must end with the last trigger set and have no gaps: with 200 entries kept, the
    // first is T9800 and the last T9999.
    ASSERT_EQ(log[k].name, "T" + std::to_string(sets - log.size() + k)) << k;
  }
}

TEST(AudioSource, PlaysOnAwakeOnlyWhenAskedAndRecordsEachClip) {
  engine::ManualClock clock;
  engine::GameObject* go = engine::GameObject::Create("fx");
  // The object is inactive while the source is set up, so playOnAwake is already false when
  // activation comes.
  go->SetActive(false);
  auto* quiet = go->AddComponent<engine::AudioSource>();
  quiet->clip = "whoosh";
  quiet->playOnAwake = false;
  go->SetActive(true);
  EXPECT_TRUE(quiet->played().empty());
  quiet->Play();
  quiet->clip.clear();
  quiet->Play();  // no clip: nothing
  ASSERT_EQ(quiet->played().size(), 1u);
  EXPECT_EQ(quiet->played()[0].clip, "whoosh");
}

TEST(ParticleSystem, StopsAfterItsDurationUnlessLooping) {
  engine::ManualClock clock;
  auto* once = engine::GameObject::Create("hit")->AddComponent<engine::ParticleSystem>();
  auto* looping = engine::GameObject::Create("aura")->AddComponent<engine::ParticleSystem>();
  looping->loop = true;
  EXPECT_TRUE(once->isPlaying());
  // Both systems start on Awake and have the default duration of 1 s. At the second frame the time
  // reaches 1.0, which stops the first; the looping one wraps to 0 and stands at 0.5 after the
  // third.
  clock.StepFrames(3, 0.5f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
}

TEST(VideoPlayer, PlaysItsLengthOnTheWallClockAndRoutesItsSound) {
  engine::ManualClock clock;
  engine::GameObject* go = engine::GameObject::Create("VideoTexture");
  auto* video = go->AddComponent<engine::VideoPlayer>();
  video->length = 1.0f;
  EXPECT_FALSE(video->isPlaying());  // not on awake unless asked
  video->Play();
  engine::Time::SetTimeScale(0.0f);  // a paused game does not hold the video
  clock.StepFrames(3, 0.25f);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_FLOAT_EQ(video->time(), 0.75f);
  // The fourth quarter second brings the time to the length of 1.0, and reaching it is enough to
  // end playback.
  clock.StepFrames(1, 0.25f);
  EXPECT_FALSE(video->isPlaying());
  // The time scale is set through a static call, not on this clock, so it is put back before going
  // on.
  engine::Time::SetTimeScale(1.0f);
  video->Play();
  video->Stop();
  EXPECT_FALSE(video->isPlaying());

  // Played when shown, stopped when hidden.
  video->playOnAwake = true;
  go->SetActive(false);
  // The object existed long before playOnAwake was set, so it is this activation that starts the
  // video, not its creation.
  go->SetActive(true);
  EXPECT_TRUE(video->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(video->isPlaying());

  video->SetTargetAudioSource(0, go);
  EXPECT_EQ(video->GetTargetAudioSource(0), go);
  // A track without a target gives null.
  EXPECT_EQ(video->GetTargetAudioSource(1), nullptr);
}

TEST(LayerMask, ProjectLayersByName) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("NPC"), 13);
  // A name that no layer has gives -1.
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nothing"), -1);
  engine::LayerMask::SetLayerName(20, "Extra");
  EXPECT_EQ(engine::LayerMask::LayerToName(20), "Extra");
}

}  // namespace
