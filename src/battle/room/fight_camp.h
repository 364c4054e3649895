#pragma once
// One side of a battle: its players by index, each player's pets in filing order, which bag
// position stands on each battle position, the side-wide statuses of the round and whether its
// surge evolution is used. Made by the room from the begin message's camp record and owned by it;
// its players and positions are fixed from then on. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/define/fight_define.h"
#include "engine/core/slot_dictionary.h"
#include "proto/fight.pb.h"

class FightCamp;
class FightRoom;
class PetInfo;
class PetObject;

class IFightCampModule {
 public:
  explicit IFightCampModule(FightCamp* _camp) : fightCamp(_camp) {}
  virtual ~IFightCampModule() = default;

 protected:
  FightCamp* fightCamp;
};

// The side's statuses of the round, in order and without repeats.
class FightCampStatusModule : public IFightCampModule {
 public:
  using IFightCampModule::IFightCampModule;
  void AddCampStatus(eFightCampStatusType _status);
  bool IsConatain(eFightCampStatusType _status) const;
  void Clear() { campStatusList.clear(); }
  const std::vector<eFightCampStatusType>& GetCampStatusList() const { return campStatusList; }

 private:
  std::vector<eFightCampStatusType> campStatusList;
};

class FightCamp {
 public:
  FightCamp(FightRoom* _fightRoom, eFightCampType _campType, const pb::FightMsgCampInfo& _campInfo);
  ~FightCamp();

  // The status module, then the objects of battle position 1 (and the trainer of a hunt in A).
  void Init();

  eFightCampType GetCampType() const { return campType; }
  template <class T>
  T* GetCampModule() const {
    for (const auto& m : campMdlDict) {
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    }
    return nullptr;
  }

  // With one player per side every position is player 1's; otherwise position p is player p's.
  std::uint64_t GetPlayerIdByFightPos(std::uint32_t _pos) const;
  const std::vector<std::uint64_t>* GetPetIdListByPlayerId(std::uint64_t _playerId) const;
  const std::vector<std::uint64_t>* GetPetIdListByPlayerFightPos(std::uint32_t _pos) const;
  std::vector<PetInfo*> GetPetInfoList() const;
  // Empty for a player who is not in the camp.
  std::vector<PetInfo*> GetPetInfoListByPlayerId(std::uint64_t _playerId) const;
  PetInfo* GetPetInfoByFightPos(std::uint32_t _pos) const;
  PetInfo* GetPetInfoByBagPos(std::uint32_t _pos, std::uint32_t _bagPos) const;
  PetObject* GetPetObjectByFightPos(std::uint32_t _pos) const;
  std::vector<PetObject*> GetPetAllObject() const;
  PetObject* GetPetObjectByPetId(std::uint64_t _petId) const;
  bool IsHaveAbility(std::uint32_t _ability) const;
  bool IsAllPetDeath() const;
  bool IsContainPlayerId(std::uint64_t _playerId) const { return playerIdListDict.ContainsKey(_playerId); }
  void AddPetId(std::uint64_t _playerId, std::uint64_t _petId);
  // Only a position the camp has; a camp never gains positions.
  void SetFightPosMap(std::uint32_t _pos, std::uint32_t _bagPos);
  std::optional<std::uint32_t> GetBagPosByFightPos(std::uint32_t _pos) const;
  void RoundInfoUpdate(const pb::FightRoundCampInfo& _campRound);
  FightCamp* GetOppositeCamp() const;
  void SetSurge(bool _isSurge) { isSurge = _isSurge; }
  bool IsSurge() const { return isSurge; }

  // The players in index order as the begin message listed them.
  const engine::SlotDictionary<std::uint32_t, std::uint64_t>& GetIndexPlayerIdDict() const { return indexPlayerIdDict; }
  const engine::SlotDictionary<std::uint64_t, std::vector<std::uint64_t>>& GetPlayerIdListDict() const {
    return playerIdListDict;
  }
  const engine::SlotDictionary<std::uint32_t, std::uint32_t>& GetFightPosDict() const { return fightPosDict; }

 private:
  FightRoom* fightRoom;
  eFightCampType campType = eFightCampType::eFCT_Unknown;
  std::vector<std::unique_ptr<IFightCampModule>> campMdlDict;
  FightCampStatusModule* statusModule = nullptr;  // of campMdlDict, for the round update
  engine::SlotDictionary<std::uint32_t, std::uint64_t> indexPlayerIdDict;
  engine::SlotDictionary<std::uint64_t, std::vector<std::uint64_t>> playerIdListDict;
  engine::SlotDictionary<std::uint32_t, std::uint32_t> fightPosDict;
  bool isSurge = false;
};
