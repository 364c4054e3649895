#pragma once
// The client's copy of the pet teams several modes keep on the server, one ordered list of pet
// instance ids per mode, as the server pushes and answers them. The requests change nothing here;
// the answers do. It also refuses the release of a pet that stands in the forest, attribute
// conquest or a detective team. A game module on the main thread. The lists belong to the account
// that logged in: they are dropped when the game goes back to the login stage, and a quiet
// reconnection keeps them.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/common_pet_team.pb.h"

namespace pb {
class MsgPetInfo;
}
enum eGameStage : std::int32_t;

using eCommonPetTeamType = pb::eCommonPetTeamType;

class CommonPetTeamMgr : public Singleton<CommonPetTeamMgr>, public IGameModule, public ICheckPetCanDelete {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
  using PetIdList = std::vector<std::uint64_t>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The mode's team as the pet store's records, in order, up to the first id 0; ids the store no
  // longer holds are left out. Empty for a mode never pushed.
  std::vector<PetInfoPtr> GetPetList(eCommonPetTeamType _petTeamType) const;
  bool IsContainPetId(eCommonPetTeamType _petTeamType, std::uint64_t _petId) const;
  // The mode's ids, or null before its first push.
  const PetIdList* GetPetIdList(eCommonPetTeamType _petTeamType) const;

  // Sent only for a mode up to eCPTC_ConsortiaPvp that was pushed, when the list lacks (add) or
  // holds (remove, both ids of a swap) the pets; otherwise dropped silently.
  void AddPetReq(eCommonPetTeamType _petTeamType, std::uint64_t _petId);
  void RemovePetReq(eCommonPetTeamType _petTeamType, std::uint64_t _petId);
  void SwitchPetReq(eCommonPetTeamType _petTeamType, std::uint64_t _petId1, std::uint64_t _petId2);

  // The release check: a pet in a team of the forest, attribute conquest or a detective mode
  // may not go; the reason is ePCDT_CommonPetTeamBase plus the first such mode.
  bool IsCanPetDelete(std::uint64_t _petId) override;
  ePetCanDeleteType GetPetCanDeleteType() override;

  // Raised with the mode whose list just changed.
  Event<eCommonPetTeamType> OnPetTeamInfoAction;

 private:
  void onPetTeamSync(NetMsgData data);
  void onAddPetRes(NetMsgData data);
  void onRemovePetRes(NetMsgData data);
  void onSwitchPetRes(NetMsgData data);
  void OnDisConnecAction();
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);
  // The list of an answer's mode; null (with a log line) for a mode never pushed.
  PetIdList* AnswerList(std::uint32_t _petTeamType, const char* what);
  bool Sendable(eCommonPetTeamType _petTeamType) const;

  std::unordered_map<std::int32_t, PetIdList> petListDict;
  eCommonPetTeamType checkPetTeamType = pb::eCPTC_ConsortiaBoss;
};
