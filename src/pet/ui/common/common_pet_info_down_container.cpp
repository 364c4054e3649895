/*
 * Turns the three button presses into move or release requests to PetMgr, or into a hint that says
 * why not. Refresh stores the shown pet with its address, and SetMoveState draws the sprites that
 * the move buttons later read as their enabled state. A press finds the pet again by its object
 * id, since a sync may have moved it after the last refresh. OnPreOpen and OnPreClose bracket the
 * subscription to lock changes.
 */
#include "pet/ui/common/common_pet_info_down_container.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "net/values/misc_mgr.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/value.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

void HintMsg(const char* _msgId) { pet_ui::Hint(MsgCfgTool::GetMsgByMsgId(_msgId)); }

// A missing sprite counts as not active, so a move button without a disabled sprite is treated as
// enabled.
bool Active(const engine::ObjectRef<engine::UISprite>& s) { return s && s->gameObject()->activeSelf(); }

}  // namespace

CommonPetInfoDownContainer::CommonPetInfoDownContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  engine::GameObject* root = _parentGO;
  enableGoOutSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "GetOutButton/EnableSprite");
  disableGoOutSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "GetOutButton/DisableSprite");
  enablePutInSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "PutInButton/EnableSprite");
  disablePutInSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "PutInButton/DisableSprite");
  gooutButton = EngineExtends::GetChildControl<engine::UIButton>(root, "GetOutButton");
  putinButton = EngineExtends::GetChildControl<engine::UIButton>(root, "PutInButton");
  releaseButton = EngineExtends::GetChildControl<engine::UIButton>(root, "ReleaseButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (gooutButton) tools.SetButtonEvent(gooutButton.Get(), [this] { onGoOutButton(); });
  if (putinButton) tools.SetButtonEvent(putinButton.Get(), [this] { onPutInButton(); });
  if (releaseButton) tools.SetButtonEvent(releaseButton.Get(), [this] { onReleaseButton(); });
}

// While subscribed, PetMgr's event refers to this object, so the handler has to come off even when
// the owner never closed the panel.
CommonPetInfoDownContainer::~CommonPetInfoDownContainer() { OnPreClose(); }

void CommonPetInfoDownContainer::OnPreOpen() {
  // The flag keeps a repeated open from adding the handler a second time.
  if (subscribed || !parentGO) return;
  subscribed = true;
  PetMgr::Instance().OnPetLockStateAction.Add(this, &CommonPetInfoDownContainer::OnPetLockStateAction);
}

void CommonPetInfoDownContainer::OnPreClose() {
  if (!subscribed) return;
  subscribed = false;
  // PetMgr may already be gone when the panel closes, and then there is no event to leave.
  if (PetMgr::HasInstance()) {
    PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoDownContainer::OnPetLockStateAction);
  }
}

bool CommonPetInfoDownContainer::IsGoOutEnabled() const { return !Active(disableGoOutSprite); }
bool CommonPetInfoDownContainer::IsPutInEnabled() const { return !Active(disablePutInSprite); }
bool CommonPetInfoDownContainer::IsReleaseShown() const { return releaseButton && releaseButton->gameObject()->activeSelf(); }

// Shows one sprite of each pair. A team pet gets put-in enabled and get-out disabled, a bag pet
// the reverse.
void CommonPetInfoDownContainer::SetMoveState(bool _inTeam) {
  pet_ui::Shown(enablePutInSprite, _inTeam);
  pet_ui::Shown(disablePutInSprite, !_inTeam);
  pet_ui::Shown(enableGoOutSprite, !_inTeam);
  pet_ui::Shown(disableGoOutSprite, _inTeam);
}

void CommonPetInfoDownContainer::Refresh(ePetContainerType _ePCT, std::uint32_t _index) {
  if (!parentGO) return;
  auto pet = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  if (!pet) return;
  // Stored before the table checks below, so the button handlers act on this pet even if a missing
  // config row leaves the sprites as they were.
  msgPetInfo = pet;
  ePCT = _ePCT;
  index = _index;
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())) == nullptr) return;
  if (PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet->abilitytype())) == nullptr) return;
  SetMoveState(_ePCT == ePCT_TeamContainer);
  if (releaseButton) releaseButton->gameObject()->SetActive(!pet->islock());
}

void CommonPetInfoDownContainer::onTeamInfoUpdate() {
  if (!msgPetInfo) return;
  // Goes by object id, so the buttons switch once a sync has moved the pet to the other container.
  // ePCT and index keep the address of the last refresh.
  SetMoveState(PetMgr::Instance().GetTeamPetInfoByPetId(msgPetInfo->petobjid()) != nullptr);
}

void CommonPetInfoDownContainer::OnPetLockStateAction(ePetContainerType _ePCT, std::uint32_t _index) {
  // The container counts too, or another container's pet at the same position would decide
  // whether this pet can be released.
  if (_ePCT != ePCT || _index != index) return;
  // The event brings only an address, so the pet with its new lock flag is read from the store.
  auto pet = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  if (!pet) return;
  msgPetInfo = pet;
  if (releaseButton) releaseButton->gameObject()->SetActive(!pet->islock());
}

// A pet now in the other container gives 0, just like one that is gone. A bag pet shown at
// position 2 and since moved to 1 gives 1.
std::uint32_t CommonPetInfoDownContainer::PositionOfShown(ePetContainerType _ePCT) const {
  if (!msgPetInfo || index == 0) return 0;
  const auto pos = PetMgr::Instance().GetPetContainerPosByPetId(msgPetInfo->petobjid());
  return pos && pos->ePCT == _ePCT ? pos->index : 0;
}

void CommonPetInfoDownContainer::onGoOutButton() {
  if (!IsGoOutEnabled()) return;
  // The pet shown, wherever the bag holds it now (a team change may have moved it meanwhile).
  const std::uint32_t bagPos = PositionOfShown(ePCT_BagContainer);
  if (bagPos == 0) {
    HintMsg("PetUI_SelectOnePet");
    return;
  }
  // With five pets in the team the request goes out, with six the hint appears.
  if (PetMgr::Instance().GetTeamAllPetInfo().Count() < kTeamSize) {
    PetMgr::Instance().MovePetToTeam(bagPos);
  } else {
    HintMsg("PetUI_PlayerTeamPet_Full");
  }
}

void CommonPetInfoDownContainer::onPutInButton() {
  if (!IsPutInEnabled()) return;
  PetMgr& mgr = PetMgr::Instance();
  const auto& team = mgr.GetTeamAllPetInfo();
  if (team.Count() <= 1) {
    HintMsg("PetUI_TeamAtLeastOnePet");
    return;
  }
  // The pet shown, not whichever slot the team row has selected.
  const std::uint32_t selectPos = PositionOfShown(ePCT_TeamContainer);
  // Counts who would be left to fight: hp above 0, not an egg and not the shown pet. For a team of
  // pet 1 and a dead pet 2 with pet 1 shown, the result is 0 and the move is refused.
  std::int32_t living = 0;
  for (const auto& [pos, pet] : team) {
    if (pos != selectPos && pet->hp() > 0 && !pet->isegg()) ++living;
  }
  const std::uint64_t firstViipii = MiscMgr::Instance().GetFirstViipii();
  if (firstViipii != 0) {
    // A standing companion does not count as the one who stays behind. With pet A shown and only
    // the companion beside it, living goes from 1 to 0 and this branch gives its own hint. The
    // branch is skipped when the companion is not in the team.
    if (const auto companion = mgr.GetTeamPetInfoByPetId(firstViipii)) {
      if (companion->hp() > 0) --living;
      if (living < 1) {
        HintMsg("PetUI_VipiiAtLeastTwoPetNoDeath");
        return;
      }
    }
  }
  if (living < 1) {
    HintMsg("PetUI_TeamAtLeastOnePetNoDeath");
    return;
  }
  if (selectPos == 0) {
    HintMsg("PetUI_SelectOnePet");
    return;
  }
  // A box holding exactly its capacity is full: one pet with a capacity of 1 gives the hint.
  if (mgr.GetBagAllPetInfo().Count() < ValueMgr::Instance().GetValueNumber(pb::eVT_PetBagCapacity)) {
    mgr.MovePetToBag(selectPos);
  } else {
    HintMsg("PetUI_PlayerComputerPet_Full");
  }
}

void CommonPetInfoDownContainer::onReleaseButton() {
  if (index == 0 || !msgPetInfo) {
    HintMsg("PetUI_SelectOnePet");
    return;
  }
  const pb::MsgPetInfo& pet = *msgPetInfo;
  const std::string name = PetTool::GetPetName(&pet, true);
  // The refusal's number becomes part of the message id, so a value of 5 looks up
  // "CantReleasePet5". Only ePCDT_None goes on to the question.
  const ePetCanDeleteType refusal = PetMgr::Instance().IsCanDeletePet(pet.petobjid());
  if (refusal != ePCDT_None) {
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("CantReleasePet" + std::to_string(static_cast<std::int32_t>(refusal)), name));
    return;
  }
  const bool rune = pet.runedata_size() > 0;
  const bool held = pet.carryitemid() != 0;
  const char* question = rune && held ? "PetUI_Computer_ReleasePet_Rune_Item"
                         : rune       ? "PetUI_Computer_ReleasePet_Rune"
                         : held       ? "PetUI_Computer_ReleasePet_Item"
                                      : "PetUI_Computer_ReleasePet";
  // The answer releases the pet asked about, wherever it stands by then; a pet gone meanwhile is
  // not replaced by whatever took its place.
  const std::uint64_t petObjId = pet.petobjid();
  MessageBoxUI::Instance()->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat(question, name),
      [petObjId] {
        const auto pos = PetMgr::Instance().GetPetContainerPosByPetId(petObjId);
        if (pos) PetMgr::Instance().ReleasePet(pos->ePCT, pos->index);
      },
      nullptr, false);
}
