/*
 * Binds a body part to its child object and shows or hides it; a part without an object reads as
 * invisible and ignores SetVisible.
 */
#include "world/actor/avatar/avatar_part.h"

AvatarPart::AvatarPart(engine::GameObject* _parentGO, eAvatarPartType _type) : parentGO(_parentGO), avatarPartType(_type) {
  if (_parentGO == nullptr) return;
  auto* smr = _parentGO->GetComponent<engine::SkinnedMeshRenderer>();
  if (smr == nullptr) smr = _parentGO->AddComponent<engine::SkinnedMeshRenderer>();
  skinnedMeshRenderer = smr;
}

bool AvatarPart::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void AvatarPart::SetVisible(bool _visible) {
  // SetActive is skipped when the object already has the wanted state.
  if (engine::GameObject* go = parentGO.Get(); go != nullptr && go->activeSelf() != _visible) go->SetActive(_visible);
}
