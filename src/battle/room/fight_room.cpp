/*
 * Builds a battle from its begin message and keeps it in step with the server. The constructor
 * makes the camps and files the pets; Init then makes the room modules and the camps' first
 * objects, and Run and Release pass through the modules in their fixed order. A state message
 * first updates the room, its camps and its pets and only then reaches the modules, so they see
 * the new round. Most lookups answer null, unknown or an empty list when nothing matches.
 */
#include "battle/room/fight_room.h"

#include <array>
#include <type_traits>

#include "battle/catch/fight_jl_ball_room_module.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/res/fighting_resrouce_mono.h"
#include "battle/room/fight_auto_room_module.h"
#include "battle/room/fight_room_status.h"
#include "battle/room/fight_weather_room_module.h"
#include "battle/room/fight_battl_scene_info_room_module.h"
#include "battle/room/fight_command_show_room_module.h"
#include "battle/room/fight_end_show_room_module.h"
#include "battle/room/fight_open_show_room_module.h"
#include "battle/tools/fight_tool.h"
#include "config/tables/npc_config.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "net/manager/server_time_mgr.h"
#include "world/player/player_mgr.h"

namespace {

using ModuleEntry = std::pair<std::type_index, std::unique_ptr<IFightRoomModule>>;
// Carries a new module together with what Make learned from its static type, which is no longer
// known once the module is held by its base pointer.
struct MadeRoomModule {
  ModuleEntry entry;
  bool followsRoomState;  // it has a state step of its own, not the base's empty one
};
using ModuleMaker = MadeRoomModule (*)(FightRoom*);

template <class T>
MadeRoomModule Make(FightRoom* room) {
  using BaseStep = void (IFightRoomModule::*)(eFightRoomState);
  // The type of &T::SwitchRoomState names the class that declares the function. A module that
  // inherits the step yields the base's pointer type and gets false; one that overrides it, such
  // as FightOpenShowRoomModule, gets true.
  return {{std::type_index(typeid(T)), std::make_unique<T>(room)}, !std::is_same_v<decltype(&T::SwitchRoomState), BaseStep>};
}

// The room modules in their fixed order: opening show, weather, resources, objects, command show,
// end show, ball, auto battle, scene information. A module takes its place here when its part of
// the battle is built.
constexpr std::array<ModuleMaker, 9> kRoomModules = {
    &Make<FightOpenShowRoomModule>,
    &Make<FightWeatherRoomModule>,
    &Make<FightReourceMonoRoomModule>,
    &Make<FightObjectRoomModule>,
    &Make<FightCommandShowRoomModule>,
    &Make<FightEndShowRoomModule>,
    &Make<FightJLBallRoomModule>,
    &Make<FightAutoRoomModule>,
    &Make<FightBattlSceneInfoRoomModule>,
};

}  // namespace

FightRoom::FightRoom(const pb::FightBegin& _fightBegin) : FightRoom(_fightBegin, PlayerMgr::Instance().GetDBID()) {}

FightRoom::FightRoom(const pb::FightBegin& _fightBegin, std::uint64_t _selfPlayerId)
    : fightBegin(_fightBegin), selfPlayerId(_selfPlayerId) {
  // A field absent from the message leaves the member at its default, so the has_ checks must
  // stay. The boss id is read without one and is 0 when unset.
  if (fightBegin.has_battletype()) fightBattleType = static_cast<eFightBattleType>(fightBegin.battletype());
  if (fightBegin.has_roomtype()) fightRoomType = static_cast<eFightRoomType>(fightBegin.roomtype());
  ConsortiaBossId = fightBegin.consortiabosscfgid();
  if (fightBegin.has_monsternumbertype()) petNumberType = static_cast<eFightMonsterNumberType>(fightBegin.monsternumbertype());
  if (fightBegin.has_playernumbertype()) playerNumberType = static_cast<eFightPlayerNumberType>(fightBegin.playernumbertype());
  // An id of 0 means the battle has no NPC. An unknown id only logs, so npcCfg can be null even
  // when the message names one.
  if (fightBegin.npccfgid() != 0) {
    npcCfg = NpcConfigMgr::Instance().GetSharedConfig(fightBegin.npccfgid());
    if (npcCfg == nullptr) ELOG_WARN("battle: NPC {} of the begin message has no row", fightBegin.npccfgid());
  }

  // The camps must exist before the pets are filed, because each pet finds its camp through its
  // owner's id. They receive this while the room is still being built, with no pets or modules in
  // it yet.
  fightCampDict.emplace_back(eFightCampType::eFCT_ACamp,
                             std::make_unique<FightCamp>(this, eFightCampType::eFCT_ACamp, fightBegin.campainfo()));
  fightCampDict.emplace_back(eFightCampType::eFCT_BCamp,
                             std::make_unique<FightCamp>(this, eFightCampType::eFCT_BCamp, fightBegin.campbinfo()));

  // The loop walks the room's own copy of the message, so the address given to PetInfo does not
  // depend on the caller's message.
  for (pb::FightPet& pet : *fightBegin.mutable_fightpets()) {
    FightCamp* camp = GetCampByPlayerId(pet.ownplayerid());
    if (camp == nullptr) {
      ELOG_WARN("battle: pet {} of player {} stands in neither camp; it is kept outside the camps", pet.petobjid(),
                pet.ownplayerid());
    }
    addPet(std::make_unique<PetInfo>(&pet, camp));
  }

  for (const auto& [type, info] : {std::pair{eFightCampType::eFCT_ACamp, &fightBegin.campainfo()},
                                   std::pair{eFightCampType::eFCT_BCamp, &fightBegin.campbinfo()}}) {
    const auto& pos = info->playerpos();
    // The id and index lists can differ in length, and only full pairs are read. With ids 7 and
    // 17, indexes 1 and 2 and own id 17, the position becomes 2. If the own id is in neither camp,
    // camp type and position keep their defaults.
    const int n = std::min(pos.id_size(), pos.index_size());
    for (int j = 0; j < n; ++j) {
      if (pos.id(j) != selfPlayerId) continue;
      playerCampType = type;
      playerFightPos = pos.index(j);
    }
  }

  roomParentGO = FightTool::CreateRoomParentGO();
}

FightRoom::~FightRoom() = default;

// Files a pet under its owner and bag index, and its id under that key, so that GetPetByPetId can
// go from id to key to pet. An id keeps the first key it was seen with.
void FightRoom::addPet(std::unique_ptr<PetInfo> _pet) {
  const FightPetKey key{_pet->GetOwnPlayerId(), _pet->GetBagIndex()};
  const std::uint64_t id = _pet->GetPetID();
  auto known = petKeyDict.find(id);
  if (known == petKeyDict.end()) {
    petKeyDict.emplace(id, key);
  } else if (!(known->second == key)) {
    ELOG_WARN("battle: pet id {} is listed under two keys; the later one is ignored", id);
    return;
  }
  // A pet listed again with the same id and key replaces its earlier info; the camp already has
  // the id and is not told twice.
  auto held = petInfoDict.find(key);
  if (held != petInfoDict.end()) {
    held->second = std::move(_pet);
    return;
  }
  // The camp is read before the pet is moved into the dictionary. A pet without a camp is still
  // filed here, so it can be found by id or key but appears in no camp's list.
  FightCamp* camp = _pet->GetCamp();
  petInfoDict.emplace(key, std::move(_pet));
  if (camp != nullptr) camp->AddPetId(key.playerId, id);
}

void FightRoom::Init() {
  roomMdlDict.clear();
  stateModules.clear();
  for (const ModuleMaker make : kRoomModules) {
    MadeRoomModule made = make(this);
    // The raw pointer is taken before the entry is moved; moving a unique_ptr leaves the module at
    // the same address.
    if (made.followsRoomState) stateModules.push_back(made.entry.second.get());
    roomMdlDict.push_back(std::move(made.entry));
  }
  // All modules are made before the first one is initialised, so an Init can already look up any
  // other module, though a later one has not run its own Init yet.
  for (auto& [type, module] : roomMdlDict) module->Init();
  objectModule = GetRoomModule<FightObjectRoomModule>();
  roundPets.clear();
  weatherModule = GetRoomModule<FightWeatherRoomModule>();
  const auto* res = GetRoomModule<FightReourceMonoRoomModule>();
  // The status belongs to the resource module's side and is only borrowed here, so Release sets it
  // back to null.
  roomStatus = res != nullptr ? res->GetRoomStatus() : nullptr;
  // The camps come after the modules because their Init makes pet objects, which the object module
  // holds.
  for (auto& [type, camp] : fightCampDict) camp->Init();
  bigRound = 0;
  isInited = true;
}

void FightRoom::Run() {
  for (auto& [type, module] : roomMdlDict) module->Run();
}

void FightRoom::Release() {
  for (auto& [type, module] : roomMdlDict) module->Release();
  roomStatus = nullptr;
  // The parent goes after the modules have released what they hold. Resetting the handle keeps a
  // second Release from destroying it again.
  if (engine::GameObject* parent = roomParentGO.Get()) engine::Destroy(parent);
  roomParentGO.Reset();
}

FightRoomStatus* FightRoom::GetRoomStatus() const { return roomStatus; }

void FightRoom::SwitchRoomState(const pb::FightSwitchStateSync& _sync) {
  roomState = static_cast<eFightRoomState>(static_cast<std::int32_t>(_sync.roomstate()));
  // Only the command selection state brings a waiting time and round data; the other states go
  // straight to the modules. The waiting time is taken even when the message has no round info.
  if (roomState == eFightRoomState::eFRS_SelectCommand) {
    SetWaitingSeconds(_sync.leftseconds());
    if (_sync.has_roundinfo()) {
      const pb::FightRoundInfo& round = _sync.roundinfo();
      consortiaBossDamage = round.bossdamage();
      if (weatherModule != nullptr) weatherModule->SetWeatherType(static_cast<eWeatherType>(round.weather()));
      roomNumber = round.roundnumber();
      if (roomStatus != nullptr) {
        roundStatuses.clear();
        for (const std::uint32_t s : round.roomstatus()) roundStatuses.push_back(static_cast<eFightRoomStatusType>(s));
        roomStatus->UpdateRoomStatus(roundStatuses);
      }
      for (const auto& campRound : round.campinfo()) {
        // An entry whose camp type matches neither camp is skipped.
        if (FightCamp* camp = GetCampByType(static_cast<eFightCampType>(campRound.camptype()))) camp->RoundInfoUpdate(campRound);
      }
      if (objectModule != nullptr) {
        const std::uint64_t stamp = objectModule->GetAllPetObject().Changes();
        // The cached pointers hold only while the object dictionary is unchanged. A different
        // change count drops them all, since an object may have been removed or replaced.
        if (stamp != roundPetsStamp) {
          roundPets.clear();
          roundPetsStamp = stamp;
        }
        std::size_t i = 0;
        for (const auto& petRound : round.petinfo()) {
          // The index advances for entries without an object too, so each cache slot keeps
          // matching its place in the message.
          if (PetObject* pet = roundPetObject(i++, petRound.petid())) pet->RoundInfoUpdate(petRound);
        }
      }
    }
  }
  for (IFightRoomModule* module : stateModules) module->SwitchRoomState(roomState);
}

// Remembers the object found for each place in the round's pet list. If one round lists 101, 201
// and the next lists the same, both come from the cache; if the next starts with 201, slot 0 is
// looked up again and overwritten. A null result is cached as well. The caller must have checked
// objectModule.
PetObject* FightRoom::roundPetObject(std::size_t _entry, std::uint64_t _petId) {
  if (_entry < roundPets.size() && roundPets[_entry].first == _petId) return roundPets[_entry].second;
  PetObject* pet = objectModule->GetPetObject(_petId);
  if (_entry < roundPets.size()) {
    roundPets[_entry] = {_petId, pet};
  } else if (_entry == roundPets.size()) {
    roundPets.emplace_back(_petId, pet);
  }
  return pet;
}

void FightRoom::SetWaitingSeconds(std::uint32_t _seconds) {
  waitingSeconds = _seconds;
  syncServerTime = ServerTimeMgr::Instance().GetServerTimestamp();
}

// Counts down from the last sync without a timer. With 30 seconds set at time 1000, a call at 1012
// gives 18 and a call at 1030 gives 0. Reaching the end stores 0, so later calls return at once
// until new seconds are set.
std::uint32_t FightRoom::GetWaitingSeconds() {
  if (waitingSeconds == 0 || syncServerTime == 0) return 0;
  const std::uint32_t elapsed = ServerTimeMgr::Instance().GetServerTimestamp() - syncServerTime;
  if (elapsed < waitingSeconds) return waitingSeconds - elapsed;
  waitingSeconds = 0;
  return 0;
}

// The counter is raised before the event, so listeners get the new number; the first call after
// Init reports 1.
void FightRoom::RoundCounter() {
  ++bigRound;
  FightMgr::Instance().OnBigRoundTurned.Invoke(bigRound);
}

FightCamp* FightRoom::GetCampByType(eFightCampType _type) const {
  for (const auto& [type, camp] : fightCampDict) {
    if (type == _type) return camp.get();
  }
  return nullptr;
}

// The enemy is defined by the player's own camp, so without a player camp there is no enemy
// either.
FightCamp* FightRoom::GetEnemyCamp() const {
  const FightCamp* camp = GetPlayerCamp();
  return camp != nullptr ? camp->GetOppositeCamp() : nullptr;
}

eFightCampType FightRoom::GetEnemyCampType() const {
  const FightCamp* camp = GetEnemyCamp();
  return camp != nullptr ? camp->GetCampType() : eFightCampType::eFCT_Unknown;
}

// Camp A is searched first and wins if both camps list the player.
FightCamp* FightRoom::GetCampByPlayerId(std::uint64_t _playerId) const {
  for (const auto& [type, camp] : fightCampDict) {
    if (camp->IsContainPlayerId(_playerId)) return camp.get();
  }
  return nullptr;
}

eFightCampType FightRoom::GetCampTypeByPlayerId(std::uint64_t _playerId) const {
  const FightCamp* camp = GetCampByPlayerId(_playerId);
  return camp != nullptr ? camp->GetCampType() : eFightCampType::eFCT_Unknown;
}

PetObject* FightRoom::GetPlayerCampPetObject(std::uint32_t _pos) const {
  const FightCamp* camp = GetPlayerCamp();
  return camp != nullptr ? camp->GetPetObjectByFightPos(_pos) : nullptr;
}

PetObject* FightRoom::GetOppositeCampPetObject(std::uint32_t _pos) const {
  const FightCamp* camp = GetEnemyCamp();
  return camp != nullptr ? camp->GetPetObjectByFightPos(_pos) : nullptr;
}

std::vector<PetInfo*> FightRoom::GetPlayerPetList() const {
  const FightCamp* camp = GetPlayerCamp();
  return camp != nullptr ? camp->GetPetInfoListByPlayerId(selfPlayerId) : std::vector<PetInfo*>{};
}

// Lists the player's camp first and the enemy's after it. Pets kept outside the camps are not
// included.
std::vector<PetInfo*> FightRoom::GetAllPetList() const {
  std::vector<PetInfo*> all;
  if (const FightCamp* camp = GetPlayerCamp()) all = camp->GetPetInfoList();
  if (const FightCamp* camp = GetEnemyCamp()) {
    const auto enemy = camp->GetPetInfoList();
    all.insert(all.end(), enemy.begin(), enemy.end());
  }
  return all;
}

PetInfo* FightRoom::GetPetByPetkey(const FightPetKey& _key) const {
  auto it = petInfoDict.find(_key);
  return it != petInfoDict.end() ? it->second.get() : nullptr;
}

PetInfo* FightRoom::GetPetByPetId(std::uint64_t _petId) const {
  auto it = petKeyDict.find(_petId);
  return it != petKeyDict.end() ? GetPetByPetkey(it->second) : nullptr;
}

// The command show exists only after Init. Before that the result is dropped and the completion is
// not called, so a caller must not wait for it.
void FightRoom::HandleCommandResultSync(const pb::FightCommandResultSync& _sync, std::function<void()> _onFinished) {
  auto* show = GetRoomModule<FightCommandShowRoomModule>();
  if (show == nullptr) {
    ELOG_WARN("battle: a command result reached a room without its command show; dropped");
    return;
  }
  show->HandleCommandResultSync(_sync, std::move(_onFinished));
}
