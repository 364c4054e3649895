/*
 * Fits out the player's node when the object is built and later swaps the pet that follows him.
 * CreateFollowPet holds the gate of limit and settings, while CreateFollowPetImpl builds the pet
 * from the object's own copy of the record, which SetFollowPetInfo edits.
 */
#include "world/objects/proxy_player_object.h"

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_config.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/physics/physics.h"
#include "engine/ui/minimap_marker.h"
#include "login/setting/setting_mgr.h"
#include "world/actor/follow_pet_info_adapter.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"

ProxyPlayerObject::ProxyPlayerObject(const pb::ProxyPlayerObject& _info)
    : PlayerBaseObject(_info.id(), _info.dbid(), static_cast<ePlayerRoleType>(_info.roletype()), _info.avatarinfo()),
      proxyPlayerInfo(_info) {
  engine::GameObject* go = gameObject.Get();
  engine::MinimapMarker::AddMarker(go, kMinimapMarkerKind);
  auto* capsule = go->GetComponent<engine::CapsuleCollider>();
  // A capsule already on the node is reused and resized, so the node does not end up with two.
  if (capsule == nullptr) capsule = go->AddComponent<engine::CapsuleCollider>();
  capsule->center = kColliderCenter;
  capsule->radius = kColliderRadius;
  capsule->height = kColliderHeight;
  if (nameWidget) nameWidget->SetName(_info.name());
  if (titleWidget) titleWidget->SetTitle(ePlayerTitleType::ePTT_None);
  // Runs inside the constructor, so this class's version is called even for a derived object; the
  // record copy it reads is already filled by the initialiser list.
  CreateFollowPet();
}

void ProxyPlayerObject::SetFollowPetInfo(const pb::MsgPPObjectFollowPetInfo* _info) {
  if (_info != nullptr) {
    *proxyPlayerInfo.mutable_followpetinfo() = *_info;
  } else {
    proxyPlayerInfo.clear_followpetinfo();
  }
}

void ProxyPlayerObject::CreateFollowPet() {
  const std::int32_t limit = LocalSave::GetInt(LocalSaveDef::FOLLOW_PET_CNT, SettingMgr::kDefaultFollowPetCnt);
  // The comparison is strict: with a limit of 3, a third pet is shown and a fourth is not, and a
  // limit of 0 shows none.
  if (ProxyPlayerMgr::Instance().GetFollowPetCount() < limit && SettingMgr::Instance().IsOtherShowPlayerPet()) {
    PlayerBaseObject::CreateFollowPet();
  }
}

void ProxyPlayerObject::CreateFollowPetImpl() {
  // The old pet goes before the checks, so a record without a pet, an unknown species or a missing
  // model leaves him with none. The returned position is where the new pet starts.
  const engine::Vector3 from = ReleaseFollowPet();
  if (!proxyPlayerInfo.has_followpetinfo()) return;
  const pb::MsgPPObjectFollowPetInfo& pet = proxyPlayerInfo.followpetinfo();
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  if (row == nullptr || !LocalAssetMgr::Instance().IsHavePetModelAB(row->ResourceName.value_or(""))) return;
  followPet = std::make_unique<FollowPetObject>(std::make_unique<FollowPetInfoAdapter>(pet), this);
  followPet->Init(from);
}
