/*
 * Holds one side of a battle as lookup tables: player index to player id, player id to pet ids,
 * and fight position to bag position. Pets and their objects stay with the room and its object
 * module, and the camp turns positions and ids into the keys they are found by. The constructor
 * reads the tables from the message, Init then makes the first objects, and pet ids are added
 * separately through AddPetId.
 */
#include "battle/room/fight_camp.h"

#include <algorithm>

#include "battle/manager/fight_mgr.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/room/fight_room.h"
#include "engine/log/log.h"

void FightCampStatusModule::AddCampStatus(eFightCampStatusType _status) {
  if (!IsConatain(_status)) campStatusList.push_back(_status);
}

bool FightCampStatusModule::IsConatain(eFightCampStatusType _status) const {
  return std::find(campStatusList.begin(), campStatusList.end(), _status) != campStatusList.end();
}

FightCamp::FightCamp(FightRoom* _fightRoom, eFightCampType _campType, const pb::FightMsgCampInfo& _campInfo)
    : fightRoom(_fightRoom), campType(_campType) {
  const auto& pos = _campInfo.playerpos();
  if (pos.index_size() != pos.id_size()) {
    ELOG_WARN("battle: camp {} lists {} player indexes for {} player ids; the shorter list counts",
              static_cast<std::uint32_t>(_campType), pos.index_size(), pos.id_size());
  }
  // Pairing stops at the shorter list, so three indexes with two ids give two players and no read
  // past the end.
  const int n = std::min(pos.index_size(), pos.id_size());
  for (int i = 0; i < n; ++i) {
    // A repeated index keeps the later player, as a map would.
    indexPlayerIdDict.Set(pos.index(i), pos.id(i));
    // A player listed under two indexes keeps one pet list, which starts empty.
    if (!playerIdListDict.ContainsKey(pos.id(i))) playerIdListDict.Add(pos.id(i), {});
  }
  for (const auto& m : _campInfo.posmap()) fightPosDict.Set(m.fightpos(), m.bagpos());
}

FightCamp::~FightCamp() = default;

void FightCamp::Init() {
  auto status = std::make_unique<FightCampStatusModule>(this);
  // A borrowed pointer to the module that campMdlDict owns; it stays valid when the vector grows,
  // because only the unique_ptr moves.
  statusModule = status.get();
  campMdlDict.push_back(std::move(status));
  auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
  if (objects == nullptr) return;
  // Position 1 gives the bag position for every player in the camp. If it maps to bag position 2,
  // each player's pet at 2 gets an object; without an entry no pet object is made.
  if (const std::uint32_t* bag = fightPosDict.Find(1)) {
    for (const auto& [playerId, pets] : playerIdListDict) {
      PetInfo* pet = fightRoom->GetPetByPetkey({playerId, *bag});
      if (pet == nullptr) {
        ELOG_WARN("battle: camp {} player {} has no pet at bag position {}; no object made",
                  static_cast<std::uint32_t>(campType), playerId, *bag);
        continue;
      }
      objects->CreatePetObject(pet);
    }
  }
  // Only camp A gets a trainer object, and only in a hunting room.
  if (fightRoom->GetFightRoomType() == eFightRoomType::eFRT_Hunting && campType == eFightCampType::eFCT_ACamp) {
    objects->CreateTrainerObject(1);
  }
}

// In a one-player camp each position belongs to the player at index 1, so position 2 still finds
// that player. Otherwise the position itself is the index, and 0 means that nobody holds it.
std::uint64_t FightCamp::GetPlayerIdByFightPos(std::uint32_t _pos) const {
  const std::uint32_t index = fightRoom->GetPlayerNumberType() == eFightPlayerNumberType::eFPNT_One ? 1 : _pos;
  const std::uint64_t* id = indexPlayerIdDict.Find(index);
  return id != nullptr ? *id : 0;
}

const std::vector<std::uint64_t>* FightCamp::GetPetIdListByPlayerId(std::uint64_t _playerId) const {
  return playerIdListDict.Find(_playerId);
}

const std::vector<std::uint64_t>* FightCamp::GetPetIdListByPlayerFightPos(std::uint32_t _pos) const {
  return GetPetIdListByPlayerId(GetPlayerIdByFightPos(_pos));
}

std::vector<PetInfo*> FightCamp::GetPetInfoList() const {
  std::vector<PetInfo*> out;
  // Once the manager has no current room the list comes back empty, even though this camp still
  // has its ids.
  if (FightMgr::Instance().GetFightRoom() == nullptr) return out;
  for (const auto& [playerId, ids] : playerIdListDict) {
    for (const std::uint64_t id : ids) {
      // Ids the room doesn't know are skipped, so the result can be shorter than the id lists.
      if (PetInfo* pet = fightRoom->GetPetByPetId(id)) out.push_back(pet);
    }
  }
  return out;
}

std::vector<PetInfo*> FightCamp::GetPetInfoListByPlayerId(std::uint64_t _playerId) const {
  std::vector<PetInfo*> out;
  const std::vector<std::uint64_t>* ids = GetPetIdListByPlayerId(_playerId);
  if (ids == nullptr) return out;
  for (const std::uint64_t id : *ids) {
    if (PetInfo* pet = fightRoom->GetPetByPetId(id)) out.push_back(pet);
  }
  return out;
}

std::optional<std::uint32_t> FightCamp::GetBagPosByFightPos(std::uint32_t _pos) const {
  const std::uint32_t* bag = fightPosDict.Find(_pos);
  return bag != nullptr ? std::optional<std::uint32_t>(*bag) : std::nullopt;
}

PetInfo* FightCamp::GetPetInfoByFightPos(std::uint32_t _pos) const {
  const std::uint32_t* bag = fightPosDict.Find(_pos);
  return bag != nullptr ? fightRoom->GetPetByPetkey({GetPlayerIdByFightPos(_pos), *bag}) : nullptr;
}

PetInfo* FightCamp::GetPetInfoByBagPos(std::uint32_t _pos, std::uint32_t _bagPos) const {
  return fightRoom->GetPetByPetkey({GetPlayerIdByFightPos(_pos), _bagPos});
}

PetObject* FightCamp::GetPetObjectByFightPos(std::uint32_t _pos) const {
  const std::uint32_t* bag = fightPosDict.Find(_pos);
  auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
  // Objects are found by camp and bag position, without the player id that the pet info lookups
  // also use.
  return bag != nullptr && objects != nullptr ? objects->GetPetObject(campType, *bag) : nullptr;
}

std::vector<PetObject*> FightCamp::GetPetAllObject() const {
  std::vector<PetObject*> out;
  const std::uint32_t count =
      static_cast<std::uint32_t>(fightRoom->GetPetNumberType()) * static_cast<std::uint32_t>(fightRoom->GetPlayerNumberType());
  // Empty positions leave no gap: with objects at 1 and 3 the result has two entries, and the one
  // from position 3 is at index 1. Don't read an index as a position.
  for (std::uint32_t pos = 1; pos <= count; ++pos) {
    if (PetObject* o = GetPetObjectByFightPos(pos)) out.push_back(o);
  }
  return out;
}

PetObject* FightCamp::GetPetObjectByPetId(std::uint64_t _petId) const {
  // Searches only pets that have an object at a fight position; a pet waiting in the bag gives
  // null.
  for (PetObject* o : GetPetAllObject()) {
    if (o->GetId() == _petId) return o;
  }
  return nullptr;
}

bool FightCamp::IsHaveAbility(std::uint32_t _ability) const {
  const auto all = GetPetAllObject();
  return std::any_of(all.begin(), all.end(), [&](const PetObject* o) { return o->GetAbilityType() == _ability; });
}

// Looks at the whole team, including pets without an object. Ids the room doesn't know don't count
// as living, so a camp with no known pets reports true.
bool FightCamp::IsAllPetDeath() const {
  for (const auto& [playerId, ids] : playerIdListDict) {
    for (const std::uint64_t id : ids) {
      const PetInfo* pet = fightRoom->GetPetByPetId(id);
      if (pet != nullptr && pet->GetHP() > 0) return false;
    }
  }
  return true;
}

void FightCamp::AddPetId(std::uint64_t _playerId, std::uint64_t _petId) {
  std::vector<std::uint64_t>* ids = playerIdListDict.Find(_playerId);
  // An unknown player gets no new list, and a repeated id is dropped. The order of arrival is
  // kept, and the automatic replacement takes the first living pet in that order.
  if (ids == nullptr || std::find(ids->begin(), ids->end(), _petId) != ids->end()) return;
  ids->push_back(_petId);
}

void FightCamp::SetFightPosMap(std::uint32_t _pos, std::uint32_t _bagPos) {
  // Only a position named when the camp was made can be changed; another one is ignored and not
  // added.
  if (std::uint32_t* bag = fightPosDict.Find(_pos)) *bag = _bagPos;
}

void FightCamp::RoundInfoUpdate(const pb::FightRoundCampInfo& _campRound) {
  // The status module exists only after Init, so an earlier round update has no effect.
  if (statusModule == nullptr) return;
  // Each round's list replaces the one before, so a status that is no longer sent ends here.
  statusModule->Clear();
  for (const std::uint32_t s : _campRound.campstatus()) statusModule->AddCampStatus(static_cast<eFightCampStatusType>(s));
}

FightCamp* FightCamp::GetOppositeCamp() const {
  if (campType == eFightCampType::eFCT_ACamp) return fightRoom->GetCampByType(eFightCampType::eFCT_BCamp);
  if (campType == eFightCampType::eFCT_BCamp) return fightRoom->GetCampByType(eFightCampType::eFCT_ACamp);
  // A camp that is neither A nor B has no opposite.
  return nullptr;
}
