/*
 * Runs the presentation helpers on real game objects and components, with ManualClock stepping
 * frames where a result depends on updates. The cases centre on which objects a helper reaches,
 * inactive ones included or left out, and on what happens with no tweens, no controller or a tag
 * out of range. The lookups and the material helper of EngineExtends are covered here too.
 */
#include "core/util/presentation_tools.h"

#include <gtest/gtest.h>

#include "core/util/engine_extends.h"
#include "core/util/mesh_sorting_order.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_tween.h"

namespace {

using engine::GameObject;

TEST(Layer, NamedLayersAndWholeTreeIncludingInactive) {
  EXPECT_EQ(Layer::UILayer, 5);
  EXPECT_EQ(Layer::UILayerMask, 1 << 5);
  EXPECT_EQ(Layer::NPCLayer, 13);
  GameObject* root = GameObject::Create("model");
  GameObject* hidden = GameObject::Create("hidden", root);
  // The leaf sits below an inactive object, so its layer changes only if the walk passes through
  // that object.
  GameObject* leaf = GameObject::Create("leaf", hidden);
  hidden->SetActive(false);
  Layer::SetLayer(root, Layer::PlayerLayer);
  EXPECT_EQ(leaf->layer(), Layer::PlayerLayer);
  Layer::SetLayer(nullptr, 3);  // ignored
}

TEST(SortingLayer, AddOrderShiftsRenderersAndMeshOrdersOfActiveObjectsOnly) {
  GameObject* root = GameObject::Create("npc");
  auto* rend = root->AddComponent<engine::Renderer>();
  auto* keeper = root->AddComponent<MeshSortingOrder>();
  // Component and renderer start equal, so both should show the same shifted value.
  keeper->order = 5;
  rend->sortingOrder = 5;
  GameObject* off = GameObject::Create("off", root);
  auto* offRend = off->AddComponent<engine::Renderer>();
  off->SetActive(false);

  SortingLayer::AddOrder(root, -2);
  EXPECT_EQ(rend->sortingOrder, 3);
  EXPECT_EQ(keeper->order, 3);
  // Still at its initial 0: the inactive child was left out.
  EXPECT_EQ(offRend->sortingOrder, 0);
  // Changes the renderer to 9 while the keeper's order stays 3, which sets up the frame step
  // below.
  SortingLayer::SetOrder(root, 9);
  EXPECT_EQ(rend->sortingOrder, 9);
  engine::ManualClock clock;
  clock.Step();  // the keeper puts its own order back every frame
  EXPECT_EQ(rend->sortingOrder, 3);
}

TEST(Tag, SetAndTestByMemberAndRefuseOutOfRange) {
  GameObject* go = GameObject::Create("ground");
  Tag::SetTagName(go, eGameObjectTag::eGOT_SceneGround);
  EXPECT_TRUE(Tag::IsTagName(go, eGameObjectTag::eGOT_SceneGround));
  EXPECT_FALSE(Tag::IsTagName(go, eGameObjectTag::eGOT_FightObject));
  // eGOT_Cnt is 2, one past the last name in the table.
  EXPECT_THROW(Tag::SetTagName(go, eGameObjectTag::eGOT_Cnt), std::out_of_range);
}

TEST(TweenTool, LongestTweenGetsTheFinishAndFirstOfEqualsWins) {
  GameObject* go = GameObject::Create("hint");
  EXPECT_EQ(TweenTool::GetGameObjectTweenMaxDuration(go, true), 0.0f);
  // Must return quietly, with the callback unused.
  TweenTool::SetOnFinished(go, [] {}, true);  // nothing to set

  auto* a = go->AddComponent<engine::TweenAlpha>();
  auto* b = go->AddComponent<engine::TweenScale>();
  a->duration = 0.5f;
  // Equal durations force the tie, which the tween added first should win.
  b->duration = 0.5f;
  b->delay = 3.0f;  // delays do not count
  EXPECT_EQ(TweenTool::GetGameObjectTweenMaxDuration(go, false), 0.5f);
  int finished = 0;
  TweenTool::SetOnFinished(go, [&] { ++finished; }, false);
  TweenTool::ResetGameObjectTween(go, false);
  TweenTool::PlayGameObjectTween(go, true, false);
  engine::ManualClock clock;
  // Forty frames of 0.05 s make 2 s: enough for a's 0.5 s, but short of b's 3 s delay plus 0.5 s.
  // A count of 1 therefore shows that a carries the callback.
  clock.StepFrames(40, 0.05f);
  EXPECT_EQ(finished, 1);  // only the first tween carries it
}

TEST(AnimatorTool, ClipTimesAndEngineExtendsLookups) {
  auto* anim = GameObject::Create("pet")->AddComponent<engine::Animator>();
  // No controller is set yet, so the fallback time is returned.
  EXPECT_EQ(AnimatorTool::GetAnimationTime(anim, "any"), 0.2f);
  EXPECT_FALSE(EngineExtends::HasAnimationClip(anim, "walk"));
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->animationClips = {{"walk", 2.0f, true, {}}};
  controller->parameters = {{"Speed", engine::AnimatorParameterType::Float}};
  anim->SetController(controller);
  anim->speed = 2.0f;
  // A clip of 2 s played at speed 2.
  EXPECT_EQ(AnimatorTool::GetAnimationTime(anim, "walk"), 1.0f);
  EXPECT_EQ(AnimatorTool::GetAnimationTime(anim, "run"), 0.0f);
  EXPECT_TRUE(EngineExtends::HasAnimationClip(anim, "walk"));
  EXPECT_TRUE(EngineExtends::HasParameter(anim, "Speed"));
  // Parameter names are case-sensitive.
  EXPECT_FALSE(EngineExtends::HasParameter(anim, "speed"));
}

TEST(EngineExtends, SetMaterialReachesOwnCopiesOnInactiveObjectsToo) {
  auto shared = std::make_shared<engine::Material>();
  GameObject* root = GameObject::Create("model");
  GameObject* off = GameObject::Create("off", root);
  off->SetActive(false);
  root->AddComponent<engine::Renderer>()->SetSharedMaterial(shared);
  // Both renderers start from one shared material, so a write to it instead of a copy would show
  // at the end.
  off->AddComponent<engine::Renderer>()->SetSharedMaterial(shared);
  int calls = 0;
  EngineExtends::SetMaterial(root, [&](engine::Material& m) {
    ++calls;
    m.SetFloat("_Alpha", 0.5f);
  });
  // One call for each renderer, the one on the inactive object included.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(shared->HasProperty("_Alpha"));  // the shared one is untouched
}

}  // namespace
