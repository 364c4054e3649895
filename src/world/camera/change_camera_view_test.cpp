/*
 * Walks a target through ground areas and checks which framing the follow camera receives. The
 * fixture builds a camera, a target and a control object with its areas; At moves the target and
 * runs one frame, so the expectations after it read that frame's choice. The last test builds the
 * town scene instead and checks its areas point by point.
 */
#include "world/camera/change_camera_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_data.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

// Two overlapping squares in x and z: A over 0..10, B over 5..15; the default elsewhere.
class ChangeCameraViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->AddComponent<engine::Camera>();
    follow = cameraGo->AddComponent<engine::SmoothFollow>();
    target = engine::GameObject::Create("Player");
    root = engine::GameObject::Create(ChangeCameraViewControl::kObjectName);
    // The order of creation, default, A, B, gives the candidates' order, which makes A the first
    // listed.
    origin = Area(ChangeCameraViewControl::kDefaultAreaName, 0, 0, 0.0f);
    a = Area("A", 0, 10, 20.0f);
    b = Area("B", 5, 15, 30.0f);
    control = root->AddComponent<ChangeCameraViewControl>();
    clock.Step();  // the frame the components start in
  }
  void TearDown() override {
    for (engine::GameObject* go : {root, target, cameraGo}) engine::World::Instance().DestroyNow(go);
  }
  ChangeCameraViewPolygon* Area(const std::string& name, float lo, float hi, float distance) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    // Equal bounds leave an area without corners. The default can do without them, since it is
    // found by name and not tested for holding the target.
    if (hi > lo) {
      const float corners[4][2] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
      for (const auto& c : corners) {
        engine::GameObject* p = engine::GameObject::Create("p", go);
        p->AddComponent<ChangeCameraViewPolygonPoint>();
        p->transform()->SetPosition({c[0], 0, c[1]});
      }
    }
    // The corners are made first, so Awake finds them as soon as it runs.
    auto* area = go->AddComponent<ChangeCameraViewPolygon>();
    area->framing.distance = distance;
    // Height is a tenth of the distance: A gives 20 and 2, B gives 30 and 3, the default 0 and 0.
    area->framing.height = distance / 10;
    return area;
  }
  void At(float x, float z) {
    target->transform()->SetPosition({x, 0, z});
    clock.Step();
  }

  engine::ManualClock clock{0.025f};  // at least one physics step per frame
  engine::GameObject* cameraGo = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* root = nullptr;
  engine::SmoothFollow* follow = nullptr;
  ChangeCameraViewControl* control = nullptr;
  ChangeCameraViewPolygon* origin = nullptr;
  ChangeCameraViewPolygon* a = nullptr;
  ChangeCameraViewPolygon* b = nullptr;
};

// The order of the walk matters: (7, 7) lies in both squares, and its answer depends on the area
// before it. It is A after A, B after B, and A again after the default.
TEST_F(ChangeCameraViewTest, OverlapKeepsTheCurrentAreaAndLeavingGivesTheDefault) {
  follow->SetTarget(target->transform());
  struct Case {
    float x, z;
    int area;  // 0 default, 1 A, 2 B
    float distance;
  } walk[] = {
      {2, 2, 1, 20},      // into A
      {7, 7, 1, 20},      // the overlap keeps A
      {12, 12, 2, 30},    // only B
      {7, 7, 2, 30},      // back in the overlap: B stays
      {40, 40, 0, 0},  // outside both: the default
      {7, 7, 1, 20},      // from outside into the overlap: the first listed
  };
  ChangeCameraViewPolygon* const areas[] = {origin, a, b};
  for (const Case& c : walk) {
    At(c.x, c.z);
    EXPECT_EQ(control->curChangeViewPolygon, areas[c.area]) << c.x;
    EXPECT_EQ(follow->framing.distance, c.distance) << c.x;
    EXPECT_EQ(follow->framing.height, c.distance / 10) << c.x;
  }
}

TEST_F(ChangeCameraViewTest, AnAreaHandsItsWholeFramingToTheCamera) {
  follow->SetTarget(target->transform());
  // Eight different numbers, so a value left out or written to the wrong field shows in the
  // comparison.
  a->framing = {14.0f, 9.0f, 1.5f, 20.0f, 0.25f, 0.5f, 2.0f, 3.0f};
  At(2, 2);
  EXPECT_EQ(follow->framing, a->framing);
  At(40, 40);
  EXPECT_EQ(follow->framing, origin->framing);
}

TEST_F(ChangeCameraViewTest, AResetWritesTheSameAreaAgain) {
  follow->SetTarget(target->transform());
  At(2, 2);
  // A value that stays until the area's framing is written again.
  follow->framing.distance = 99.0f;
  At(3, 3);
  EXPECT_EQ(follow->framing.distance, 99.0f);  // same area: nothing written
  // With no current area, A counts as a change although the target never left it, and its 20
  // replaces the 99.
  control->SetCurChangeViewPolygonNull();
  At(3, 3);
  EXPECT_EQ(follow->framing.distance, 20.0f);
}

TEST_F(ChangeCameraViewTest, NothingWithoutATargetAndTheFirstStepWarmsTheCameraUp) {
  cameraGo->transform()->SetPosition({0, 0, 0});
  // Step returns before it chooses an area or warms up, since the follow component has no target
  // yet.
  At(2, 2);
  EXPECT_FALSE(control->isInited);
  EXPECT_EQ(control->curChangeViewPolygon, origin);
  follow->SetTarget(target->transform());
  follow->SetEnabled(false);  // only the warm-up moves the camera
  At(2, 2);
  EXPECT_TRUE(control->isInited);
  // A hundred follow steps bring the camera near its place: 20 behind the target and 2 up.
  const engine::Vector3 p = cameraGo->transform()->position();
  // Area A was chosen just before the warm-up, with distance 20 and height 20 / 10 = 2. Damping
  // may leave a small gap, hence the tolerances.
  EXPECT_NEAR(p.y, 2.0f, 0.5f);
  EXPECT_NEAR(engine::Vector3::Distance({p.x, 0, p.z}, {2, 0, 2}), 20.0f, 1.0f);
  const engine::Vector3 placed = p;
  At(2, 2);
  EXPECT_EQ(cameraGo->transform()->position(), placed);  // once only
}

TEST(ChangeCameraViewScene, TheTownsAreasSplitTheSquareFromTheFountain) {
  const std::string dir = testsupport::SourceDir().string();
  std::ifstream in(std::string(dir) + "/content/scenes/main/Scene_Town.scene");
  std::stringstream text;
  text << in.rdbuf();
  // Registered before the scene is built, so that its components can be made from their type
  // names.
  ChangeCameraViewControl::RegisterSceneTypes();
  engine::ManualClock clock(0.025f);
  std::vector<engine::GameObject*> roots = engine::BuildSceneObjects(engine::SceneData::Parse(text.str()));
  // One frame, so that the control has collected its areas.
  clock.Step();
  engine::GameObject* root = engine::GameObject::FindRoot(ChangeCameraViewControl::kObjectName);
  ASSERT_NE(root, nullptr);
  auto* control = root->GetComponent<ChangeCameraViewControl>();
  ASSERT_NE(control, nullptr);
  ASSERT_NE(control->originCameraView, nullptr);
  ASSERT_EQ(control->changeViewPolygon.size(), 2u);
  struct Case {
    engine::Vector3 at;
    int area;  // -1 none
  } cases[] = {{{20, 0, 12}, 0}, {{32, 0, 12}, 1}, {{12, 0, 10}, 0}, {{90, 0, 90}, -1}};
  for (const Case& c : cases) {
    // Each point is tried against both areas: the named one must hold it and the other must not.
    // With -1 neither may.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(control->changeViewPolygon[i]->IsConatain(c.at), i == c.area) << c.at.x;
  }
  EXPECT_NE(control->changeViewPolygon[0]->framing.distance, control->changeViewPolygon[1]->framing.distance);
  for (engine::GameObject* go : roots) engine::World::Instance().DestroyNow(go);
}

}  // namespace
