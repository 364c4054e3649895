/*
 * Adds to the common player what belongs to the local one: profile name and title, minimap marker,
 * step events and the chosen pet. Profile changes arrive through a subscription and update the
 * badge, while step events of the model are passed on as messages. Both subscriptions are made in
 * the constructor and undone in the destructor. The pet's species is remembered, so that asking
 * again for the same one changes nothing.
 */
#include "world/objects/player_object.h"

#include "config/tables/pet_config.h"
#include "core/services/messenger.h"
#include "engine/ui/minimap_marker.h"
#include "world/actor/follow_pet_info_adapter.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"
#include "world/player/player_mgr.h"

PlayerObject::PlayerObject(const pb::PlayerSelfInfoSync& _info)
    : PlayerBaseObject(_info.id(), _info.dbid(), static_cast<ePlayerRoleType>(_info.roletype()), _info.avatarinfo()) {
  const PlayerMgr& profile = PlayerMgr::Instance();
  if (nameWidget) nameWidget->SetName(profile.GetRoleName());
  if (titleWidget) titleWidget->SetTitle(profile.GetRoleWearTitleType());
  engine::GameObject* go = gameObject.Get();
  engine::MinimapMarker::AddMarker(go, kMinimapMarkerKind);
  go->SetTag(kTag);
  PlayerAnimEvent* evt = go->GetComponent<PlayerAnimEvent>();
  if (evt == nullptr) evt = go->AddComponent<PlayerAnimEvent>();
  animEvt = evt;
  evt->AddWalkStepNumberAction.Add(this, &PlayerObject::onAddStepNumber);
  PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &PlayerObject::onPlayerInfoChange);
  // Called here and not in the base constructor, where the virtual call would still reach the
  // empty CreateFollowPetImpl of the base.
  CreateFollowPet();
}

PlayerObject::~PlayerObject() {
  // The profile is asked for only if it still exists, as it may go before the player does.
  if (PlayerMgr::HasInstance()) PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &PlayerObject::onPlayerInfoChange);
  if (PlayerAnimEvent* evt = animEvt.Get()) evt->AddWalkStepNumberAction.Remove(this, &PlayerObject::onAddStepNumber);
}

void PlayerObject::onPlayerInfoChange() {
  const ePlayerTitleType worn = PlayerMgr::Instance().GetRoleWearTitleType();
  // The action tells of profile changes in general, so an unchanged title ends here and the badge
  // is not set again.
  if (!titleWidget || titleWidget->GetTitleType() == worn) return;
  titleWidget->SetTitle(worn);
  // A hidden player keeps the new badge hidden until he is shown.
  const engine::GameObject* go = gameObject.Get();
  titleWidget->SetVisible(go != nullptr && go->activeSelf());
}

void PlayerObject::onAddStepNumber(std::uint32_t _count) {
  Messenger::Broadcast<std::uint32_t>(MsgEventType::PLAYER_WALK_ADDSTEP, _count);
}

// Callers release the old pet first. The new one gets this player as its owner to follow.
void PlayerObject::ShowFollowPet(std::unique_ptr<FollowPetInfoAdapter> _adapter, engine::Vector3 _from) {
  followPet = std::make_unique<FollowPetObject>(std::move(_adapter), this);
  followPet->Init(_from);
}

void PlayerObject::CreateFollowPetImpl() {
  const FollowPetInfoHost& pets = FollowPetInfoHost::Instance();
  const std::uint64_t petId = pets.GetFollowPetInstId();
  if (petId == 0) {
    // The player chose no pet: the one shown goes.
    ReleaseFollowPet();
    lastFollowPetCfgId = 0;
    return;
  }
  const std::optional<pb::MsgPetInfo> pet = pets.GetPetInfoByPetId(petId);
  // Without a record, or below without a configuration row, the pet already shown stays.
  if (!pet) return;
  const std::uint32_t cfgId = FollowPetInfoAdapter::GetFollowPetCfgId(*pet);
  if (PetConfigMgr::Instance().GetConfig(cfgId) == nullptr) return;
  // The species is compared, not the pet: going from pet 11 to pet 12, both of species 5, keeps
  // the shown one.
  if (followPet && lastFollowPetCfgId == cfgId) return;
  // The old pet's place is handed to the new one, or zero when there was none.
  const engine::Vector3 from = ReleaseFollowPet();
  ShowFollowPet(std::make_unique<FollowPetInfoAdapter>(FollowPetInfoAdapter::FromPetId(petId)), from);
  lastFollowPetCfgId = cfgId;
}

void PlayerObject::CreateFollowPetByCfgId(std::uint32_t _petCfgId) {
  const engine::Vector3 from = ReleaseFollowPet();
  if (_petCfgId != 0) ShowFollowPet(std::make_unique<FollowPetInfoAdapter>(_petCfgId), from);
}
