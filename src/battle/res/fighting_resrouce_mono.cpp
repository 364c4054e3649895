/*
 * Builds the battle scene's parts around one effect pool and later takes them down through the
 * destruction of the game object. The pool pointer doubles as the mark that Init has run.
 */
#include "battle/res/fighting_resrouce_mono.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

FightingResrouceMono::FightingResrouceMono() = default;

FightingResrouceMono::~FightingResrouceMono() = default;

void FightingResrouceMono::Init(std::unique_ptr<FightResourcePool> _pool) {
  if (resourcePool != nullptr) return;
  resourcePool = _pool != nullptr ? std::move(_pool) : std::make_unique<FightResourcePool>();
  cameraCtrl = std::make_unique<FightCameraCtrl>(this);
  // The status borrows the pool as a raw pointer, so the pool must be made first; being the first
  // member declared, it is also destroyed last.
  roomStatus = std::make_unique<FightRoomStatus>(resourcePool.get(), engine::GameObject::FindRoot("Models"));
  performance = std::make_unique<FightPerformance>(this);
  engine::Time::SetTimeScale(1.0f);
}

void FightingResrouceMono::Update() {
  if (performance != nullptr) performance->Run();
}

void FightingResrouceMono::Release() {
  if (resourcePool != nullptr) resourcePool->Release();
  if (engine::GameObject* go = gameObject()) engine::Destroy(go);
}
