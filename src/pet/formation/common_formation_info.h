#pragma once
// What a mode asks of the shared formation screen: where its team comes from, how many pets the
// team may hold, the extra checks and actions of adding and removing, the confirm button, and
// which right-hand layout shows the team. The mode builds one before it opens the screen and fills
// the public fields; the screen keeps it shared. Without add or remove actions the common pet
// team manager sends the team requests. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "pet/formation/common_pet_team_mgr.h"

namespace engine {
class GameObject;
}

enum class eFormationStyle : std::int32_t {
  Normal = 1,
  NormalPvp = 2,
  ContainReserve = 3,
};

class CommonFormationInfo {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
  using PetList = std::vector<PetInfoPtr>;
  using PetAction = std::function<void(PetInfoPtr)>;
  using PetRule = std::function<bool(const PetInfoPtr&)>;
  using ListSource = std::function<PetList()>;

  CommonFormationInfo(eCommonPetTeamType _teamType, eFormationStyle _formationStyle)
      : teamType(_teamType), formationStyle(_formationStyle) {}
  CommonFormationInfo(eFunctionTokenType _funcTokenType, eFormationStyle _formationStyle)
      : funcTokenType(_funcTokenType), formationStyle(_formationStyle) {}

  // The current team: the PvP source, the line-up then the reserve, or the mode's list (else the
  // manager's team of teamType).
  PetList GetPetList() const;
  // Picking a team pet again takes it out; a full team refuses with the limit hint; then the add
  // rule, then onAdd or the team request.
  void AddPet(const PetInfoPtr& _msgInfo);
  // Only a team pet, past the remove rule; then onRemove or the team request.
  void RemovePet(const PetInfoPtr& _msgInfo);
  // An empty team shows the hint "CommonFormationInfo_2" and confirms nothing.
  void OnConfirmClick();
  void Refresh(engine::GameObject* _rightPart);

  std::function<void(engine::GameObject*)> customRefresh;
  std::int32_t limitCount = 0;
  std::string buttonText;
  PetAction onAdd;
  PetAction onRemove;
  ListSource onGetTeamPetList;
  PetRule customAddLimit;
  PetRule customRemoveLimit;
  ListSource getPvpFormationPetList;
  ListSource getEmbattlePetList;
  ListSource getPreparePetList;
  std::function<void()> RegisterFocusAction;
  std::function<void()> UnRegisterFocusAction;
  std::function<void()> onConfirmClickAction;
  std::function<void(PetInfoPtr, PetInfoPtr)> OnExchangePetInfo;
  eCommonPetTeamType teamType = pb::eCPTC_ConsortiaBoss;
  eFunctionTokenType funcTokenType{};
  eFormationStyle formationStyle = eFormationStyle::Normal;

  // Whether the two records are the same pet (same petObjId); a missing record matches nothing.
  static bool IsSamePet(const PetInfoPtr& _a, const PetInfoPtr& _b);
  // The text of the full-team hint for a limit.
  static std::string LimitHint(std::int32_t _limitCount);

 private:
  bool Holds(const PetList& _team, const PetInfoPtr& _pet) const;
};
