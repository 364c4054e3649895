/*
 * Turns a press, drag and release of the pointer into ball movement, spin and finally a throw or a
 * reset of the ball. The press fixes a drag plane and starts a sampling routine, the drag moves
 * the ball and records where it was and when, and the per-frame update turns the child and counts
 * spin. The release stops the sampling and combines the recorded samples, the stillness check and
 * the spin state into one velocity. The samples and spin counters are shared by these steps and
 * are reset on the next press.
 */
#include "battle/catch/throw_ball.h"

#include <algorithm>
#include <cmath>

#include "battle/catch/jl_ball.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {

// Linear and unclamped, so callers clamp x to the range first; an empty range gives lo instead of
// dividing by zero.
float MapRange(float x, float a, float b, float lo, float hi) { return b != a ? lo + (x - a) / (b - a) * (hi - lo) : lo; }

}  // namespace

float ThrowBall::SpinFrame(Spin& spin, bool moved, float dx, float dy, float angle, bool& spinDown) {
  spinDown = false;
  float turn = 0.0f;
  if (moved) {
    // The first moving frame only starts the spin, since there is no earlier frame of it to
    // compare with.
    if (spin.isStartRoate) {
      if (dx > dy) {
        spin.totalX += kSpinStep;
      } else if (std::fabs(dx - dy) > 0.001f) {
        spin.totalY += kSpinStep;
      }
      // Sixteen steps reach only 1.92, so each axis needs seventeen. The flag then stays set until
      // the next press or a completed spin-down.
      if (spin.totalX >= kCurveSpin && spin.totalY >= kCurveSpin) spin.isCurveThrow = true;
    }
    spin.isStartRoate = true;
    // Every moving frame casts one vote and the majority sets the direction, so a single jittery
    // frame, or the jump of the angle from 180 to -180, does not flip an established spin. A tie
    // gives -1.
    if (spin.lastAngel >= angle) {
      ++spin.dRight;
    } else {
      ++spin.dLeft;
    }
    spin.angleDirection = spin.dLeft < spin.dRight ? 1 : -1;
    turn = spin.angleDirection == 1 ? kSpinDegrees : -kSpinDegrees;
  } else if (spin.isStartRoate) {
    // Reported on every still frame while isStartRoate is set; SpinDownRoutine clears that flag,
    // so a resting ball does not keep restarting it.
    spinDown = true;
  }
  spin.lastAngel = angle;
  return turn;
}

std::optional<ThrowBall::Release> ThrowBall::ReleaseVelocity(const std::vector<engine::Vector3>& ballPos,
                                                             const std::vector<float>& ballTime, engine::Vector3 p,
                                                             float now, bool stillSinceLastSample, engine::Vector3 minThrow,
                                                             engine::Vector3 maxThrow, bool isCurveThrow,
                                                             std::int32_t angleDirection) {
  if (ballPos.empty() || ballPos.size() != ballTime.size()) return std::nullopt;
  // Measuring from the next-to-last sample keeps a full recorded step in the distance, as the last
  // sample can lie almost at the release point.
  const std::size_t k = ballPos.size() >= 2 ? ballPos.size() - 2 : 0;
  const engine::Vector3 d = p - ballPos[k];
  if (stillSinceLastSample || !(p.y > ballPos[k].y)) return std::nullopt;
  const float elapsed = now - ballTime[k];
  // A release in the sample's own instant has no speed to measure.
  if (!(elapsed > 0.0f)) return std::nullopt;
  // Depth speed comes from the length of the flick. For d = (0.3, 0.4, 0) over 0.1 s the length is
  // 0.5 and v = (3, 4, 6.5); with the default limits x becomes 0.5, y about 0.80 and z about 2.50.
  engine::Vector3 v = engine::Vector3(d.x, d.y, 1.3f * d.magnitude()) * (1.0f / elapsed);
  // Tested before the clamp, which would otherwise lift a weak flick to the least throw.
  if (v.magnitude() < minThrow.z) return std::nullopt;
  v.x = engine::Mathf::Clamp(v.x / 6.0f, minThrow.x, maxThrow.x);
  v.y = engine::Mathf::Clamp(v.y / 4.5f, minThrow.y, maxThrow.y);
  v.z = engine::Mathf::Clamp(v.z, minThrow.z, maxThrow.z);
  v.y = MapRange(v.y, minThrow.y, maxThrow.y, 0.78f, 1.1f);
  v.z = MapRange(v.z, minThrow.z, maxThrow.z, 1.75f, 2.7f);
  Release out;
  if (isCurveThrow) {
    // With the default limits z is at most 2.7 here, so curve throws end between 2.3 and 2.6.
    v.z = std::max(v.z - 0.1f, 2.3f);
    out.curve = angleDirection == 1 ? -0.2f : 0.2f;
  }
  out.velocity = v;
  return out;
}

void ThrowBall::SetBall(engine::GameObject* _ball) {
  ball = _ball;
  currentBallChild = nullptr;
  if (_ball == nullptr) return;
  if (JLBall* jl = _ball->GetComponent<JLBall>()) currentBallChild = jl->GetChildBall();
  // Without a child from JLBall, the spinning part is looked up under the ball by the ball's own
  // name.
  if (currentBallChild.Get() == nullptr) currentBallChild = _ball->transform()->Find(_ball->name());
}

bool ThrowBall::ballThrown() const {
  const engine::GameObject* b = ball.Get();
  const JLBall* jl = b != nullptr ? b->GetComponent<JLBall>() : nullptr;
  // A ball without a JLBall counts as not thrown, so it can still be dragged.
  return jl != nullptr && jl->IsThrowed();
}

float ThrowBall::now() const { return engine::Time::time(); }

engine::Vector3 ThrowBall::ballWorldPoint() const {
  // The ball's screen point taken back to the ball's depth is the ball's own position.
  const engine::GameObject* b = ball.Get();
  return b != nullptr ? b->transform()->position() : engine::Vector3();
}

std::optional<engine::Vector3> ThrowBall::planePoint(engine::Vector2 _screenPos) const {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return std::nullopt;
  const engine::Ray ray = engine::Physics::ScreenPointToRay(*camera, _screenPos);
  const std::optional<float> at = plane.Raycast(ray);
  if (!at) return std::nullopt;
  return ray.GetPoint(*at);
}

void ThrowBall::OnMouseDown(engine::Vector2 _screenPos) {
  engine::GameObject* b = ball.Get();
  if (b == nullptr || ballThrown()) return;
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector3 at = b->transform()->position();
  plane = engine::Plane(camera != nullptr ? camera->transform()->forward() : engine::Vector3::forward(), at);
  const std::optional<engine::Vector3> hit = planePoint(_screenPos);
  // Keeps the grabbed point under the finger: a ball at x = 1.0 grabbed at 0.9 goes to 1.6 when
  // the finger reaches 1.5.
  v3Offset = hit ? at - *hit : engine::Vector3();
  isMouseDown = true;
  isGettingDirection = true;
  ballPos.clear();
  ballTime.clear();
  spin.totalX = spin.totalY = 0.0f;
  spin.dLeft = spin.dRight = 0;
  spin.isCurveThrow = false;
  ballTime.push_back(now());
  // The ball's resting place is the first sample, so even a flick with no recorded drag has a
  // start to measure from.
  ballPos.push_back(at);
  if (JLBall* jl = b->GetComponent<JLBall>()) currentBallChild = jl->GetChildBall();
  // Equal positions read as a still ball, so a tap without movement ends in a reset.
  startPos = lastPos = ballWorldPoint();
  engine::StopRoutine(sampler);
  sampler = engine::StartRoutine(SampleRoutine(), this);
}

engine::Routine ThrowBall::SampleRoutine() {
  while (isGettingDirection) {
    // Holds the two latest readings; if they are equal at release, the finger had paused and the
    // ball is not thrown.
    lastPos = startPos;
    startPos = ballWorldPoint();
    co_await engine::WaitSeconds(kSampleSeconds);
  }
}

void ThrowBall::OnMouseDrag(engine::Vector2 _screenPos) {
  engine::GameObject* b = ball.Get();
  if (!isMouseDown || b == nullptr || ballThrown()) return;
  const std::optional<engine::Vector3> hit = planePoint(_screenPos);
  if (!hit) return;
  v3Offset.z = 0.0f;
  engine::Transform* t = b->transform();
  // Only x and y follow the finger; the ball keeps its own z.
  t->SetPosition({hit->x + v3Offset.x, hit->y + v3Offset.y, t->position().z});
  const engine::Vector3 p = t->position();
  // Tiny moves shift the ball but leave no sample. The distance is taken from the last recorded
  // sample, so slow drift adds up until it counts.
  if (!ballPos.empty() && engine::Vector3::Distance(p, ballPos.back()) < 0.01f) return;
  if (ballPos.size() >= kMaxSamples) {
    // Times and positions must be dropped in pairs, because ReleaseVelocity matches them by index
    // and refuses unequal lengths.
    ballTime.erase(ballTime.begin());
    ballPos.erase(ballPos.begin());
  }
  ballTime.push_back(now());
  ballPos.push_back(p);
}

void ThrowBall::OnMouseUp() {
  if (ballPos.empty()) return;
  // Also ends the spin handling in Update, which runs only while this flag is set.
  isGettingDirection = false;
  engine::StopRoutine(sampler);
  engine::GameObject* b = ball.Get();
  if (b == nullptr || ballThrown()) return;
  JLBall* jl = b->GetComponent<JLBall>();
  const std::optional<Release> release =
      ReleaseVelocity(ballPos, ballTime, b->transform()->position(), now(), lastPos == startPos, minThrow, maxThrow,
                      spin.isCurveThrow, spin.angleDirection);
  if (!release) {
    if (jl != nullptr) jl->ResetBall();
    return;
  }
  if (jl != nullptr) {
    if (spin.isCurveThrow) {
      jl->SetCurve(release->curve);
    } else {
      jl->SetNormalThrow(0.0f);
    }
    // Curve and target are handed over before Throw, so they are in place when the ball leaves.
    jl->SetTarget(target.Get());
    jl->Throw(release->velocity * forceFactor);
  }
  isMouseDown = false;
}

void ThrowBall::Update() {
  engine::GameObject* b = ball.Get();
  if (b == nullptr) return;
  // The gesture object follows the ball even when no drag is going on.
  transform()->SetPosition(b->transform()->position());
  if (!isGettingDirection) return;
  float angle = 0.0f;
  engine::Transform* child = currentBallChild.Get();
  engine::Camera* camera = engine::Camera::main();
  if (child != nullptr && camera != nullptr) {
    const std::optional<engine::Vector2> touch = engine::Input::pointerPosition();
    const std::optional<engine::Vector2> c = engine::Physics::WorldToScreenPoint(*camera, child->localPosition());
    // Converts radians to degrees, giving an angle from -180 to 180. Without a pointer, camera or
    // child the angle stays 0.
    if (touch && c) angle = std::atan2(touch->y - c->y, touch->x - c->x) * 57.29578f;
  }
  const engine::Vector3 p = b->transform()->position();
  const bool moved = !(p == lastJLBallPosition);
  bool down = false;
  const float turn = SpinFrame(spin, moved, p.x - lastJLBallPosition.x, p.y - lastJLBallPosition.y, angle, down);
  if (turn != 0.0f && child != nullptr) child->Rotate({0.0f, 0.0f, turn});
  if (down) startSpinDown(spin.angleDirection, kSpinDownSeconds);
  lastJLBallPosition = p;
}

void ThrowBall::startSpinDown(std::int32_t _direction, float _seconds) {
  // Stops the running spin-down first, so that two routines never turn the same child.
  engine::StopRoutine(spinDown);
  spinDown = engine::StartRoutine(SpinDownRoutine(_direction, _seconds), this);
}

engine::Routine ThrowBall::SpinDownRoutine(std::int32_t _direction, float _seconds) {
  spin.isStartRoate = false;
  float q = 0.0f;
  // q runs from 0 to 1 in _seconds, which must not be zero: 0.5 s gives a rate of 2, so a 0.02 s
  // frame adds 0.04.
  const float rate = 1.0f / _seconds;
  do {
    q += rate * engine::Time::deltaTime();
    if (spin.isStartRoate) co_await engine::NextFrame();
    if (engine::Transform* child = currentBallChild.Get()) {
      const float turn = engine::Mathf::Lerp(rotationSpeed * spin.totalX, 0.0f, q) * (_direction == 1 ? kSpinDegrees : -kSpinDegrees) *
                         engine::Time::deltaTime();
      child->Rotate({0.0f, 0.0f, turn});
    }
    co_await engine::NextFrame();
  } while (q < 1.0f);
  // If the ball began to spin again meanwhile, the counters belong to the new spin and are left
  // alone.
  if (!spin.isStartRoate) {
    spin.totalX = spin.totalY = 0.0f;
    spin.dLeft = spin.dRight = 0;
    rotationSpeed = 100.0f;
    spin.isCurveThrow = false;
  }
}

void ThrowBall::Clear() {
  engine::StopRoutine(sampler);
  engine::StopRoutine(spinDown);
  isGettingDirection = false;
  isMouseDown = false;
  ball = nullptr;
  currentBallChild = nullptr;
}
