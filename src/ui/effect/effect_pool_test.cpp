// The effect pools' shared rules, the common pool, effect durations and effect sounds, over a
// small content folder of effect bundles written by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/object_pool.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animation.h"
#include "engine/render/animator.h"
#include "engine/render/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "ui/effect/effect_audio_ctrl.h"
#include "ui/effect/effect_pool_mgr.h"
#include "ui/effect/effect_spawn_pool.h"
#include "ui/effect/effect_tool.h"

namespace {

namespace fs = std::filesystem;

engine::AnimationClip Clip(const char* name, float length) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  return clip;
}

// Gives each test its own content folder, a four-row effect table and a clock moved by hand, so
// delays and durations can be checked by counting frames.
class EffectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    root = fs::temp_directory_path() / ("effects_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id and test name may have left behind.
    fs::remove_all(root);
    // Start delay, lifetime and duration add up to 0.2 + 0.3 + 0.5 = 1.0 s, the time the
    // once-effect test counts against.
    Write("effect/skill/testfx.bundle/fx_spark.tpl",
          R"({"name": "fx_spark", "components": [{"type": "ParticleSystem", "duration": 0.5, "startLifetime": 0.3, "startDelay": 0.2}]})");
    // The source has a clip of its own that plays on awake, and the middle item has no clip, so
    // both the switch-off in Start and the skipping of silent items show in the list of played
    // sounds.
    Write("effect/skill/testfx.bundle/fx_chime.tpl",
          R"({"name": "fx_chime", "components": [{"type": "AudioSource", "clip": "own", "playOnAwake": true},
              {"type": "EffectAudioCtrl", "items": [{"delayTime": 0.1, "clip": "ding"}, {"delayTime": 0.2}, {"delayTime": 0.3, "clip": "dong"}]}]})");
    // No components at all, which makes its duration zero.
    Write("effect/scene/testscene.bundle/fx_mist.tpl", R"({"name": "fx_mist", "components": []})");
    // The position of its own lets the screen effect test see whether the template's offset
    // survives being placed under a target.
    Write("effect/ui/fx_ui_star.bundle/fx_ui_star.tpl",
          R"({"name": "fx_ui_star", "position": [0, 5, 0], "components": [{"type": "Animation", "clip": "twinkle", "length": 0.5}]})");
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(root.string());
    // PlayOnce and EffectAudioCtrl both hand their delays to CoDelegator, so one is put in the
    // world before any effect is played.
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    // Row 3 names an asset that is never written and there is no row 99. These give the two ways a
    // spawn can fail: no asset and no row.
    ConfigUtility::FilleConfig<int32_t, EffectConfig>(Tsv({"ID", "EffectFolder", "EffectName"},
                                                          {{"1", "testfx", "fx_spark"}, {"2", "testscene", "fx_mist"},
                                                           {"3", "testfx", "fx_missing"}, {"4", "testfx", "fx_chime"}}),
                                                      EffectConfigMgr::Instance().config, "Effect");
  }
  void TearDown() override {
    // The override goes before the folder does, so that later tests are not pointed at a deleted
    // path.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    // The bundle folders do not exist yet, and opening a file for writing does not create them.
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  fs::path root;
  // Each frame lasts 0.1 s, so StepFrames(5) moves time on by half a second.
  engine::ManualClock clock{0.1f};
};

TEST_F(EffectPoolTest, EveryPrefixLeavesTheNameOnDespawn) {
  struct Case {
    const char* name;
    const char* stripped;
  };
  // Covers a prefix at the front, a doubled one, prefixes in the middle and at the end, and none.
  // The third case loses both and keeps what lies between: "a_" and "b_" join to "a_b_".
  for (const Case& c : {Case{"pool_object_fx", "fx"}, Case{"pool_object_pool_object_fx", "fx"},
                        Case{"a_pool_object_b_pool_object_", "a_b_"}, Case{"plain", "plain"}}) {
    EXPECT_EQ(EffectSpawnPool::StripPrefix(c.name), c.stripped) << c.name;
  }
}

TEST_F(EffectPoolTest, DespawnParksTheObjectAndSendsItsPooledChildrenBackDetached) {
  EffectSpawnPool pool("TestPool");
  engine::GameObject* templ = engine::GameObject::Create("shell");
  // Position (1, 2, 3) gives each axis its own value, so the later checks can tell that parking
  // changes x and leaves y at 2.
  engine::GameObject* outer = pool.Spawn(*templ, {1, 2, 3}, engine::Quaternion::identity());
  EXPECT_EQ(outer->name(), "pool_object_shell(Clone)");
  EXPECT_EQ(outer->transform()->localScale(), (engine::Vector3{1, 1, 1}));
  engine::GameObject* inner = pool.Spawn(*templ, {0, 0, 0}, engine::Quaternion::identity());
  engine::GameObject* innermost = pool.Spawn(*templ, {0, 0, 0}, engine::Quaternion::identity());
  // Builds a chain of three pooled objects, outer, inner and innermost, so that the hand-back has
  // to recurse through Despawn and DespawnChildren.
  inner->transform()->SetParent(outer->transform(), true);
  innermost->transform()->SetParent(inner->transform(), true);
  // Has no prefix, so it counts as part of the effect and must stay attached.
  engine::GameObject* plain = engine::GameObject::Create("Glow", outer);
  outer->SetName(std::string("pool_object_") + outer->name());  // prefixed twice

  EXPECT_TRUE(pool.Despawn(outer));
  EXPECT_EQ(outer->name(), "shell(Clone)");
  EXPECT_FALSE(outer->activeSelf());
  EXPECT_FLOAT_EQ(outer->transform()->position().x, EffectSpawnPool::kParkedX);
  EXPECT_FLOAT_EQ(outer->transform()->position().y, 2.0f);
  // The pooled child went back (its own pooled child too) and no longer hangs under its parent.
  for (engine::GameObject* child : {inner, innermost}) {
    EXPECT_EQ(child->name(), "shell(Clone)");
    EXPECT_FALSE(child->activeSelf());
  }
  EXPECT_FALSE(inner->transform()->IsChildOf(outer->transform()));
  EXPECT_FALSE(innermost->transform()->IsChildOf(inner->transform()));
  EXPECT_EQ(plain->transform()->parent(), outer->transform());
  // A prefixed child the pool did not make is detached to the top of the scene.
  engine::GameObject* again = pool.Spawn(*templ, {}, engine::Quaternion::identity());
  // The pool refuses this child, but DespawnChildren ignores that result, still detaches it, and
  // the parent's own hand-back still succeeds.
  engine::GameObject* foreign = engine::GameObject::Create("pool_object_foreign", again);
  EXPECT_TRUE(pool.Despawn(again));
  EXPECT_EQ(foreign->transform()->parent(), nullptr);
  EXPECT_EQ(foreign->name(), "foreign");
  // Outer, inner and innermost made three. One was taken out as "again" and has come back, and the
  // foreign object was refused and is not counted.
  EXPECT_EQ(pool.GetPool().ParkedCount(), 3u);
  // Handed out again: a parked copy, renamed once more.
  EXPECT_EQ(pool.Spawn(*templ, {}, engine::Quaternion::identity())->name(), "pool_object_shell(Clone)");
  // Something the pool did not make is parked but refused.
  EXPECT_FALSE(pool.Despawn(engine::GameObject::Create("pool_object_stranger")));
}

TEST_F(EffectPoolTest, DurationIsTheLongestActivePartOrAFixedLengthByName) {
  const auto make = [](const std::string& name) { return engine::GameObject::Create(name); };
  engine::GameObject* particles = make("fx_a");
  auto* p = particles->AddComponent<engine::ParticleSystem>();
  // Delay, lifetime and duration are summed: 0.25 + 0.5 + 1.0 = 1.75.
  p->startDelay = 0.25f;
  p->startLifetime = 0.5f;
  p->duration = 1.0f;
  engine::GameObject* hidden = engine::GameObject::Create("Off", particles);
  // Far longer than the parent's 1.75 s, so counting this inactive child would show at once.
  hidden->AddComponent<engine::ParticleSystem>()->duration = 9.0f;
  hidden->SetActive(false);
  EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(particles), 1.75f);

  engine::GameObject* animated = make("fx_b");
  auto controller = std::make_shared<engine::AnimatorController>();
  // The longest clip decides, not the sum or the first: 2.2 out of 0.4 and 2.2. The animator sits
  // on a child, so the search must go below the root.
  controller->animationClips = {Clip("open", 0.4f), Clip("close", 2.2f)};
  engine::GameObject::Create("Body", animated)->AddComponent<engine::Animator>()->SetController(controller);
  animated->AddComponent<engine::Animator>();  // without a controller: nothing
  EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(animated), 2.2f);

  engine::GameObject* legacy = make("fx_c");
  legacy->AddComponent<engine::Animation>()->clip = Clip("spin", 3.0f);
  // An animation without a clip adds nothing and must not break the search.
  engine::GameObject::Create("Empty", legacy)->AddComponent<engine::Animation>();
  EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(legacy), 3.0f);

  struct Fixed {
    const char* name;
    float seconds;
  };
  // The name is matched anywhere within the object's name, pool prefix included. The last entry
  // contains two of the names and takes 2.4, not 1.5.
  for (const Fixed& f : {Fixed{"HeNiuNai_GJ", 2.4f}, Fixed{"pool_object_xShaBaoCameray", 1.5f}, Fixed{"QiuYu_GJ_big", 2.3f},
                         Fixed{"ZhengZha_GJ", 1.0f}, Fixed{"HeNiuNai_GJ ShaBaoCamera", 2.4f}}) {
    engine::GameObject* go = make(f.name);
    // A 9 s particle system on each object proves that the fixed length replaces the measured one.
    go->AddComponent<engine::ParticleSystem>()->duration = 9.0f;
    EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(go), f.seconds) << f.name;
  }
  EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(make("fx_nothing")), 0.0f);
  EXPECT_FLOAT_EQ(EffectTool::GetEffectMaxDuration(nullptr), 0.0f);
}

TEST_F(EffectPoolTest, TheCommonPoolDespawnsAOnceEffectBeforeItsCallbackAfterItsDuration) {
  EffectPoolMgr& pool = EffectPoolMgr::Instance();
  std::vector<std::string> seen;
  // The callback captures fx by reference and reads it only on a later frame, when the assignment
  // has long been done. This holds because row 1 has its asset; a failed spawn would call back
  // before returning.
  engine::GameObject* fx = pool.PlaySkillOnceEffect(1, {0, 1, 0}, engine::Quaternion::identity(), [&] {
    seen.push_back(fx->activeSelf() ? "callback while out" : "callback after despawn");
  });
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->name(), "pool_object_fx_spark(Clone)");
  EXPECT_TRUE(engine::ObjectPool::Exists("CommonResource"));
  clock.StepFrames(9);  // 0.9 s of the 1.0 s
  EXPECT_TRUE(seen.empty());
  // Two frames reach 1.1 s, so the result does not hang on how ten steps of 0.1 round against 1.0.
  clock.StepFrames(2);
  EXPECT_EQ(seen, std::vector<std::string>{"callback after despawn"});
  EXPECT_EQ(fx->name(), "fx_spark(Clone)");

  // A scene effect without parts stays out until despawned; a once one goes on the next frame.
  engine::GameObject* mist = pool.PlaySceneEffect(2, {}, engine::Quaternion::identity());
  ASSERT_NE(mist, nullptr);
  // The effect's duration is zero, so a timer would have fired within these frames.
  // PlaySceneEffect sets none.
  clock.StepFrames(3);
  EXPECT_TRUE(mist->activeSelf());
  EXPECT_TRUE(pool.DespawnEffect(mist));
  EXPECT_FALSE(pool.DespawnEffect(engine::GameObject::Create("stranger")));
  // A counter rather than a flag, so that a second call of the callback would fail the test.
  int done = 0;
  ASSERT_NE(pool.PlaySceneOnceEffect(2, {}, engine::Quaternion::identity(), [&] { ++done; }), nullptr);
  clock.Step();
  clock.Step();
  EXPECT_EQ(done, 1);
}

TEST_F(EffectPoolTest, AOnceEffectThatCannotBePlayedCallsBackAtOnce) {
  struct Case {
    std::int32_t id;
    const char* why;
  };
  // Id 3 passes the table lookup and fails at the template, while id 99 fails at the table. Both
  // must end the same way for the caller.
  for (const Case& c : {Case{3, "no asset"}, Case{99, "no row"}}) {
    int done = 0;
    // No frame is stepped before the count is checked, which proves that the callback ran inside
    // the call itself.
    EXPECT_EQ(EffectPoolMgr::Instance().PlaySkillOnceEffect(c.id, {}, engine::Quaternion::identity(), [&] { ++done; }), nullptr);
    EXPECT_EQ(done, 1) << c.why;
    EXPECT_EQ(EffectPoolMgr::Instance().PlaySceneEffect(c.id, {}, engine::Quaternion::identity()), nullptr) << c.why;
  }
}

TEST_F(EffectPoolTest, AnEffectsSoundsPlayFromTheirDelaysAtEachSpawn) {
  EffectPoolMgr& pool = EffectPoolMgr::Instance();
  // Row 4 names the folder testfx, which was written only under effect/skill, so the scene lookup
  // finds no asset.
  engine::GameObject* fx = pool.PlaySceneEffect(4, {}, engine::Quaternion::identity());
  ASSERT_EQ(fx, nullptr);  // a skill effect is not a scene effect
  // The callback may be empty, and PlayOnce tests it before calling.
  fx = pool.PlaySkillOnceEffect(4, {}, engine::Quaternion::identity(), nullptr);
  ASSERT_NE(fx, nullptr);
  auto* source = fx->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  const auto clips = [source] {
    std::vector<std::string> out;
    for (const auto& p : source->played()) out.push_back(p.clip);
    return out;
  };
  // Half a second covers the last item's delay of 0.3 s.
  clock.StepFrames(5);
  // The source's own clip played as it woke; the first start turned that off and played the items.
  EXPECT_EQ(clips(), (std::vector<std::string>{"own", "ding", "dong"}));
  EXPECT_FALSE(source->playOnAwake);
  pool.DespawnEffect(fx);
  engine::GameObject* again = pool.PlaySkillOnceEffect(4, {}, engine::Quaternion::identity(), nullptr);
  // The pool must hand back the same object, since only then is its component past its first
  // start, with OnEnable playing the items.
  ASSERT_EQ(again, fx);
  clock.StepFrames(5);
  // The list carries on from the first round. "own" is not repeated because Start turned
  // play-on-awake off.
  EXPECT_EQ(clips(), (std::vector<std::string>{"own", "ding", "dong", "ding", "dong"}));
}

TEST_F(EffectPoolTest, AScreenEffectPlaysOnceUnderItsTargetForItsDuration) {
  engine::GameObject* button = engine::GameObject::Create("Button");
  // Moving the target away from the origin separates the effect's local position from its world
  // position.
  button->transform()->SetPosition({100, 0, 0});
  EXPECT_FLOAT_EQ(EffectTool::PlayUIEffectOnce(button, "fx_ui_star"), 0.5f);
  ASSERT_EQ(button->transform()->childCount(), 1);
  // Held through a reference, which turns empty when the object is destroyed; a plain pointer
  // could not be asked afterwards.
  engine::ObjectRef<engine::GameObject> star = button->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(star->transform()->localPosition(), (engine::Vector3{0, 5, 0}));
  // 0.4 s of the 0.5 s have passed here, and the next three frames carry it to 0.7 s.
  clock.StepFrames(4);
  EXPECT_TRUE(star);
  clock.StepFrames(3);
  EXPECT_FALSE(star);
  // Nothing to show: nothing made, and a negative length says so.
  EXPECT_LT(EffectTool::PlayUIEffectOnce(button, "fx_ui_none"), 0.0f);
  EXPECT_LT(EffectTool::PlayUIEffectOnce(nullptr, "fx_ui_star"), 0.0f);
}

}  // namespace
