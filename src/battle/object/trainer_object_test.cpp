/*
 * Checks in a started battle that the trainer's model is placed, turned and given its hand anchor,
 * that SetBool completions follow the clip, and that the model is gone after the room is released.
 * Time is moved by hand through clock steps.
 */
#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/object/i_fight_object.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"

namespace {

using namespace fight_test;

class TrainerObjectTest : public FightTest {};

TEST_F(TrainerObjectTest, AHuntsTrainerIsTheRoleModelPlacedTurnedAndHoldingItsHandAnchor) {
  FightRoom& room = Room(Begin(4, Camp({{1, 7}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 1}}), {Pet(7, 1, 101), Pet(kWild, 1, 900, 14)}));
  room.Init();
  TrainerObject* trainer = room.GetRoomModule<FightObjectRoomModule>()->GetTrainerObject(1);
  ASSERT_NE(trainer, nullptr);
  engine::GameObject* model = trainer->GetGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->position(), engine::Vector3(-1.5f, 0.0f, -3.5f));
  EXPECT_NEAR(model->transform()->eulerAngles().y, 23.5f, 1e-3f);
  ASSERT_NE(trainer->GetPropPosGO(), nullptr);
  EXPECT_EQ(trainer->GetPropPosGO()->name(), "Bip001 Prop1");
  ASSERT_NE(trainer->GetAnimator(), nullptr);
  EXPECT_TRUE(trainer->GetAnimator()->GetBool("IsProp"));

  // With an animation name the completion runs once after that clip; without one never.
  int named = 0;
  int unnamed = 0;
  trainer->SetBool("IsRun", true, "run", [&] { ++named; });
  // Turns the flag back at once but does not cancel the completion already waiting from the call
  // before, so named still reaches one.
  trainer->SetBool("IsRun", false, "", [&] { ++unnamed; });
  EXPECT_FALSE(trainer->GetAnimator()->GetBool("IsRun"));
  for (int i = 0; i < 7; ++i) clock.Step();  // the clip is 0.8 s
  EXPECT_EQ(named, 0);
  for (int i = 0; i < 20; ++i) clock.Step();
  EXPECT_EQ(named, 1);
  EXPECT_EQ(unnamed, 0);

  // The reference reads null once the model is destroyed, so it can still be asked after the
  // release.
  engine::ObjectRef<engine::GameObject> held = model;
  FightMgr::Instance().ReleaseFightRoom();
  clock.Step();
  EXPECT_EQ(held.Get(), nullptr);
}

}  // namespace
