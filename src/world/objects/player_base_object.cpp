/*
 * Builds a player's node from a template and keeps the navigation agent and the pet in step with
 * the scene object. The constructor works in a fixed order: model, dress, shadow, agent, head
 * widgets. Each later movement call goes to SceneObject first and then to the agent, so the two
 * hold the same state. The pet is optional, and so the calls that reach it test for it. Its place
 * is handed back on release, which lets a successor start from there.
 */
#include "world/objects/player_base_object.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/engine_extends.h"
#include "world/objects/player_layer.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/ui/minimap_marker.h"
#include "engine/ui/ui_template.h"
#include "world/actor/avatar/actor_avatar.h"
#include "world/actor/follow_logic.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"

namespace {

// Null when the template is not there, so each caller decides what to do without it.
engine::GameObject* Build(const LocalAssetMgr::Template& asset, engine::GameObject* parent, const std::string& source) {
  return asset ? engine::UITemplate::Instantiate(asset->bytes(), parent, source) : nullptr;
}

// The role comes in by reference because it may be changed: role type 9 has no model, becomes
// ePST_RoleMale, and the caller then dresses the hero model under the role it really has.
engine::GameObject* BuildRoleModel(ePlayerRoleType& _roleType) {
  if (_roleType != ePlayerRoleType::ePST_RoleMale && _roleType != ePlayerRoleType::ePST_RoleFemale) {
    // A player still needs a body to walk with.
    ELOG_WARN("PlayerBaseObject: role type {} has no role model; showing the hero model",
              static_cast<std::int32_t>(_roleType));
    _roleType = ePlayerRoleType::ePST_RoleMale;
  }
  const auto type = static_cast<std::int32_t>(_roleType);
  engine::GameObject* go = Build(LocalAssetMgr::Instance().LoadRole(type), nullptr, "model/role");
  if (go == nullptr) {
    ELOG_ERROR("PlayerBaseObject: no role model for role type {}", type);
    // A bare node stands in for the model, so the constructor can go on attaching its parts.
    go = engine::GameObject::Create("Player");
  }
  return go;
}

}  // namespace

PlayerBaseObject::PlayerBaseObject(std::uint32_t _objectId, std::uint64_t _dbid, ePlayerRoleType _roleType,
                                   const pb::MsgPlayerAvatarInfo& _avatarInfo)
    : SceneObject(_objectId, eGOT_Player), dbid(_dbid) {
  // A working copy, which BuildRoleModel may correct; the avatar below must get this one and not
  // the parameter.
  ePlayerRoleType role = _roleType;
  engine::GameObject* go = BuildRoleModel(role);
  gameObject = go;
  engine::DontDestroyOnLoad(go);
  // This runs before the shadow exists, so the shadow is put on the layer by a call of its own
  // further down.
  SetPlayerLayer(go);

  actorAvatar = std::make_unique<ActorAvatar>(go, role);
  actorAvatar->Refresh(_avatarInfo);

  if (engine::GameObject* blob = Build(LocalAssetMgr::Instance().LoadResource("Prefab", "BlobShadow"), go,
                                       "resources/prefab/BlobShadow")) {
    blob->transform()->SetLocalPosition(kBlobShadowPosition);
    blob->transform()->SetLocalScale(kBlobShadowScale);
    SetPlayerLayer(blob);
    blobGO = blob;
  } else {
    ELOG_WARN("PlayerBaseObject: no BlobShadow template; the player casts no shadow");
  }

  // A model may bring its own agent, and that one is kept. The wrapper comes after this line so
  // that it finds an agent on the node.
  if (go->GetComponent<engine::NavMeshAgent>() == nullptr) go->AddComponent<engine::NavMeshAgent>();
  actorNavMesh = std::make_unique<ActorNavMesh>(go);

  if (!nameWidget) nameWidget = std::make_unique<SceneObjectNameWidget>(GetHeadGameObject(), eGOT_Player);
  if (!titleWidget) titleWidget = std::make_unique<SceneObjectTitleWidget>(GetHeadGameObject(), eGOT_Player);
}

// Defined here because the header merely declares ActorAvatar, and unique_ptr needs the full type
// to delete it.
PlayerBaseObject::~PlayerBaseObject() = default;

void PlayerBaseObject::StopWalk() {
  SceneObject::StopWalk();
  if (actorNavMesh) actorNavMesh->SetStop(true);
}

// Without an agent nothing can walk, so the player counts as stopped.
bool PlayerBaseObject::IsStopWalk() const { return actorNavMesh == nullptr || actorNavMesh->IsStop(); }

void PlayerBaseObject::SetSpeed(float _speed) {
  SceneObject::SetSpeed(_speed);
  if (actorNavMesh) actorNavMesh->SetSpeed(_speed);
}

void PlayerBaseObject::SetPosition(engine::Vector3 _pos) {
  SceneObject::SetPosition(_pos);
  if (actorNavMesh) actorNavMesh->SetPosition(_pos);
}

// The pet runs last, after the player's own step of the frame.
void PlayerBaseObject::Run() {
  SceneObject::Run();
  if (actorNavMesh) actorNavMesh->Run();
  if (followPet) followPet->Run();
}

// The marker is removed first, while gameObject has not yet gone through the base release.
void PlayerBaseObject::Release() {
  engine::MinimapMarker::RemoveMarker(gameObject.Get());
  SceneObject::Release();
  ReleaseFollowPet();
}

// The position is read before the release, since the pet is gone afterwards. Zero also stands for
// "no pet", so a caller cannot tell that from a pet at the origin.
engine::Vector3 PlayerBaseObject::ReleaseFollowPet() {
  if (!followPet) return engine::Vector3::zero();
  const engine::Vector3 at = followPet->GetPosition();
  followPet->Release();
  followPet.reset();
  return at;
}

void PlayerBaseObject::CloseFollowPet() { ReleaseFollowPet(); }

void PlayerBaseObject::SetFollowPetVisible(bool _visible) {
  if (followPet) followPet->SetVisible(_visible);
}

// Without a node the world's forward is given, so callers get a usable direction and not a zero
// vector.
engine::Vector3 PlayerBaseObject::GetForward() const {
  engine::GameObject* go = gameObject.Get();
  return go != nullptr ? go->transform()->forward().normalized() : engine::Vector3::forward();
}

engine::Vector3 PlayerBaseObject::GetFollowPoint() {
  engine::GameObject* go = gameObject.Get();
  if (go == nullptr) return engine::Vector3::zero();
  // The search runs while no point is held; later calls use the one found or made.
  if (!followPetMountPoint) followPetMountPoint = EngineExtends::FindChildByName(go, kPetMountPointName);
  if (!followPetMountPoint) {
    engine::GameObject* point = engine::GameObject::Create(kPetMountPointName);
    point->transform()->SetParent(go->transform(), true);
    // The distance is added along forward, so a negative one lies behind: a player at (4, 0, 4)
    // facing +z gets a point at z 1.5. The place is set once, and as a child the point then moves
    // and turns with the player.
    point->transform()->SetPosition(go->transform()->position() + GetForward() * FollowLogic::FOLLOW_BACK_DISTANCE);
    followPetMountPoint = point;
  }
  return followPetMountPoint->transform()->position();
}
