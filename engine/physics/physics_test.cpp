/*
 * Checks contacts, ray casts, joints, pointer callbacks, taps and falling bodies by stepping a
 * manual clock and comparing what behaviours were told. Most tests build objects through the
 * fixture, which pairs a collider with a recorder writing to one shared log. Positions and input
 * are set before a step, which then runs the passes that see them. Logs are compared whole, so the
 * order of callbacks is checked too, and they are cleared between phases.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Needs log set before the first callback, since Say writes through it without a check; Make sets
// it as soon as the component is added.
class Recorder : public Behaviour, public PhysicsReceiver {
 public:
  std::vector<std::string>* log = nullptr;
  void Say(const std::string& s) { log->push_back(name() + ":" + s); }
  void OnTriggerEnter(Collider* o) override { Say("triggerEnter " + o->name()); }
  // An exit can come with a null collider, when the other side was destroyed; an enter has a live
  // one to name.
  void OnTriggerExit(Collider* o) override { Say("triggerExit " + (o != nullptr ? o->name() : "(gone)")); }
  void OnCollisionEnter2D(const Collision2D& c) override { Say("collisionEnter2D " + c.gameObject->name()); }
  void OnCollisionExit2D(const Collision2D& c) override { Say("collisionExit2D " + c.gameObject->name()); }
  void OnJointBreak(float f) override { Say("jointBreak " + std::to_string(static_cast<int>(f))); }
  void OnMouseDown() override { Say("down"); }
  void OnMouseDrag() override { Say("drag"); }
  void OnMouseEnter() override { Say("enter"); }
  void OnMouseExit() override { Say("exit"); }
  void OnMouseUp() override { Say("up"); }
  void OnMouseUpAsButton() override { Say("upAsButton"); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Each recorder points at the fixture's own log. GoogleTest builds a new fixture for each test,
  // so that log starts empty.
  template <class C>
  GameObject* Make(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<C>();
    go->AddComponent<Recorder>()->log = &log;
    return go;
  }
  // 200 by 100 pixels over 20 by 10 units, looking along z at the origin from z = -10.
  static void OrthographicMainCamera() {
    Screen::SetResolution(200, 100);
    GameObject* camGo = GameObject::Create("Cam");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the visible height: 5 gives 10 units over 100 pixels, so 10 pixels are one unit and
    // pixel (190, 50) looks at x = 9.
    cam->orthographicSize = 5.0f;
  }
  ManualClock clock{0.1f};
  std::vector<std::string> log;
};

TEST_F(PhysicsTest, TriggersAndCollisionsEnterOnceAndExitWhenTheOverlapEnds) {
  GameObject* zone = Make<SphereCollider>("Zone", {0, 0, 0});
  zone->GetComponent<SphereCollider>()->isTrigger = true;
  GameObject* box = Make<BoxCollider>("Box", {3, 0, 0});
  GameObject* a = Make<CircleCollider2D>("A", {10, 0, 0});
  // The box spans x 10.4 to 11.4 and the circle at 10 reaches 10.5, so this pair overlaps from the
  // first step, while the sphere and the box at 3 are still apart.
  Make<BoxCollider2D>("B", {10.9f, 0, 0});
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"A:collisionEnter2D B", "B:collisionEnter2D A"}));
  log.clear();
  box->transform()->SetPosition({0.9f, 0, 0});  // box edge at 0.4 inside the sphere of radius 0.5
  a->transform()->SetPosition({20, 0, 0});
  clock.Step();
  // The 3D pair is expected before the 2D pair, and within a pair the object made first is told
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"Zone:triggerEnter Box", "Box:triggerEnter Zone", "A:collisionExit2D B",
                                           "B:collisionExit2D A"}));
  log.clear();
  clock.Step();
  EXPECT_TRUE(log.empty());  // staying raises no enter again
  // Destroyed while the two still overlap. The zone's own recorder goes with it, so one exit line
  // is expected and not two.
  DestroyImmediate(zone);
  clock.Step();
  // The other side is gone: the survivor is told, with no collider.
  EXPECT_EQ(log, (std::vector<std::string>{"Box:triggerExit (gone)"}));
}

TEST_F(PhysicsTest, RaycastsFindTheNearestColliderAndJointsBreakOnlyBeyondTheirLimit) {
  // The farther object is made first, so that returning the first collider found would not pass
  // for the nearest.
  Make<BoxCollider>("Far", {0, 0, 10});
  Make<SphereCollider>("Near", {0, 0, 5});
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  ASSERT_TRUE(Physics::Raycast(ray));
  EXPECT_EQ(Physics::Raycast(ray)->collider->name(), "Near");
  // The sphere's centre at 5 less its radius 0.5. The limit of 4.0 below stops short of that, and
  // the ray at x = 2 passes beside both shapes, which reach only to x = 0.5.
  EXPECT_FLOAT_EQ(Physics::Raycast(ray)->distance, 4.5f);
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);
  EXPECT_FALSE(Physics::Raycast(ray, 4.0f));
  EXPECT_FALSE(Physics::Raycast({{2, 0, 0}, {0, 0, 1}}));

  GameObject* held = Make<BoxCollider>("Held", {50, 0, 0});
  Joint* joint = held->AddComponent<Joint>();
  joint->breakForce = 100.0f;
  // A force equal to the limit holds; only a greater one breaks the joint.
  EXPECT_FALSE(Physics::ApplyJointForce(joint, 100.0f));
  // The joint is destroyed by this call, so the pointer must not be used after it.
  EXPECT_TRUE(Physics::ApplyJointForce(joint, 250.0f));
  EXPECT_EQ(log, (std::vector<std::string>{"Held:jointBreak 250"}));
}

// An upright capsule of radius 0.8 and height 2.5 around (0, 1, 0): side, caps and misses.
TEST_F(PhysicsTest, RaysHitACapsuleOnItsSideAndItsCaps) {
  GameObject* go = Make<CapsuleCollider>("Capsule", {0, 0, 0});
  auto* capsule = go->GetComponent<CapsuleCollider>();
  capsule->center = {0, 1, 0};
  capsule->radius = 0.8f;
  // The half spine is 2.5 / 2 - 0.8 = 0.45, which puts the cap centres at y 0.55 and 1.45 and the
  // ends at -0.25 and 2.25.
  capsule->height = 2.5f;
  struct Case {
    Ray ray;
    std::optional<float> distance;
  };
  // In the top cap case the ray passes 0.75 above the cap centre at 1.45, so it enters sqrt(0.64 -
  // 0.5625), about 0.278, before the axis, at distance 4.722.
  const Case cases[] = {
      {{{0, 1, -5}, {0, 0, 1}}, 4.2f},      // the side
      {{{0, 1.4f, -5}, {0, 0, 1}}, 4.2f},   // still the side: the spine ends at 1.45
      {{{0, 2.2f, -5}, {0, 0, 1}}, 5.0f - std::sqrt(0.64f - 0.75f * 0.75f)},  // the top cap
      {{{0, 5, 0}, {0, -1, 0}}, 2.75f},     // down onto the top cap
      {{{0, 2.5f, -5}, {0, 0, 1}}, std::nullopt},  // just above the top
      {{{0.9f, 1, -5}, {0, 0, 1}}, std::nullopt},  // beside it
  };
  for (const Case& c : cases) {
    const std::optional<RaycastHit> hit = Physics::Raycast(c.ray);
    // An assert, as a mismatch must end the test before the empty optional of either side is read
    // below.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.ray.origin.y << " " << c.ray.origin.x;
    if (hit) {
      EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    }
  }
  const Bounds b = capsule->bounds();
  EXPECT_FLOAT_EQ(b.min.y, -0.25f);
  EXPECT_FLOAT_EQ(b.max.y, 2.25f);
}

TEST_F(PhysicsTest, PointerCallbacksFollowTheMouseOverCollidersSeenByTheMainCamera) {
  OrthographicMainCamera();
  Make<BoxCollider>("Target", {0, 0, 0});
  // The centre pixel looks at the world origin, inside the target; the other looks at x = 9, well
  // off the unit box.
  const Vector2 centre(100, 50), aside(190, 50);

  Input::SetMousePosition(aside);
  clock.Step();
  Input::SetMousePosition(centre);
  clock.Step();
  Input::SetMouseButton(0, true);
  clock.Step();
  // A second step with the button held: the press frame gives only the down, the next one the
  // drag.
  clock.Step();
  Input::SetMouseButton(0, false);
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Target:enter", "Target:down", "Target:drag", "Target:up",
                                           "Target:upAsButton"}));
  log.clear();
  // Released elsewhere: up without the button release, and the pointer leaves.
  Input::SetMouseButton(0, true);
  clock.Step();
  // The move and the release reach the same pointer pass. The object that was pressed still gets
  // its up, after the exit, though the pointer is no longer over it.
  Input::SetMousePosition(aside);
  Input::SetMouseButton(0, false);
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:exit", "Target:up"}));
}

TEST_F(PhysicsTest, ATouchEndingWhereItBeganReportsTheSceneObjectAndPointUnderIt) {
  OrthographicMainCamera();
  Make<SphereCollider>("Ball", {0, 0, 0});
  std::vector<std::string> taps;
  const auto token = Physics::sceneTapped().Add([&](Vector3 at, GameObject* go) {
    // The point is logged in tenths of a unit: z = -0.5 reads as z-5. A slip of 3 pixels is x =
    // 0.3, where the ball's surface lies at z = -sqrt(0.25 - 0.09) = -0.4.
    taps.push_back((go != nullptr ? go->name() : std::string("none")) + " z" + std::to_string(static_cast<int>(at.z * 10)));
  });
  struct Case {
    Vector2 from, to;
    const char* expected;  // null: no tap
  };
  const std::vector<Case> cases{
      {{100, 50}, {100, 50}, "Ball z-5"},   // on the ball: its near surface
      {{100, 50}, {103, 50}, "Ball z-4"},   // a little slip is still a tap, cast where it ended
      {{190, 50}, {190, 50}, "none z0"},    // empty ground
      {{100, 50}, {140, 50}, nullptr},      // a drag
  };
  for (const Case& c : cases) {
    taps.clear();
    Input::BeginTouch(1, c.from);
    clock.Step();
    Input::MoveTouch(1, c.to);
    clock.Step();
    Input::EndTouch(1);
    clock.Step();
    // One more step without a touch, so that a tap raised twice would show up as a second entry.
    clock.Step();
    EXPECT_EQ(taps, c.expected != nullptr ? std::vector<std::string>{c.expected} : std::vector<std::string>{})
        << c.from.x << "->" << c.to.x;
  }
  // The handler holds a reference to the local list, so it must be removed before this test
  // returns.
  Physics::sceneTapped().Remove(token);
}

}  // namespace

}  // namespace engine

namespace engine {
namespace {

// Keeps one tag for each collision entered, so the size of the list is also the number of enters.
class TagRecorder : public Behaviour, public PhysicsReceiver {
 public:
  std::vector<std::string> tags;
  void OnCollisionEnter(const Collision& c) override { tags.push_back(c.gameObject->tag()); }
};

TEST_F(PhysicsTest, AThrownBallFallsUnderGravityOntoTheTargetAndEntersItOnce) {
  Time::SetFixedDeltaTime(0.02f);
  GameObject* target = GameObject::Create("Target");
  target->SetTag("FIGHT_BALL_TARGET");
  target->transform()->SetPosition({0, 0, 3});
  // Tall enough that the ball, which drops about 2 units on its way, still meets it: y runs from
  // -5 to 5 and the near face is at z = 2.9.
  target->AddComponent<BoxCollider>()->size = {2, 10, 0.2f};
  GameObject* ball = GameObject::Create("Ball");
  SphereCollider* sphere = ball->AddComponent<SphereCollider>();
  sphere->radius = 0.11f;
  sphere->SetEnabled(false);
  auto* seen = ball->AddComponent<TagRecorder>();
  auto* body = ball->AddComponent<Rigidbody>();
  body->useGravity = false;
  ball->transform()->SetPosition({0, 0.5f, 0});
  for (int i = 0; i < 5; ++i) clock.Step(0.02f);
  EXPECT_EQ(ball->transform()->position().y, 0.5f);  // held still with gravity off
  sphere->SetEnabled(true);
  body->useGravity = true;
  body->AddForce({0, 0, 200});  // 4 units per second along z after one step of 0.02 s
  std::size_t steps = 0;
  // The ball moves 0.08 a step and touches at z = 2.79, after about 35 steps. The bound ends the
  // loop if contact never comes.
  while (seen->tags.empty() && steps < 100) {
    clock.Step(0.02f);
    ++steps;
  }
  ASSERT_EQ(seen->tags, (std::vector<std::string>{"FIGHT_BALL_TARGET"}));
  EXPECT_LT(ball->transform()->position().y, 0.5f);
  EXPECT_NEAR(body->velocity.z, 4.0f, 1e-4f);
  // Three more steps carry the ball only 0.24 further, still inside the target, so these are stays
  // and must not add an enter.
  for (int i = 0; i < 3; ++i) clock.Step(0.02f);
  EXPECT_EQ(seen->tags.size(), 1u);
}

// The plane spans all x and y at z = 5, so a ray starting off the axis still meets it at 5. One
// pointing away and one running parallel give no distance.
TEST(PlaneTest, APlaneFromANormalAndAPointMeetsRaysInFrontOnly) {
  const Plane plane(Vector3::back(), {0, 0, 5});
  EXPECT_NEAR(*plane.Raycast({{1, 2, 0}, {0, 0, 1}}), 5.0f, 1e-5f);
  EXPECT_FALSE(plane.Raycast({{0, 0, 0}, {0, 0, -1}}).has_value());
  EXPECT_FALSE(plane.Raycast({{0, 0, 0}, {1, 0, 0}}).has_value());
}

}  // namespace
}  // namespace engine
