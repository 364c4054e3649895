/*
 * Checks how the animation component finds, starts, stops and refuses clips by name, with no clock
 * involved, as playing here is only recorded state.
 */
#include "engine/render/animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace {

TEST(Animation, NamedClipsPlayAndStopAndADisabledComponentPlaysNothing) {
  engine::GameObject* go = engine::GameObject::Create("Machine");
  auto* animation = go->AddComponent<engine::Animation>();
  engine::AnimationClip ball, open;
  ball.name = "LotteryBall";
  ball.length = 1.648f;
  open.name = "LotteryOpen";
  open.length = 0.5f;
  animation->clips = {ball, open};
  ASSERT_NE(animation->GetClip("LotteryBall"), nullptr);
  EXPECT_FLOAT_EQ(animation->GetClip("LotteryBall")->length, 1.648f);
  EXPECT_EQ(animation->GetClip("Missing"), nullptr);
  // The named clips are no fallback: playing without a name needs the default clip, which is unset
  // here.
  EXPECT_FALSE(animation->Play()) << "no default clip";

  EXPECT_TRUE(animation->Play("LotteryOpen"));
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(animation->playingClip(), "LotteryOpen");
  EXPECT_FALSE(animation->Play("Missing"));
  EXPECT_EQ(animation->playingClip(), "LotteryOpen") << "an unknown clip leaves what plays";
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(animation->playingClip().empty());

  animation->SetEnabled(false);
  EXPECT_FALSE(animation->Play("LotteryBall"));
  // Only the start of LotteryOpen counts. Refused plays add nothing, and stopping does not reset
  // the count.
  EXPECT_EQ(animation->playCount(), 1);
}

}  // namespace
