/*
 * Drives the catch ball through a real battle room on a stepped clock and checks what a player or
 * listener would notice: the hit type, the broadcasts, the sounds with their times and which scene
 * objects survive. Some tests call the ball's handlers directly to fix the order of events; others
 * let physics or the drag events raise them. The fixture gathers broadcasts and sounds for the
 * running test and unhooks both afterwards. Destroyed objects are checked through ObjectRef, after
 * a clock step that lets the destruction take place.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/catch/fight_jl_ball_room_module.h"
#include "battle/catch/jl_ball.h"
#include "battle/catch/jl_ball_animation.h"
#include "battle/catch/jl_ball_info.h"
#include "battle/catch/throw_ball.h"
#include "battle/catch/throw_jl_ball_mgr.h"
#include "battle/fight_test_support.h"
#include "battle/object/pet_object.h"
#include "core/services/messenger.h"
#include "core/util/presentation_tools.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "ui/ui_framework_hooks.h"
#include "world/preview/input_drag_events.h"

namespace {

using namespace fight_test;

// The listener is a plain function without access to the fixture, so it reaches the running test's
// list through this pointer. It does not test for null: the pointer must be set while the listener
// is registered.
std::vector<std::uint32_t>* broadcasts = nullptr;
void OnHitType(std::uint32_t type) { broadcasts->push_back(type); }

// Each test starts with an initialised room against a wild pet and no ball; it makes the balls it
// needs through the room's module.
class JLBallTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    broadcasts = &heard;
    Messenger::AddListener(MsgEventType::THROW_BALL_HIT_TYPE, Callback<std::uint32_t>(&OnHitType));
    UIFrameworkHooks::Instance().playSFX = [this](const std::string& s) {
      sounds.emplace_back(static_cast<float>(engine::Time::timeAsDouble() - start), s);
    };
    room = &Room(Wild(7));
    room->Init();
    balls = room->GetRoomModule<FightJLBallRoomModule>();
    // Taken after the room is set up, so sound times count from the start of the test body.
    start = engine::Time::timeAsDouble();
  }
  void TearDown() override {
    Messenger::RemoveListener(MsgEventType::THROW_BALL_HIT_TYPE, Callback<std::uint32_t>(&OnHitType));
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    UIFrameworkHooks::Instance().playSFX = nullptr;
    broadcasts = nullptr;
    FightTest::TearDown();
  }
  // One clock step stands for 0.1 s. The added 0.5 rounds to the nearest step, so 1.4 gives 14
  // steps even if the float product falls just below 14.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) clock.Step();
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& [t, s] : sounds) out.push_back(s);
    return out;
  }

  FightRoom* room = nullptr;
  FightJLBallRoomModule* balls = nullptr;
  std::vector<std::uint32_t> heard;
  std::vector<std::pair<float, std::string>> sounds;
  double start = 0.0;
};

TEST_F(JLBallTest, AnOfferedBallIsTheItemsModelAtTheStartWithATaggedColliderAtTheTarget) {
  JLBallInfo* ball = balls->OfferThrowBall(100003);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(balls->GetJLBallInfo(), ball);
  engine::GameObject* go = ball->GetBallGO();
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "JLB8");
  EXPECT_EQ(go->transform()->position(), JLBallInfo::kInitThrowBallPos);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 30.0f, 1e-3f);
  EXPECT_FALSE(go->GetComponent<engine::Rigidbody>()->useGravity);
  EXPECT_EQ(go->GetComponent<engine::SphereCollider>()->radius, 0.11f);
  ASSERT_NE(ball->GetColliderGO(), nullptr);
  EXPECT_EQ(ball->GetColliderGO()->tag(), "FIGHT_BALL_TARGET");
  // The base scale (1, 1, 0.1) times 1.8.
  EXPECT_EQ(ball->GetColliderGO()->transform()->localScale(), engine::Vector3(1.8f, 1.8f, 0.18f));
  // Unknown items use the default model.
  EXPECT_EQ(JLBallInfo::BallResourceName(4711), "JLB9");
  EXPECT_EQ(JLBallInfo::BallResourceName(100010), "JLB6");
}

TEST_F(JLBallTest, TheHitTypeIsSentOnceWhicheverOfContactAndTimerComesFirst) {
  // Target first: a hit, and the timer then does nothing.
  JLBallInfo* hit = balls->OfferThrowBall(100003);
  hit->OnStartThrow();
  Seconds(0.5f);
  hit->OnCollideTarget();
  EXPECT_EQ(hit->GetJLBallHitType(), eJLBallHitType::ePBHT_Greate);
  // 2.5 s have now passed since the throw, well beyond the 1.5 s timer, yet a single 3 is heard:
  // the hit flag keeps the timer silent.
  Seconds(2.0f);
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(hit->GetBallGO()->GetComponent<engine::Rigidbody>(), nullptr);
  // The collider is only switched off when the result is sent, so it can still be asked for here.
  EXPECT_FALSE(hit->GetColliderGO()->activeSelf());

  // Timer first: missed after 1.5 s; a late hit still plays the capture and is only broadcast.
  heard.clear();
  // Offering another ball removes the one offered before, so the pointer hit must not be used from
  // here on.
  JLBallInfo* late = balls->OfferThrowBall(100000);
  late->OnStartThrow();
  Seconds(1.4f);
  EXPECT_EQ(late->GetJLBallHitType(), eJLBallHitType::ePBHT_Unknown);
  // The two waits of 1.4 s and 0.2 s put the 1.5 s limit between the checks, which shows that the
  // timer and no contact made the miss.
  Seconds(0.2f);
  EXPECT_EQ(late->GetJLBallHitType(), eJLBallHitType::ePBHT_Missed);
  late->OnCollideTarget();
  EXPECT_EQ(late->GetJLBallHitType(), eJLBallHitType::ePBHT_Missed);
  EXPECT_TRUE(late->IsHitTarget());
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(JLBallTest, AThrownBallFallingOnTheGroundMissesAndALaterTouchOfTheTargetIsIgnored) {
  engine::Time::SetFixedDeltaTime(0.02f);
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->SetTag("FIGHT_GROUD");
  ground->transform()->SetPosition(JLBallInfo::kInitThrowBallPos + engine::Vector3(0, -1.0f, 0));
  ground->AddComponent<engine::BoxCollider>()->size = {10, 0.2f, 10};
  JLBallInfo* ball = balls->OfferThrowBall(100003);
  // A zero force leaves gravity alone to move the ball. Its lower edge starts 0.11 below its
  // centre and the ground's top lies 0.9 below, so it falls 0.79 units, about 0.4 s at 9.81, and
  // lands long before the miss timer.
  ball->GetJLBall()->Throw({});
  Seconds(1.0f);
  EXPECT_TRUE(ball->IsHitFloor());
  EXPECT_EQ(ball->GetJLBallHitType(), eJLBallHitType::ePBHT_Missed);
  // Moved into the target's collider: the ball has classified its contact already.
  ball->GetColliderGO()->SetActive(true);
  ball->SetPosition(ball->GetColliderGO()->transform()->position());
  // The total stays at 1.3 s, short of the 1.5 s timer, which would broadcast a second miss and
  // break the expected list.
  Seconds(0.3f);
  EXPECT_FALSE(ball->IsHitTarget());
  EXPECT_EQ(heard, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_THROW", "SFX_MISTAKE_GROUND"}));
}

TEST_F(JLBallTest, TheCaptureFallAndComingOutFollowTheClipLengths) {
  JLBallInfo* ball = balls->OfferThrowBall(100003);
  JLBallAnimation* anim = ball->GetJLBallAnimation();
  ASSERT_NE(anim->GetAnimator(), nullptr);
  const float fall = AnimatorTool::GetAnimationTime(anim->GetAnimator(), "Fall");
  // The first ground sound is due 0.6 s before the clip ends, so a shorter clip would give a
  // negative delay and make the times below meaningless.
  ASSERT_GT(fall, 0.6f);
  bool captured = false;
  anim->PlayCapureAnima([&] { captured = true; });
  clock.Step();
  EXPECT_EQ(anim->GetAnimator()->GetCurrentAnimatorStateInfo().name, "CaptureLeft");
  // With the single step above this makes 1.7 s, just past the start of the fall at 1.6 s: the
  // ball has moved but the clip is still running.
  Seconds(1.6f);
  EXPECT_EQ(ball->GetBallGO()->transform()->position(), engine::Vector3(2.0f, 0.1f, 3.46f));
  EXPECT_FALSE(captured);
  Seconds(fall);
  EXPECT_TRUE(captured);
  ASSERT_EQ(sounds.size(), 4u);
  const std::pair<float, const char*> want[] = {{0.0f, "SFX_TARGET"}, {0.5f, "SFX_TAKE_IN"}, {1.6f + fall - 0.6f, "SFX_GROUND"},
                                                {1.6f + fall - 0.3f, "SFX_GROUND"}};
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    EXPECT_EQ(sounds[i].second, want[i].second);
    // The tolerance is slightly more than one clock step, since a delayed action can run only on a
    // step.
    EXPECT_NEAR(sounds[i].first, want[i].first, 0.11f) << want[i].second;
  }
  bool out = false;
  anim->PlayPetEnterAnima([&] { out = true; });
  // Stops one step short of the clip's end, then goes one step past it, so the completion is
  // pinned to the clip length.
  Seconds(AnimatorTool::GetAnimationTime(anim->GetAnimator(), "Enter") - 0.1f);
  EXPECT_FALSE(out);
  Seconds(0.2f);
  EXPECT_TRUE(out);
  EXPECT_FALSE(ball->GetBallGO()->activeSelf());
}

TEST_F(JLBallTest, TakingTheBallBackRemovesItAndShowsThePlayersPetAndTheRoomsReleaseRemovesEveryBall) {
  balls->RemoveThrowBallInfo();  // none offered: nothing
  PetObject* own = room->GetPlayerCampPetObject(1);
  // The pet is hidden first; otherwise its being visible at the end would prove nothing about
  // taking the ball back.
  own->SetVisible(false);
  engine::ObjectRef<engine::GameObject> first = balls->OfferThrowBall(100003)->GetBallGO();
  balls->RemoveThrowBallInfo();
  clock.Step();
  EXPECT_EQ(balls->GetJLBallInfo(), nullptr);
  EXPECT_TRUE(balls->GetJLBallInfoList().empty());
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_TRUE(own->GetGameObject()->activeSelf());
  // Drags without an offered ball are ignored.
  balls->OnDragStart({10, 10, 0});
  balls->OnDragEnd({10, 10, 0});

  // Created without being offered, so the offer below does not replace it and the list holds two
  // balls. The room's release must remove this one too.
  engine::ObjectRef<engine::GameObject> kept = balls->CreateJLBallInfo(100001, false)->GetBallGO();
  balls->OfferThrowBall(100002);
  EXPECT_EQ(balls->GetJLBallInfoList().size(), 2u);
  FightMgr::Instance().ReleaseFightRoom();
  clock.Step();
  EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(JLBallTest, TheDraggedCardReleasesTheOneItHeldAndForgetsADestroyedBall) {
  ThrowJLBallMgr& mgr = ThrowJLBallMgr::Instance();
  JLBallInfo* first = balls->CreateJLBallInfo(100001, false);
  JLBallInfo* second = balls->CreateJLBallInfo(100002, false);
  engine::ObjectRef<engine::GameObject> firstGO = first->GetBallGO();
  engine::ObjectRef<engine::GameObject> secondGO = second->GetBallGO();
  mgr.DragJLBall(first);
  // Dragging null is ignored: the card held before stays held and is not released.
  mgr.DragJLBall(nullptr);
  EXPECT_EQ(mgr.GetDragCard(), first);
  // Taking another card releases the first ball's scene objects, while its entry stays in the
  // room's list until the room is released. That is why the ball is followed by its object and no
  // longer by the pointer first.
  mgr.DragJLBall(second);
  clock.Step();
  EXPECT_EQ(mgr.GetDragCard(), second);
  EXPECT_EQ(firstGO.Get(), nullptr) << "the card held before is released";
  EXPECT_NE(secondGO.Get(), nullptr);
  mgr.DragJLBall(second);
  clock.Step();
  EXPECT_NE(secondGO.Get(), nullptr) << "the same card again stays";
  FightMgr::Instance().ReleaseFightRoom();
  clock.Step();
  EXPECT_FALSE(mgr.IsHaveDragCard()) << "a destroyed ball is no longer held";
}

TEST_F(JLBallTest, TheInputManagersDragEventsHoldTheOfferedBallAndLetItGo) {
  InputDragEvents& drags = InputDragEvents::Instance();
  // No ball offered: a drag holds nothing.
  drags.OnDragStartAction.Invoke(engine::Vector3(10, 10, 0));
  EXPECT_FALSE(balls->GetThrowBall()->IsMouseDown());
  // Ends the ignored drag, so the next one starts from a clean state with a ball on offer.
  drags.OnDragEndAction.Invoke(engine::Vector3(10, 10, 0));
  balls->OfferThrowBall(100003);
  drags.OnDragStartAction.Invoke(engine::Vector3(400, 200, 0));
  EXPECT_TRUE(balls->GetThrowBall()->IsMouseDown());
  // The gesture aims at the wild pet.
  EXPECT_NE(balls->GetThrowBall()->GetTarget(), nullptr);
  drags.OnDraggingAction.Invoke(engine::Vector3(400, 260, 0), 0.0f, -0.12f);
  clock.Step();
  drags.OnDragEndAction.Invoke(engine::Vector3(400, 260, 0));
  // The room's release unhooks the module: a later drag reaches no ball.
  FightMgr::Instance().ReleaseFightRoom();
  clock.Step();
  // Nothing is expected after this call. The room and its module are gone, so a handler still
  // hooked up would run on a destroyed object.
  drags.OnDragStartAction.Invoke(engine::Vector3(400, 200, 0));
}

}  // namespace
