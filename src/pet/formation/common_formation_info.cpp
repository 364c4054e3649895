/*
 * Applies the rules of the shared formation screen to whatever team the mode supplies. Adding and
 * removing first read the current team through GetPetList, then ask the mode's rule, then run the
 * mode's action or send a team request. The lists are copies, so a change shows only when the
 * source returns it.
 */
#include "pet/formation/common_formation_info.h"

#include <algorithm>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "pet/pet_ports.h"
#include "proto/pet.pb.h"

namespace {

void ShowHint(const std::string& text) {
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(text, nullptr);
}

CommonFormationInfo::PetList Take(const CommonFormationInfo::ListSource& source) {
  // An unset source counts as an empty team.
  return source ? source() : CommonFormationInfo::PetList{};
}

}  // namespace

bool CommonFormationInfo::IsSamePet(const PetInfoPtr& _a, const PetInfoPtr& _b) {
  return _a != nullptr && _b != nullptr && _a->petobjid() == _b->petobjid();
}

std::string CommonFormationInfo::LimitHint(std::int32_t _limitCount) {
  return MsgCfgTool::GetMessage("CommonFormationInfo_0") + std::to_string(_limitCount) +
         MsgCfgTool::GetMessage("CommonFormationInfo_1");
}

bool CommonFormationInfo::Holds(const PetList& _team, const PetInfoPtr& _pet) const {
  return std::any_of(_team.begin(), _team.end(), [&](const PetInfoPtr& p) { return IsSamePet(p, _pet); });
}

CommonFormationInfo::PetList CommonFormationInfo::GetPetList() const {
  HOTFIX_RET(CommonFormationInfo, GetPetList);
  switch (formationStyle) {
    case eFormationStyle::NormalPvp:
      return Take(getPvpFormationPetList);
    case eFormationStyle::ContainReserve: {
      // The line-up stays in front of the reserve, and both count towards the limit.
      PetList team = Take(getEmbattlePetList);
      PetList reserve = Take(getPreparePetList);
      team.insert(team.end(), reserve.begin(), reserve.end());
      return team;
    }
    default:
      // A mode's own source is final: if it returns an empty list, the manager's team is not used
      // instead.
      return onGetTeamPetList ? onGetTeamPetList() : CommonPetTeamMgr::Instance().GetPetList(teamType);
  }
}

void CommonFormationInfo::AddPet(const PetInfoPtr& _msgInfo) {
  HOTFIX_VOID(CommonFormationInfo, AddPet, _msgInfo);
  if (_msgInfo == nullptr) return;
  const PetList team = GetPetList();
  // Comes before the limit check, so a pet can still be taken out of a full team by picking it
  // again.
  if (Holds(team, _msgInfo)) {
    RemovePet(_msgInfo);
    return;
  }
  // Compared as 64-bit signed numbers, so a negative limit refuses instead of turning into a huge
  // unsigned one. The default limit of 0 refuses every new pet.
  if (static_cast<std::int64_t>(team.size()) >= limitCount) {
    ShowHint(LimitHint(limitCount));
    return;
  }
  if (customAddLimit && !customAddLimit(_msgInfo)) return;
  if (onAdd) {
    onAdd(_msgInfo);
  } else {
    CommonPetTeamMgr::Instance().AddPetReq(teamType, _msgInfo->petobjid());
  }
}

void CommonFormationInfo::RemovePet(const PetInfoPtr& _msgInfo) {
  HOTFIX_VOID(CommonFormationInfo, RemovePet, _msgInfo);
  if (_msgInfo == nullptr || !Holds(GetPetList(), _msgInfo)) return;
  if (customRemoveLimit && !customRemoveLimit(_msgInfo)) return;
  if (onRemove) {
    onRemove(_msgInfo);
  } else {
    CommonPetTeamMgr::Instance().RemovePetReq(teamType, _msgInfo->petobjid());
  }
}

void CommonFormationInfo::OnConfirmClick() {
  HOTFIX_VOID(CommonFormationInfo, OnConfirmClick);
  if (GetPetList().empty()) {
    ShowHint(MsgCfgTool::GetMessage("CommonFormationInfo_2"));
    return;
  }
  if (onConfirmClickAction) onConfirmClickAction();
}

void CommonFormationInfo::Refresh(engine::GameObject* _rightPart) {
  if (customRefresh) customRefresh(_rightPart);
}
