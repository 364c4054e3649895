/*
 * Turns battle events into what the battle screen shows. OnInitUICtrl binds the template's
 * children and fills maps keyed by side, Init attaches the event handlers that Release detaches,
 * and the emoji message is registered from OnPreOpen to OnPreClose. When commands can be given,
 * the panels are shown and RefreshUI reads the room, passing its pets on to RefreshPetInfo; while
 * a round plays they are hidden. The room is looked up afresh on each event instead of being
 * stored, so handlers must cope with getting none.
 */
#include "battle/ui/fight_ui.h"

#include <string>

#include <fmt/format.h>

#include "battle/manager/fight_mgr.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_pet_ability_container.h"
#include "battle/ui/fight_pet_info_container.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "guild/script/consortia_scripts.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/model/il_object_model.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/ui/attr/pet_attr_state_container.h"
#include "proto/fight.pb.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {

using widget_tools::SetActive;

// Goes by the enum's number: 99 is not PvP, 100 and above is, so the value given to a new room
// type decides how its ball rows and round label behave.
bool IsPvpRoom(eFightRoomType type) { return static_cast<std::int32_t>(type) > 99; }
// Both kinds share the damage label and the "round/limit" text; RefreshRoundLabel separates them
// again to find the limit.
bool IsConsortiaBossRoom(eFightRoomType type) {
  return type == eFightRoomType::eFRT_ConsortiaBoss || type == eFightRoomType::eFRT_ConsortiaPve;
}

// The room to follow, or none while no battle runs.
FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

// Also false when there is no room, so a handler that passes this test still needs its own null
// check, as RefreshUI has.
bool IsHuntingRoom() {
  const FightRoom* room = CurrentRoom();
  return room != nullptr && room->GetFightRoomType() == eFightRoomType::eFRT_Hunting;
}

}  // namespace

FightUI::FightUI() = default;
FightUI::~FightUI() = default;

void FightUI::OnInitUICtrl() {
  HOTFIX_VOID(FightUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const auto child = [root](const std::string& path) { return EngineExtends::FindChildWithPath(root, path); };
  const FightUIPanelHosts& hosts = FightUIPanelHosts::Instance();
  // The hosts fall back to built-in panels when no maker is installed or the maker returns null.
  // They are asked once, here, so a maker installed later has no effect on a screen already bound.
  topLeftContainer = hosts.MakeTopLeft(child("TopLeftContainer"));
  bottomRightContainer = hosts.MakeBottomRight(child("BottomRightContainer"));
  middleRightContainer = hosts.MakeMiddleRight(child("MiddleRightContainer"));
  ballBackButton = GetChildControl<engine::UIButton>("BallBackButton");
  if (ballBackButton) ballBackButton->onClick.Add([this] { OnBallBackClicked(); });
  // For side 2 this binds "FightInfoContainer2", its children "PetAttrStateContainer2",
  // "AbilityButton2" and "BallContainer", and "DialogContainer2".
  for (std::int32_t side = 1; side <= 2; ++side) {
    const std::string plate = fmt::format("FightInfoContainer{}", side);
    petContainerDict[side] = std::make_unique<FightPetInfoContainer>(child(plate));
    petAttrStateInfoDict[side] =
        std::make_unique<PetAttrStateContainer>(child(fmt::format("{}/PetAttrStateContainer{}", plate, side)));
    petAbilityDict[side] = std::make_unique<FightPetAbilityContainer>(child(fmt::format("{}/AbilityButton{}", plate, side)));
    // The cast needs the two camp values to be 1 and 2, because RefreshUI finds the rows again by
    // eFCT_ACamp and eFCT_BCamp.
    ballContainerDict[static_cast<eFightCampType>(side)] = hosts.MakeBallRow(child(plate + "/BallContainer"));
    dialogDict[side] = hosts.MakeDialog(child(fmt::format("DialogContainer{}", side)));
  }
  exceptPetInfoList = {child("MiddleRightContainer"), child("BottomRightContainer")};
  // The order matters: SetPlayerPetInfoVisible takes the first entry as the player's own plate.
  petInfoList = {child("FightInfoContainer1"), child("FightInfoContainer2")};
  isCatchedSprite = GetChildControl<engine::UISprite>("FightInfoContainer2/IsCatchedSprite");
  fightRoundLable = GetChildControl<engine::UILabel>("FightRoundLabel");
  totalDamageLabel = GetChildControl<engine::UILabel>("FightDamage");
  // Both labels stay hidden until RefreshRoundLabel knows the room type and picks which to show.
  SetActive(fightRoundLable.Get(), false);
  SetActive(totalDamageLabel.Get(), false);
}

void FightUI::Init() {
  HOTFIX_VOID(FightUI, Init);
  BaseUI::Init();
  // A repeated Init would otherwise add the handlers twice and run each one twice per event.
  // Release clears the flag, so a later Init subscribes again.
  if (subscribed) return;
  subscribed = true;
  FightMgr& fights = FightMgr::Instance();
  fights.OnPreStartFightAction.Add(this, &FightUI::OnPreStartFightAction);
  fights.OnReadyUseCommandAction.Add(this, &FightUI::OnReadyUseCommandAction);
  fights.OnSwitchRoomStateAction.Add(this, &FightUI::OnSwitchRoomState);
  fights.OnPetChangeHPAction.Add(this, &FightUI::OnPetChangeHP);
  fights.OnEndFightAction.Add(this, &FightUI::OnEndFightAction);
  FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this, &FightUI::OnSystemFunctionUpdateAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FightUI::OnSwitchGameStageSuccessAction);
}

void FightUI::Release() {
  HOTFIX_VOID(FightUI, Release);
  if (subscribed) {
    subscribed = false;
    // Each manager is checked for existence first, so releasing the screen after a manager has
    // gone does not reach for it.
    if (FightMgr::HasInstance()) {
      FightMgr& fights = FightMgr::Instance();
      fights.OnPreStartFightAction.Remove(this, &FightUI::OnPreStartFightAction);
      fights.OnReadyUseCommandAction.Remove(this, &FightUI::OnReadyUseCommandAction);
      fights.OnSwitchRoomStateAction.Remove(this, &FightUI::OnSwitchRoomState);
      fights.OnPetChangeHPAction.Remove(this, &FightUI::OnPetChangeHP);
      fights.OnEndFightAction.Remove(this, &FightUI::OnEndFightAction);
    }
    if (FunctionTokenMgr::HasInstance()) {
      FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Remove(this, &FightUI::OnSystemFunctionUpdateAction);
    }
    if (StageMgr::HasInstance()) {
      StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &FightUI::OnSwitchGameStageSuccessAction);
    }
  }
  BaseUI::Release();
}

void FightUI::OnPreOpen() {
  HOTFIX_VOID(FightUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Brings the top-left panel up to date with the function unlocks before its own OnPreOpen runs.
  OnSystemFunctionUpdateAction();
  if (bottomRightContainer) bottomRightContainer->OnPreOpen();
  if (topLeftContainer) topLeftContainer->OnPreOpen();
  for (auto& [side, dialog] : dialogDict) dialog->OnPreOpen();
  SetActive(totalDamageLabel.Get(), false);
  // Bubbles are wanted only while the screen is open; OnPreClose must unregister the same message
  // id and handler.
  NetMgr::Instance().RegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this, &FightUI::OnFightSendEmojiRes);
}

void FightUI::OnPreClose() {
  HOTFIX_VOID(FightUI, OnPreClose);
  BaseUI::OnPreClose();
  if (topLeftContainer) topLeftContainer->OnPreClose();
  for (auto& [side, dialog] : dialogDict) dialog->OnPreClose();
  NetMgr::Instance().UnRegMsgAction(MSG_FIGHT_SEND_EMOJI_RES, this, &FightUI::OnFightSendEmojiRes);
}

// Switches both plates and the ball rows. The rows have a visibility of their own besides that of
// the plate they sit in, so they are set separately.
void FightUI::SetPetInfoVisible(bool _value) {
  HOTFIX_VOID(FightUI, SetPetInfoVisible, _value);
  for (const auto& go : petInfoList) SetActive(go.Get(), _value);
  const FightRoom* room = CurrentRoom();
  // Without a room this is false, and both rows follow the value.
  const bool pvp = room != nullptr && IsPvpRoom(room->GetFightRoomType());
  for (auto& [side, row] : ballContainerDict) {
    // The enemy's row in PvP keeps what the last refresh gave it.
    if (pvp && side == eFightCampType::eFCT_BCamp) continue;
    row->SetVisible(_value);
  }
}

// Hides both plates first, then sets only the player's. The player's ball row stays off even when
// the value is true, until SetPetInfoVisible(true) or RefreshUI shows it again.
void FightUI::SetPlayerPetInfoVisible(bool _value) {
  HOTFIX_VOID(FightUI, SetPlayerPetInfoVisible, _value);
  SetPetInfoVisible(false);
  if (!petInfoList.empty()) SetActive(petInfoList.front().Get(), _value);
}

// The run-away button belongs to the top-left panel, so it is switched through that panel; the
// rest of it, such as speed and auto, is left alone.
void FightUI::SetExcepPetInfoVisible(bool _value) {
  HOTFIX_VOID(FightUI, SetExcepPetInfoVisible, _value);
  for (const auto& go : exceptPetInfoList) SetActive(go.Get(), _value);
  if (topLeftContainer) topLeftContainer->SetRunAwayButtonVisible(_value);
}

// One active panel is enough for true. activeSelf reads the object's own switch and not its
// parents', so this does not tell whether the screen itself is shown.
bool FightUI::IsExcepPetInfoVisible() const {
  for (const auto& go : exceptPetInfoList) {
    if (go && go->activeSelf()) return true;
  }
  return false;
}

void FightUI::SetBallBackButtonVisible(bool _value) {
  HOTFIX_VOID(FightUI, SetBallBackButtonVisible, _value);
  if (ballBackButton) ballBackButton->gameObject()->SetActive(_value);
}

void FightUI::OnBallBackClicked() {
  // The hook is optional; with none set, the click still brings the command panels back and hides
  // the button.
  if (const auto& drop = FightUIPanelHosts::Instance().removeThrowBall) drop();
  SetExcepPetInfoVisible(true);
  SetBallBackButtonVisible(false);
}

// Puts the saved auto mode and speed back on the top-left panel. A null room is treated like a
// wild battle: the speed is restored but the auto mode is not touched. With nothing saved, auto is
// off and the speed is step 1.
void FightUI::RestoreAutoAndSpeed(const FightRoom* _room) {
  if (topLeftContainer == nullptr) return;
  const eFightRoomType type = _room != nullptr ? _room->GetFightRoomType() : eFightRoomType::eFRT_FieldPet;
  // Wild and hunting battles do not take over the saved auto mode, so an auto setting kept from
  // another kind of battle is not switched on in them.
  if (_room != nullptr && type != eFightRoomType::eFRT_FieldPet && type != eFightRoomType::eFRT_Hunting) {
    topLeftContainer->SetAuto(LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE, false), true);
  }
  topLeftContainer->SetSpeed(LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 1), true);
}

void FightUI::OnPreStartFightAction() {
  HOTFIX_VOID(FightUI, OnPreStartFightAction);
  const FightRoom* room = CurrentRoom();
  // A missing room ends the call here, unlike in ShowUIOnlyTopLeftContainer, where the speed is
  // restored even without one.
  if (room == nullptr || room->GetFightRoomType() == eFightRoomType::eFRT_Hunting) return;
  RestoreAutoAndSpeed(room);
}

void FightUI::OnReadyUseCommandAction() {
  HOTFIX_VOID(FightUI, OnReadyUseCommandAction);
  if (IsHuntingRoom()) return;
  SetVisible(true, false);
  SetExcepPetInfoVisible(true);
  // Must come before RefreshUI: this turns on the other side's ball row in a wild battle too, and
  // RefreshUI then hides it. In the reverse order the row would stay visible.
  SetPetInfoVisible(true);
  RefreshUI();
  if (middleRightContainer) middleRightContainer->Reset();
  if (bottomRightContainer) bottomRightContainer->Reset();
}

// Selecting a command only refreshes the content; making the panels visible again is the work of
// OnReadyUseCommandAction. States not listed change nothing.
void FightUI::OnSwitchRoomState(eFightRoomState _state) {
  HOTFIX_VOID(FightUI, OnSwitchRoomState, _state);
  if (IsHuntingRoom()) return;
  switch (_state) {
    case eFightRoomState::eFRS_SelectCommand:
      RefreshUI();
      if (middleRightContainer) middleRightContainer->Reset();
      if (bottomRightContainer) bottomRightContainer->Reset();
      break;
    case eFightRoomState::eFRS_UseCommand:
    case eFightRoomState::eFRS_Start:
      SetExcepPetInfoVisible(false);
      SetPetInfoVisible(false);
      SetBallBackButtonVisible(false);
      break;
    // The plates are left as they are here, while the command panels and the ball-back button go.
    case eFightRoomState::eFRS_Finished:
      SetExcepPetInfoVisible(false);
      SetBallBackButtonVisible(false);
      break;
    default:
      break;
  }
}

// There is no hunting-room test here, so the screen is hidden after any kind of battle.
void FightUI::OnEndFightAction() {
  HOTFIX_VOID(FightUI, OnEndFightAction);
  SetVisible(false, false);
  // The battle's text log ends with it: left open it would keep the world's screens hidden.
  if (FightInfoUI* log = FightInfoUI::Instance(); log != nullptr && log->IsVisible()) log->SetVisible(false, false);
  // The screen is kept between battles, so the panels are reset now to keep this battle's state
  // out of the next one.
  if (middleRightContainer) middleRightContainer->Reset();
  if (bottomRightContainer) bottomRightContainer->Reset();
  if (topLeftContainer) topLeftContainer->Reset();
}

// Entering the main stage hides the screen, except while the rune tower hook reports a fight. With
// no hook set, it is hidden.
void FightUI::OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage /*_last*/) {
  HOTFIX_VOID(FightUI, OnSwitchGameStageSuccessAction, _current);
  if (_current != eGS_Main) return;
  const auto& inRuneTower = FightUIPanelHosts::Instance().isRuneTowerFight;
  if (inRuneTower && inRuneTower()) return;
  SetVisible(false, false);
}

void FightUI::OnSystemFunctionUpdateAction() {
  HOTFIX_VOID(FightUI, OnSystemFunctionUpdateAction);
  if (topLeftContainer) topLeftContainer->OnSystemFunctionUpdateAction();
}

void FightUI::OnFightSendEmojiRes(NetMsgData _bytes) {
  auto msg = ParseOrLog<pb::MsgFightSendEmojiRes>(_bytes, "battle", "emoji");
  // Pick 0 is the server's refusal: no bubble.
  if (!msg || msg->emoji() == 0) return;
  // Any sender other than the player counts as the other side, so the bubble goes to dialog 2.
  const std::int32_t side = msg->senduserid() == PlayerMgr::Instance().GetDBID() ? 1 : 2;
  if (auto it = dialogDict.find(side); it != dialogDict.end()) it->second->Show(msg->emoji());
}

// Fills the screen from the current room. A room that is missing or not yet initialised leaves
// everything as it was, the old content included.
void FightUI::RefreshUI() {
  HOTFIX_VOID(FightUI, RefreshUI);
  FightRoom* room = CurrentRoom();
  if (room == nullptr || !room->IsInited()) return;
  if (middleRightContainer) middleRightContainer->Refresh();
  if (isCatchedSprite) {
    // Hidden first, so that a mark from an earlier battle cannot remain. It comes back only in a
    // wild battle whose pet at position 1 is already in the player's dex.
    isCatchedSprite->gameObject()->SetActive(false);
    if (room->GetFightRoomType() == eFightRoomType::eFRT_FieldPet) {
      const FightCamp* wild = room->GetCampByType(eFightCampType::eFCT_BCamp);
      const PetInfo* first = wild != nullptr ? wild->GetPetInfoByFightPos(1) : nullptr;
      if (first != nullptr && PetDexMgr::Instance().IsHave(first->GetFightPet().petcfgid())) {
        isCatchedSprite->gameObject()->SetActive(true);
      }
    }
  }
  // Pets per player times players per camp: the values 2 and 1 give positions 1 and 2. A position
  // without a pet is skipped.
  const auto positions = static_cast<std::uint32_t>(room->GetPetNumberType()) * static_cast<std::uint32_t>(room->GetPlayerNumberType());
  for (const eFightCampType campType : {eFightCampType::eFCT_ACamp, eFightCampType::eFCT_BCamp}) {
    const FightCamp* camp = room->GetCampByType(campType);
    if (camp == nullptr) continue;
    for (std::uint32_t pos = 1; pos <= positions; ++pos) {
      if (const PetObject* pet = camp->GetPetObjectByFightPos(pos)) RefreshPetInfo(pet);
    }
    // Rows are chosen by whose camp it is, not by its letter. A player fighting in camp B gets
    // that camp's balls in the eFCT_ACamp row, which is the row on the player's side.
    const bool own = campType == room->GetPlayerCampType();
    auto rowIt = ballContainerDict.find(own ? eFightCampType::eFCT_ACamp : eFightCampType::eFCT_BCamp);
    if (rowIt == ballContainerDict.end()) continue;
    IFightBallContainer& row = *rowIt->second;
    // Without clearing, a camp with three pets would keep extra balls from an earlier one with
    // six.
    row.ClearAll();
    // Only the pets of the camp's first player are shown as balls.
    if (const std::vector<std::uint64_t>* ids = camp->GetPetIdListByPlayerFightPos(1)) {
      for (std::size_t i = 0; i < ids->size(); ++i) {
        const PetInfo* pet = room->GetPetByPetId((*ids)[i]);
        // A pet id without a record leaves its ball out.
        if (pet == nullptr) continue;
        // The ball number comes from the place in the id list, so a skipped pet leaves a gap: if
        // the third of four has no record, balls 1, 2 and 4 are set.
        row.SetBall(static_cast<std::uint32_t>(i + 1), pet->IsDeath());
      }
    }
    // The other side's row is hidden in wild battles only; the player's own row is shown in every
    // room type.
    row.SetVisible(own || room->GetFightRoomType() != eFightRoomType::eFRT_FieldPet);
  }
  RefreshRoundLabel(room);
  // Comes after the pets are filled in, because RefreshPetInfo fills the ability buttons of both
  // sides while only the player's is to be seen.
  if (auto* own = GetPetAbilityBySide(1)) own->SetVisible(true);
  if (auto* enemy = GetPetAbilityBySide(2)) enemy->SetVisible(false);
}

// Both plates get the change; nothing here tests which side the pet is on.
void FightUI::OnPetChangeHP(const PetObject* _pet) {
  HOTFIX_VOID(FightUI, OnPetChangeHP, _pet);
  for (std::int32_t side = 1; side <= 2; ++side) {
    if (FightPetInfoContainer* plate = GetPetInfoBySide(side)) plate->OnPetChangeHP(_pet);
  }
}

// Fills the plate, ability button and state panel of the pet's side, then, for a pet of the
// player's camp, the four skill slots. With no usable skill the slots offer only the substitute
// skill.
void FightUI::RefreshPetInfo(const PetObject* _pet) {
  HOTFIX_VOID(FightUI, RefreshPetInfo, _pet);
  if (_pet == nullptr || _pet->GetPetInfo() == nullptr) return;
  const std::int32_t side = _pet->IsPlayerCampPet() ? 1 : 2;
  if (auto* plate = GetPetInfoBySide(side)) plate->FillPetInfo(_pet);
  if (auto* ability = GetPetAbilityBySide(side)) ability->FillPetInfo(_pet);
  if (auto it = petAttrStateInfoDict.find(side); it != petAttrStateInfoDict.end()) it->second->Refresh(_pet);
  if (side != 1 || bottomRightContainer == nullptr) return;
  IFightSelectSkillContainer* skills = bottomRightContainer->GetSkillContainer();
  if (skills == nullptr) return;
  if (_pet->IsHaveSkillCanUse()) {
    for (std::uint32_t slot = 1; slot <= 4; ++slot) {
      if (const pb::FightPetSkill* skill = _pet->GetPetInfo()->GetSkill(slot)) {
        skills->RefreshSkillIndex(slot, *skill);
      } else {
        // Slots without a skill are emptied so that the previous pet's skill does not stay in
        // them.
        skills->ClearIndex(slot);
      }
    }
    return;
  }
  // The slots are cleared before the lookup, so if the substitute skill has no row they all remain
  // empty and only the warning tells why.
  for (std::uint32_t slot = 1; slot <= 4; ++slot) skills->ClearIndex(slot);
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(kSubstituteSkillId));
  if (row == nullptr) {
    ELOG_WARN("battle screen: the substitute skill {} has no row", kSubstituteSkillId);
    return;
  }
  pb::FightPetSkill substitute;
  substitute.set_skillid(static_cast<std::uint32_t>(row->ID));
  substitute.set_maxpp(static_cast<std::uint32_t>(row->PP));
  // The substitute starts at full PP: a row with PP 10 gives 10 of 10.
  substitute.set_curentpp(substitute.maxpp());
  substitute.set_skillindex(1);
  skills->RefreshSkillIndex(1, substitute);
}

// Asks the script on each call and caches nothing, so a table loaded later counts from the next
// refresh.
std::optional<std::int32_t> FightUI::GetConsortiaBossCombatRound(std::uint32_t _bossId) {
  // A missing row or field leaves the label its text.
  return ConsortiaBossConfigMgrScript::Instance().GetCombatRound(_bossId);
}

// Guild boss rooms show the damage and "round/limit", PvP and guild gym rooms the bare round
// number, and the others neither label.
void FightUI::RefreshRoundLabel(const FightRoom* _room) {
  HOTFIX_VOID(FightUI, RefreshRoundLabel, _room);
  if (_room == nullptr) return;
  const eFightRoomType type = _room->GetFightRoomType();
  const std::uint32_t round = _room->GetRoundNumber();
  if (IsConsortiaBossRoom(type)) {
    if (totalDamageLabel) {
      totalDamageLabel->SetText(MsgCfgTool::GetMsgCfgFormat("FixFightUI_0", _room->GetConsortiaBossDamage()));
      SetActive(totalDamageLabel.Get(), true);
    }
    std::string text;
    if (type == eFightRoomType::eFRT_ConsortiaBoss) {
      const std::optional<std::int32_t> rounds = GetConsortiaBossCombatRound(_room->GetConsortiaBossId());
      // By now the damage label has been updated; only the round label keeps its old text and
      // visibility.
      if (!rounds) return;
      // Round 3 against a boss with 12 rounds reads "3/12".
      text = fmt::format("{}/{}", round, *rounds);
    } else {
      text = fmt::format("{}/{}", round, ConstValueTool::GetUInValue("ConsortiaPve_BattleRoundNumber"));
    }
    if (fightRoundLable) {
      fightRoundLable->SetText(text);
      SetActive(fightRoundLable.Get(), true);
    }
    return;
  }
  if (IsPvpRoom(type)) {
    SetActive(totalDamageLabel.Get(), false);
    SetActive(fightRoundLable.Get(), true);
  } else {
    SetActive(fightRoundLable.Get(), false);
    SetActive(totalDamageLabel.Get(), false);
    // The gym is the exception among the remaining rooms: both labels were just hidden, and the
    // round label is turned on again.
    if (type == eFightRoomType::eFRT_ConsortiaGym) SetActive(fightRoundLable.Get(), true);
  }
  // The text is set even where the label is hidden.
  if (fightRoundLable) fightRoundLable->SetText(std::to_string(round));
}

void FightUI::ShowUIOnlyTopLeftContainer() {
  HOTFIX_VOID(FightUI, ShowUIOnlyTopLeftContainer);
  SetExcepPetInfoVisible(false);
  SetPetInfoVisible(false);
  SetBallBackButtonVisible(false);
  RestoreAutoAndSpeed(CurrentRoom());
  if (topLeftContainer) topLeftContainer->SetRunAwayButtonVisible(false);
  // Shown last, once the other panels are hidden, so that they do not appear for a moment.
  SetVisible(true, false);
}

// Finds the plate by the pet it shows at present, so the answer changes when another pet is filled
// in. Null means no plate shows that pet. The screen keeps ownership, here and in the two lookups
// below.
FightPetInfoContainer* FightUI::GetPetUIContainer(std::uint64_t _petObjId) const {
  for (const auto& [side, plate] : petContainerDict) {
    if (plate->GetPetObjId() == _petObjId) return plate.get();
  }
  return nullptr;
}

PetAttrStateContainer* FightUI::GetPetAttrStateContainer(std::uint64_t _petObjId) const {
  for (const auto& [side, panel] : petAttrStateInfoDict) {
    if (panel->GetPetObjId() == _petObjId) return panel.get();
  }
  return nullptr;
}

FightPetAbilityContainer* FightUI::GetPetAbilityContainer(std::uint64_t _petObjId) const {
  for (const auto& [side, button] : petAbilityDict) {
    if (button->GetPetObjId() == _petObjId) return button.get();
  }
  return nullptr;
}

FightPetInfoContainer* FightUI::GetPetInfoBySide(std::int32_t _side) const {
  const auto it = petContainerDict.find(_side);
  return it != petContainerDict.end() ? it->second.get() : nullptr;
}

FightPetAbilityContainer* FightUI::GetPetAbilityBySide(std::int32_t _side) const {
  const auto it = petAbilityDict.find(_side);
  return it != petAbilityDict.end() ? it->second.get() : nullptr;
}

// The key names the side of the screen, not the room's camp: eFCT_ACamp is the player's row even
// when the player fights in camp B.
IFightBallContainer* FightUI::GetBallContainer(eFightCampType _side) const {
  const auto it = ballContainerDict.find(_side);
  return it != ballContainerDict.end() ? it->second.get() : nullptr;
}

IFightDialogContainer* FightUI::GetDialog(std::int32_t _side) const {
  const auto it = dialogDict.find(_side);
  return it != dialogDict.end() ? it->second.get() : nullptr;
}
