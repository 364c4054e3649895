/*
 * Steers a follow pet after its player and keeps its animation in step. Run picks stop, walk or
 * jump from the pet's distance to a point behind the player, and the nav mesh wrapper carries it
 * out. Init must come first: without the wrapper, Run and the moves do nothing.
 */
#include "world/actor/follow_logic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "world/actor/follow_pet_object.h"
#include "world/actor/i_followed_player.h"

FollowLogic::FollowLogic(IFollowedPlayer* _target, FollowPetObject* _followPet) : target(_target), followPet(_followPet) {}

FollowLogic::~FollowLogic() { Release(); }

void FollowLogic::Init() {
  animator = followPet->GetAnimator();
  // The view is optional; without one, DoRun and DoIdle do nothing.
  if (const auto& create = FollowViewHost::Instance().create) followerView = create(*followPet, animator.Get());
  DoIdle();
  navMesh = std::make_unique<FollowNavMesh>(followPet->GetNavMeshAgent());
  // A token of 0 means not subscribed, so a second Init adds no second handler. The handler
  // captures this, so Release must remove it before the object dies.
  if (sceneLoadedToken == 0) {
    sceneLoadedToken = engine::SceneManager::sceneLoaded().Add(
        [this](const engine::Scene& s, engine::LoadSceneMode m) { OnSceneLoaded(s, m); });
  }
}

void FollowLogic::Release() {
  if (sceneLoadedToken != 0) engine::SceneManager::sceneLoaded().Remove(sceneLoadedToken);
  sceneLoadedToken = 0;
}

void FollowLogic::DoRun() {
  if (followerView) followerView->DoRun();
}

void FollowLogic::DoIdle() {
  if (followerView) followerView->DoIdle();
}

void FollowLogic::FacePlayer() {
  engine::GameObject* carrier = followPet->GetMounter();
  if (carrier == nullptr || target == nullptr) return;
  engine::Transform* t = carrier->transform();
  const engine::Vector3 p = target->GetPosition();
  // Level with the pet, so it never tips towards a player above or below it.
  const engine::Vector3 level{p.x, t->position().y, p.z};
  // With no distance between them there is no direction to look in. The limit is on the square:
  // 1e-10 means 0.00001 units.
  if ((level - t->position()).sqrMagnitude() > 1e-10f) t->LookAt(level);
}

void FollowLogic::Run() {
  engine::GameObject* carrier = followPet->GetMounter();
  if (target == nullptr || carrier == nullptr || !navMesh) return;
  const engine::Vector3 p = target->GetPosition();
  const engine::Vector3 aim = p - target->GetForward() * kAimBack;
  const engine::Vector3 q = carrier->transform()->position();
  // Height is tested first, as the distance below is measured on the ground plane and would miss a
  // player on another floor.
  if (std::fabs(aim.y - q.y) >= Y_FLASH_DISTANCE) {
    FlashToNearby();
  } else {
    const float d = engine::Vector2::Distance({aim.x, aim.z}, {q.x, q.z});
    // With limits 1.5, 2.5 and 20, a distance of 1 stops the pet, 2 lets it finish its path, 12
    // sends it on and 20 makes it jump.
    if (d <= STOP_DISTANCE) {
      navMesh->SetStop(true);
    } else if (d >= FLASH_DISTANCE) {
      FlashToNearby();
    } else if (d <= HOLD_DISTANCE) {
      if (navMesh->IsReach()) navMesh->SetStop(true);
    } else {
      DoRun();
      navMesh->SetStop(false);
      // Speed is a share of the player's: with 0.9, 0.95 and a standard distance of 10, a pet 5
      // away moves at 0.925 of it.
      navMesh->SetSpeed(engine::Mathf::Lerp(SPEED_MIN, SPEED_MAX, d / STANDARD_DISTANCE) * target->GetSpeed());
      navMesh->SetDestination(aim, [this] { OnReachDestination(); });
      FacePlayer();
    }
  }
  // The agent has the last word on the animation, whichever branch ran.
  if (navMesh->IsCanUseNavMeshAgent()) {
    if (navMesh->IsReach()) {
      DoIdle();
    } else {
      DoRun();
    }
  }
}

void FollowLogic::FlashToNearby() {
  if (!navMesh || target == nullptr || followPet->GetMounter() == nullptr) return;
  navMesh->SetPosition(target->GetFollowPoint());
  FacePlayer();
}

// Holds until Run next steers by the player's position.
void FollowLogic::SetDestination(engine::Vector3 _point) {
  if (!navMesh) return;
  DoRun();
  navMesh->SetStop(false);
  navMesh->SetSpeed(kSendSpeed);
  navMesh->SetDestination(_point, [this] { OnReachDestination(); });
  FacePlayer();
}

void FollowLogic::OnReachDestination() {
  DoIdle();
  FacePlayer();
}

void FollowLogic::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) { FlashToNearby(); }
