/*
 * Checks ActorBike by itself, without an ActorView, through one mount, a repeat of the same id and
 * a dismount with id 0.
 */
#include "world/actor/actor_ride.h"

#include <gtest/gtest.h>

#include "core/util/presentation_tools.h"
#include "world/actor/actor_test_support.h"

namespace {

TEST(ActorRide, TheModelSitsUnderTheRiderOnThePlayerLayerAndTheSameIdLoadsNothing) {
  UseContentRides();
  engine::GameObject* rider = engine::GameObject::Create("Rider");
  ActorBike bike(rider->AddComponent<engine::Animator>());
  bike.Ride(1);
  engine::GameObject* model = bike.GetBikeGO();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform()->parent(), rider->transform());
  EXPECT_EQ(model->layer(), Layer::PlayerLayer);
  EXPECT_EQ(model->transform()->GetChild(0)->gameObject()->layer(), Layer::PlayerLayer);
  EXPECT_NE(bike.GetRideAnimator(), nullptr);
  // The same pointer afterwards shows the model was kept, whereas ActorView::RideBike drops its
  // ride and builds a new one for a repeated id.
  bike.Ride(1);
  EXPECT_EQ(bike.GetBikeGO(), model);
  bike.Ride(0);
  EXPECT_FALSE(bike.IsRideBike());
  EXPECT_EQ(bike.GetRideAnimator(), nullptr);
  ClearContentRides();
}

}  // namespace
