/*
 * Passes queued walking steps on to the object's actor view, which does the moving. The view is
 * looked up anew on each call, and a missing one counts as not walking.
 */
#include "world/objects/object_command_move.h"

#include "core/util/hotfix_hook.h"
#include "world/objects/scene_object.h"

bool ObjectCommandMove::IsWalking() const {
  const IActorView* view = sceneObject->GetActorView();
  return view != nullptr && (view->IsAnimState(eAS_Walk) || view->IsAnimState(eAS_Run));
}

void ObjectCommandMove::Cancel() {
  HOTFIX_VOID(ObjectCommandMove, Cancel);
  // A view in another state, such as idle, is not interrupted.
  if (IsWalking()) sceneObject->GetActorView()->Stop();
}

bool ObjectCommandMove::Run() {
  HOTFIX_RET(ObjectCommandMove, Run);
  return !IsWalking();
}

void ObjectCommandMove::Start() {
  HOTFIX_VOID(ObjectCommandMove, Start);
  if (IActorView* view = sceneObject->GetActorView()) view->MoveTo(targetPos);
}

void ObjectCommandStopMove::Start() {
  HOTFIX_VOID(ObjectCommandStopMove, Start);
  if (IActorView* view = sceneObject->GetActorView()) view->Stop();
}
