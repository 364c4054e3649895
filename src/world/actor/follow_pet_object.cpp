/*
 * Builds, moves, hides and tears down the pet that walks behind a player. Init makes the carrier,
 * hangs the model on a mount point, finds the animator and agent, then starts the follow logic and
 * subscribes to the battle events. ReleaseBuilt undoes all of that and is shared by Release, the
 * destructor and SetPetCfgId, so it has to cope with a pet that is half built or already gone. The
 * scene objects are held through references that turn null when the object is destroyed, so they
 * are checked before use.
 */
#include "world/actor/follow_pet_object.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/presentation_tools.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_template.h"
#include "world/objects/fight_stage_events.h"

namespace {

// A template that did not load gives null instead of an object, so callers test the result.
engine::GameObject* Build(const LocalAssetMgr::Template& asset, engine::GameObject* parent, const std::string& source) {
  return asset ? engine::UITemplate::Instantiate(asset->bytes(), parent, source) : nullptr;
}

}  // namespace

FollowPetObject::FollowPetObject(std::unique_ptr<FollowPetInfoAdapter> _adapter, IFollowedPlayer* _followedPlayer)
    : followedPlayer(_followedPlayer), petInfoAdapter(std::move(_adapter)) {}

FollowPetObject::~FollowPetObject() { ReleaseBuilt(); }

// The follow type is a set of bits tested from the highest down: 6 (Sea and Sky) gives "Sky", 3
// (Ground and Sea) gives "Sea", and 0 gives "None".
const char* FollowPetObject::MountName(std::int32_t _followType) {
  if ((_followType & static_cast<std::int32_t>(eFollowType::Sky)) != 0) return "Sky";
  if ((_followType & static_cast<std::int32_t>(eFollowType::Sea)) != 0) return "Sea";
  if ((_followType & static_cast<std::int32_t>(eFollowType::Ground)) != 0) return "Ground";
  return "None";
}

void FollowPetObject::Run() {
  if (followController) followController->Run();
}

void FollowPetObject::Init(engine::Vector3 /*_lastPosition*/) {
  if (!petInfoAdapter || !petInfoAdapter->petConfig) return;
  const PetConfig& row = *petInfoAdapter->petConfig;
  engine::GameObject* carrier = Build(LocalAssetMgr::Instance().LoadResource("Prefab", "FollowObject"), nullptr, "resources/prefab/FollowObject");
  if (carrier == nullptr) {
    ELOG_ERROR("FollowPetObject: no carrier template FollowObject");
    return;
  }
  petMounter = carrier;
  carrier->SetName("followpet_" + std::to_string(petInfoAdapter->petId));
  carrier->transform()->SetLocalScale(row.FollowScale);
  // The carrier has to outlive scene changes, because the follow logic moves this same pet to the
  // player after a load.
  engine::DontDestroyOnLoad(carrier);

  const std::string resource = row.ResourceName.value_or("");
  engine::GameObject* model = Build(LocalAssetMgr::Instance().LoadPet(resource, petInfoAdapter->isShiny,
                                                                     static_cast<std::int32_t>(petInfoAdapter->petSex)),
                                    nullptr, "model/sprite/" + resource);
  if (model != nullptr) model->SetActive(true);
  // Recorded before the mount is looked up, so that ReleaseBuilt can still destroy the model when
  // no mount takes it.
  petEntity = model;

  engine::GameObject* mount = EngineExtends::FindChildByName(carrier, MountName(row.FollowType));
  mountedPosTrans = mount;
  if (mount != nullptr) {
    if (model != nullptr) model->transform()->SetParent(mount->transform(), false);
    // The mount's height in the template, read before any offset is added. OnMotionStateChanged
    // starts from it each time, so offsets never pile up.
    firstY = mount->transform()->localPosition().y;
    engine::Vector3 local = mount->transform()->localPosition();
    local.y = firstY + row.FollowOffset;
    mount->transform()->SetLocalPosition(local);
  }
  Layer::SetLayer(carrier, Layer::PlayerLayer);

  engine::Animator* animator = nullptr;
  if (model != nullptr) {
    // The animator is looked for on the child named ResourceName, then on the one named
    // OriginName, and last on the model's root. A child without an Animator does not end the
    // search.
    for (const std::optional<std::string>& name : {row.ResourceName, row.OriginName}) {
      if (animator != nullptr || !name) continue;
      if (engine::GameObject* child = EngineExtends::FindChildByName(model, *name)) animator = child->GetComponent<engine::Animator>();
    }
    if (animator == nullptr) animator = model->GetComponent<engine::Animator>();
  }
  petAnimator = animator;
  if (!navMeshAgent) navMeshAgent = carrier->GetComponent<engine::NavMeshAgent>();

  // The logic is handed this object and can call its getters, so the mount, animator and agent are
  // set before it is created.
  followController = std::make_unique<FollowLogic>(followedPlayer, this);
  followController->Init();
  FightStageEvents& fights = FightStageEvents::Instance();
  fights.OnEnterFightStageAction.Add(this, &FollowPetObject::OnEnterFight);
  fights.OnExitFightStageAction.Add(this, &FollowPetObject::OnExitFight);
  subscribed = true;
}

void FollowPetObject::ReleaseBuilt() {
  // Destroying the carrier takes a mounted model with it and turns petEntity null, so the second
  // destroy only meets a model that was never mounted.
  if (engine::GameObject* carrier = petMounter.Get()) engine::DestroyImmediate(carrier);
  // A model that never reached its mount point is not below the carrier.
  if (engine::GameObject* model = petEntity.Get()) engine::DestroyImmediate(model);
  petMounter.Reset();
  petEntity.Reset();
  mountedPosTrans.Reset();
  petAnimator.Reset();
  navMeshAgent.Reset();
  if (followController) followController->Release();
  followController.reset();
  // The flag keeps a pet that never finished Init from removing handlers it did not add, and the
  // instance check covers a pet that outlives the event singleton.
  if (subscribed && FightStageEvents::HasInstance()) {
    FightStageEvents& fights = FightStageEvents::Instance();
    fights.OnEnterFightStageAction.Remove(this, &FollowPetObject::OnEnterFight);
    fights.OnExitFightStageAction.Remove(this, &FollowPetObject::OnExitFight);
  }
  subscribed = false;
}

// With the adapter gone a later Init builds nothing, and the destructor's own ReleaseBuilt finds
// nothing left to drop.
void FollowPetObject::Release() {
  followedPlayer = nullptr;
  petInfoAdapter.reset();
  ReleaseBuilt();
}

void FollowPetObject::OnMotionStateChanged(std::int32_t _state) {
  engine::GameObject* mount = mountedPosTrans.Get();
  if (mount == nullptr || !petInfoAdapter || !petInfoAdapter->petConfig) return;
  const PetConfig& row = *petInfoAdapter->petConfig;
  engine::Vector3 local = mount->transform()->localPosition();
  // Every state but 1 takes the run offset. With firstY 0, FollowOffset 0.1, idle offset 0.2 and
  // run offset 0.5, the mount sits at 0.3 idle and 0.6 running.
  local.y = firstY + row.FollowOffset + (_state == 1 ? row.FollowIdleOffset : row.FollowRunOffset);
  mount->transform()->SetLocalPosition(local);
}

void FollowPetObject::SetPosition(engine::Vector3 _position) {
  // Placement goes through the navigation wrapper, not the transform; before Init and after
  // Release it does nothing.
  if (followController && followController->GetNavMesh()) followController->GetNavMesh()->SetPosition(_position);
}

engine::Vector3 FollowPetObject::GetPosition() const {
  engine::GameObject* carrier = petMounter.Get();
  return carrier != nullptr ? carrier->transform()->position() : engine::Vector3::zero();
}

engine::Transform* FollowPetObject::GetMountedPosTransform() const {
  engine::GameObject* mount = mountedPosTrans.Get();
  return mount != nullptr ? mount->transform() : nullptr;
}

void FollowPetObject::SetVisible(bool _visible) { engine::Renderer::SetEnabledInHierarchy(petMounter.Get(), _visible); }

void FollowPetObject::SetPetCfgId(std::uint32_t _petCfgId) {
  // The same id keeps the built pet. For a new id petId, isShiny and petSex stay as they are; if
  // that id has no row, the old pet is released and none replaces it.
  if (!petInfoAdapter || petInfoAdapter->petCfgId == _petCfgId) return;
  petInfoAdapter->petCfgId = _petCfgId;
  petInfoAdapter->Update();
  const engine::Vector3 at = GetPosition();
  ReleaseBuilt();
  Init(at);
}
