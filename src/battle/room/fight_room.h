#pragma once
// One battle as the client sees it: the begin message, the two camps, every battle pet keyed by
// (owner, bag position) and by id, the local player's camp and position, the round counters and
// the countdown, and the room modules that do the visible work. Made from the begin message,
// initialised once the battle scene is ready, driven by the state messages and released when the
// battle ends; the battle manager owns it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/define/fight_define.h"
#include "battle/object/fight_pet_key.h"
#include "battle/object/pet_info.h"
#include "battle/room/fight_camp.h"
#include "battle/room/i_fight_room_module.h"
#include "engine/core/object.h"
#include "proto/fight.pb.h"

class FightObjectRoomModule;
class FightWeatherRoomModule;
class FightRoomStatus;
class NpcConfig;
class PetObject;

namespace engine {
class GameObject;
}

class FightRoom {
 public:
  // The local player is the player manager's.
  explicit FightRoom(const pb::FightBegin& _fightBegin);
  FightRoom(const pb::FightBegin& _fightBegin, std::uint64_t _selfPlayerId);
  ~FightRoom();
  FightRoom(const FightRoom&) = delete;
  FightRoom& operator=(const FightRoom&) = delete;

  // Makes the room modules in their order and initialises them, then camp A and camp B.
  void Init();
  void Run();
  // Every module's Release, then the room's parent object goes.
  void Release();
  void SwitchRoomState(const pb::FightSwitchStateSync& _sync);
  // Starts a countdown at the current server time.
  void SetWaitingSeconds(std::uint32_t _seconds);
  // What is left of the countdown; 0 once it has run out, until a new one is set.
  std::uint32_t GetWaitingSeconds();
  void RoundCounter();
  // Plays one command result through the command show; the completion follows its playback.
  void HandleCommandResultSync(const pb::FightCommandResultSync& _sync, std::function<void()> _onFinished);

  // None before Init or for a module the room does not make.
  template <class T>
  T* GetRoomModule() const {
    for (const auto& [type, module] : roomMdlDict) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(module.get());
    }
    return nullptr;
  }
  // The resource module's room status, or none before Init.
  FightRoomStatus* GetRoomStatus() const;

  bool IsInited() const { return isInited; }
  eFightRoomState GetRoomState() const { return roomState; }
  const pb::FightBegin& GetFightBegin() const { return fightBegin; }
  eFightBattleType GetFightBattleType() const { return fightBattleType; }
  eFightRoomType GetFightRoomType() const { return fightRoomType; }
  const NpcConfig* GetNpcConfig() const { return npcCfg.get(); }
  std::uint32_t GetConsortiaBossId() const { return ConsortiaBossId; }
  std::uint32_t GetConsortiaBossDamage() const { return consortiaBossDamage; }
  std::uint32_t GetRoundNumber() const { return roomNumber; }
  std::uint32_t GetBigRound() const { return bigRound; }
  eFightMonsterNumberType GetPetNumberType() const { return petNumberType; }
  eFightPlayerNumberType GetPlayerNumberType() const { return playerNumberType; }
  eFightCampType GetPlayerCampType() const { return playerCampType; }
  std::uint32_t GetPlayerFightIndex() const { return playerFightPos; }
  engine::GameObject* GetRoomParentGO() const { return roomParentGO.Get(); }

  FightCamp* GetCampByType(eFightCampType _type) const;
  FightCamp* GetPlayerCamp() const { return GetCampByType(playerCampType); }
  FightCamp* GetEnemyCamp() const;
  eFightCampType GetEnemyCampType() const;
  FightCamp* GetCampByPlayerId(std::uint64_t _playerId) const;
  eFightCampType GetCampTypeByPlayerId(std::uint64_t _playerId) const;
  PetObject* GetPlayerCampPetObject(std::uint32_t _pos) const;
  PetObject* GetOppositeCampPetObject(std::uint32_t _pos) const;
  std::vector<PetInfo*> GetPlayerPetList() const;
  std::vector<PetInfo*> GetAllPetList() const;
  PetInfo* GetPetByPetkey(const FightPetKey& _key) const;
  PetInfo* GetPetByPetId(std::uint64_t _petId) const;

 private:
  void addPet(std::unique_ptr<PetInfo> _pet);
  // The pet object of a round's pet entry, through the entries of the rounds before.
  PetObject* roundPetObject(std::size_t _entry, std::uint64_t _petId);

  pb::FightBegin fightBegin;
  std::uint64_t selfPlayerId;
  eFightBattleType fightBattleType = eFightBattleType::eFBT_Normal;
  eFightRoomType fightRoomType = eFightRoomType::eFRT_FieldPet;
  std::shared_ptr<const NpcConfig> npcCfg;
  std::uint32_t ConsortiaBossId = 0;
  eFightMonsterNumberType petNumberType = eFightMonsterNumberType::eFMNT_One;
  eFightPlayerNumberType playerNumberType = eFightPlayerNumberType::eFPNT_One;
  // Camp A, then camp B.
  std::vector<std::pair<eFightCampType, std::unique_ptr<FightCamp>>> fightCampDict;
  std::unordered_map<FightPetKey, std::unique_ptr<PetInfo>> petInfoDict;
  std::unordered_map<std::uint64_t, FightPetKey> petKeyDict;
  eFightCampType playerCampType = eFightCampType::eFCT_ACamp;
  std::uint32_t playerFightPos = 1;
  engine::ObjectRef<engine::GameObject> roomParentGO;
  std::vector<std::pair<std::type_index, std::unique_ptr<IFightRoomModule>>> roomMdlDict;
  // The modules of roomMdlDict, in its order, that have a state step of their own: the others'
  // is the empty one of the base, not worth a call each round.
  std::vector<IFightRoomModule*> stateModules;
  // Reached every round: the objects, the weather and the room status, found once at Init.
  FightObjectRoomModule* objectModule = nullptr;
  FightWeatherRoomModule* weatherModule = nullptr;
  FightRoomStatus* roomStatus = nullptr;
  std::vector<eFightRoomStatusType> roundStatuses;  // reused by each round's status list
  // The pet object each pet entry of the last rounds named, by entry: the same pets stand on the
  // field round after round. Kept while the object module's pet stamp holds.
  std::vector<std::pair<std::uint64_t, PetObject*>> roundPets;
  std::uint64_t roundPetsStamp = 0;
  bool isInited = false;
  eFightRoomState roomState = eFightRoomState::eFRS_Start;
  std::uint32_t roomNumber = 1;
  std::uint32_t consortiaBossDamage = 0;
  std::uint32_t waitingSeconds = 0;
  std::uint32_t syncServerTime = 0;
  std::uint32_t bigRound = 0;
};
