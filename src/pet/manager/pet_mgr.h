#pragma once
// The client's one store of the player's pets: the team (positions 1 to 6, 1 the lead) and the bag
// as the server pushes them, the follow pet, the deletion checks, the pet requests and the events
// screens redraw on. A game module on the main thread. It never changes a held record on its own:
// syncs replace records whole, and only the rune sync and the extra-value refresh touch one.
//
// Lookups return the held record itself (shared, so a screen may keep it past a later sync);
// features that want to try a change work on a copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "pet/manager/held_fight_powers.h"
#include "pet/manager/pet_container_pos.h"
#include "proto/pet.pb.h"

using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
using PetInfoDict = SlotDictionary<std::uint32_t, PetInfoPtr>;

class PetMgr : public Singleton<PetMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // Queries. The refreshed ones have the extra-value service rebuild the record's extra values
  // first; the others hand out the record as pushed.
  const PetInfoDict& GetTeamAllPetInfo() const { return teamPetDict; }
  const PetInfoDict& GetBagAllPetInfo() const { return bagPetDict; }
  // Bag records first, then (when asked) team records.
  std::vector<PetInfoPtr> GetAllPetInfo(bool _isIncludeTeam) const;
  PetInfoPtr GetPetInfo(ePetContainerType _ePCT, std::uint32_t _index) const;
  PetInfoPtr GetPetInfoInContainerById(ePetContainerType _ePCT, std::uint64_t _petId) const;
  PetInfoPtr GetPetPosInfo(ePetContainerType _ePCT, std::uint32_t _index);
  PetInfoPtr GetPetPosInfo(const PetContainerPos& _pos);
  PetInfoPtr GetTeamPetInfo(std::uint32_t _index);
  PetInfoPtr GetBagPetInfo(std::uint32_t _index);
  PetInfoPtr GetTeamPetInfoByPetId(std::uint64_t _petId);
  PetInfoPtr GetBagPetInfoByPetId(std::uint64_t _petId);
  PetInfoPtr GetPetInfoByPetId(std::uint64_t _petId);
  // A record taken from the two dictionaries, refreshed as the lookups refresh theirs: a screen
  // walking every held pet needs no lookup by id per pet.
  void RefreshHeld(pb::MsgPetInfo& _held);
  PetInfoPtr GetTeamPetByPetCfgId(std::uint32_t _petCfgId);
  std::optional<PetContainerPos> GetPetContainerPosByPetId(std::uint64_t _petId) const;
  PetInfoPtr GetHaveSkillId(std::uint32_t _skillId) const;
  bool IsHavePetTeamPetCfgId(std::uint32_t _petCfgId) const;
  bool IsHavePetBagPetCfgId(std::uint32_t _petCfgId) const;
  bool IsHavePetCfgId(std::uint32_t _petCfgId) const;
  // Team and bag, eggs included.
  std::uint32_t GetPetNumber(std::uint32_t _petCfgId) const;
  std::uint32_t GetFightPower() const;
  // The fight power kept beside a held record (worked out at its first ask after a change), or
  // none for a record the store does not hold. Sorts read it in place through HeldFightPowers.
  std::optional<std::uint32_t> HeldFightPower(const pb::MsgPetInfo& _pet) {
    return heldFightPowers.Of(_pet, teamPetDict, bagPetDict);
  }
  std::uint64_t GetFollowPetInstId() const { return followPetInstId; }
  // 0 while the server has not told the capacity.
  std::uint32_t GetBagCapacity() const;
  std::uint32_t GetMaxBagCapacity() const { return ePetConstDef::ePCD_PetBagMaxNumbers; }
  bool IsPetFull() const;

  // Deletion: the store's own team rule, then the registered checks in order, then the follow pet.
  bool IsCanDeleteTeamPet(std::uint64_t _petId) const;
  ePetCanDeleteType IsCanDeletePet(std::uint64_t _petId) const;
  void RegCheckPetCanDelete(ICheckPetCanDelete* _check) { PetCanDeleteChecks::Instance().RegCheckPetCanDelete(_check); }
  void UnRegCheckPetCanDelete(ICheckPetCanDelete* _check) { PetCanDeleteChecks::Instance().UnRegCheckPetCanDelete(_check); }

  // Requests. Those marked "held" send nothing when the named position (or id) holds no pet.
  void LockPet(ePetContainerType _ePCT, std::uint32_t _index);     // held
  void ReleasePet(ePetContainerType _ePCT, std::uint32_t _index);  // held
  void BatchReleasePet(const std::vector<PetContainerPos>& _positions);  // non-empty list
  void SwitchPet(ePetContainerType _ePCT1, std::uint32_t _pos1, ePetContainerType _ePCT2, std::uint32_t _pos2);  // both held
  void MovePetToBag(std::uint32_t _teamPos);
  void MovePetToTeam(std::uint32_t _bagPos);
  void Rename(ePetContainerType _ePCT, std::uint32_t _index, const std::string& _newName);
  void RequireResetInfo(ePetContainerType _ePCT, std::uint32_t _index);
  void ResetPet(ePetContainerType _ePCT, std::uint32_t _index);
  void UpStarLv(std::uint64_t _petId);
  void NewSkillSelect(std::uint64_t _petId, std::uint32_t _index, std::uint32_t _newSkillId);  // team holds the id
  void SwitchPetSkillPos(ePetContainerType _ePCT, std::uint32_t _petIndex, std::uint32_t _srcIndex, std::uint32_t _targetIndex);
  void IntimacyConvert(const PetContainerPos& _from, const PetContainerPos& _to);
  void PetExchangeItem(const std::vector<PetContainerPos>& _positions);
  // Ids no longer held are left out (with a log line).
  void PetExchangeItem(const std::vector<std::uint64_t>& _petIds);
  void PetBagUnlcokReq();
  void FollowPetInfoChangePetReq(std::uint64_t _petId);

  // Feature calls.
  // A bag push as the store applies it once read; a bag placed without the network (benchmarks)
  // takes the same step.
  void ApplyBagSync(const pb::MsgBagPetSync& _sync);
  void UpdateFollowPet();
  void OnEvolutionFinish(std::uint64_t _petId);

  Event<> OnTeamPetInfoSyncAction;
  Event<> OnBagPetInfoSyncAction;
  Event<ePetContainerType, std::uint32_t> OnPetLockStateAction;
  Event<> OnFollowPetChangeAction;
  Event<std::uint64_t> OnEvolutionAction;
  Event<const pb::MsgPetInfo&> OnGetNewPetAction;
  Event<> OnPetUpgrateStarAction;
  Event<> OnPetDeathReviveAction;
  Event<const pb::MsgPetResetInfoRes&> OnResetInfoAction;
  Event<const pb::MsgPetResetRes&> OnResetResAction;

 private:
  void OnTeamPetDeathReviveAllPet(NetMsgData data);
  void OnTeamPetInfoSync(NetMsgData data);
  void OnBagPetInfoSync(NetMsgData data);
  void OnPetReleaseRes(NetMsgData data);
  void OnPetBatchReleaseRes(NetMsgData data);
  void OnPetLockRes(NetMsgData data);
  void OnPetDeleteSync(NetMsgData data);
  void OnPetUpgrateStarRes(NetMsgData data);
  void OnPetRuneSync(NetMsgData data);
  void OnPetTakeOffItemRes(NetMsgData data);
  void OnPetSkillRecallRes(NetMsgData data);
  void OnPetSwitchSkillPosRes(NetMsgData data);
  void OnGetNewPetSync(NetMsgData data);
  void OnFollowPetInfoSync(NetMsgData data);
  void OnFollowPetChangePetRes(NetMsgData data);
  void OnPetResetInfoRes(NetMsgData data);
  void OnPetResetRes(NetMsgData data);
  void OnDisConnec();

  // The records a sync stores, in message order, and what each one does to the follow pet.
  void StoreSynced(PetInfoDict& dict, std::uint32_t posIndex, const pb::MsgPetInfo& petInfo);
  PetInfoPtr Refreshed(PetInfoPtr petInfo);
  void RaiseContainerEvent(std::uint32_t container);
  // Pet ids to the position of their first record, rebuilt when the dictionary changed: screens
  // look every pet of a full bag up by id.
  struct IdIndex {
    bool built = false;
    std::uint64_t stamp = 0;
    std::unordered_map<std::uint64_t, std::uint32_t> positions;
  };
  static PetInfoPtr FindById(const PetInfoDict& dict, IdIndex& index, std::uint64_t petId);

  PetInfoDict teamPetDict;
  PetInfoDict bagPetDict;
  mutable IdIndex teamIds;
  mutable IdIndex bagIds;
  HeldFightPowers heldFightPowers;
  std::uint64_t followPetInstId = 0;
};
