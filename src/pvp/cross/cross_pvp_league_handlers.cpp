/*
 * Turns presses on the shared match screen into requests to CrossPvpLeagueMgr, and passes the
 * manager's search and cancel replies to a script object. The match handler holds no team of its
 * own: it takes the page index from the screen, and the manager's lists change only when the
 * server's reply or push arrives. A start must pass all its checks before a request goes out, and
 * a refused start releases the button's lock. The waiting handler hears replies only between Init
 * and Release.
 */
#include "pvp/cross/cross_pvp_league_handlers.h"

#include <exception>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "hotfix/model/il_object_model.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_skill_tool.h"
#include "pet/tools/pet_tool.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_match_ui.h"
#include "pvp/league/ui/pvp_league_pet_containers.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Null both for no screen and for a screen of another type, so callers test the result once before
// using it.
PvpLeagueMatchUI* CrossMatchUI(BaseUI* _ui) { return dynamic_cast<PvpLeagueMatchUI*>(_ui); }

void CrossHandlerHint(const std::string& _key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_key)); }

}  // namespace

// The pet is not put into the list here. The request goes out, and the manager appends the id when
// the add reply comes.
void CrossPvpLeagueMatchHandler::OnAddPet(const pb::MsgPetInfo& _pet) {
  PvpLeagueMatchUI* ui = CrossMatchUI(pvpMatchUI);
  if (ui == nullptr) return;
  // With a limit of 6 this compares against 5: a team of five still sends the request, a team of
  // six gets the hint.
  if (ui->GetCurTeamPetList().size() > CrossPvpLeagueMgr::kTeamLimit - 1) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ConsortiaBossBattleMatchHandler_3"));
    return;
  }
  // The page index doubles as the team index, so page 0 edits team 0.
  CrossPvpLeagueMgr::Instance().AddPetToTeamReq(static_cast<std::uint32_t>(ui->GetPageIndex()), _pet.petobjid());
}

void CrossPvpLeagueMatchHandler::OnRemovePet(const pb::MsgPetInfo& _pet) {
  PvpLeagueMatchUI* ui = CrossMatchUI(pvpMatchUI);
  if (ui == nullptr) return;
  CrossPvpLeagueMgr::Instance().RemovePetFromTeamReq(static_cast<std::uint32_t>(ui->GetPageIndex()), _pet.petobjid());
}

// The optional is filled every time; an unknown index gives an empty list rather than no value.
std::optional<std::vector<pb::MsgPetInfo>> CrossPvpLeagueMatchHandler::GetTeamPetList(std::int32_t _index) {
  return CrossPvpLeagueMgr::Instance().GetTeamPetList(_index);
}

// Redraws the player panel first, then the team and the full pet list. Power is the sum over the
// manager's records for the shown page, so ids without a pet record add nothing.
void CrossPvpLeagueMatchHandler::Refresh() {
  PvpLeagueMatchUI* ui = CrossMatchUI(pvpMatchUI);
  if (ui == nullptr) return;
  const pb::MsgCrossPvpLeagueInfoSync* record = CrossPvpLeagueMgr::Instance().GetLeagueInfoSync();
  std::uint32_t power = 0;
  for (const pb::MsgPetInfo& pet : CrossPvpLeagueMgr::Instance().GetTeamPetList(ui->GetPageIndex())) power += PetMath::GetPetFightPower(&pet);
  const std::uint32_t head = PlayerMgr::HasInstance() ? PlayerMgr::Instance().GetHeadImage() : 0;
  // Until the first state push there is no record, and wins and losses both show as 0.
  ui->RefreshPlayerPanel(head, record != nullptr ? record->winnumber() : 0, record != nullptr ? record->losenumber() : 0, power,
                         std::nullopt);
  ui->SetPlayerGradeVisible(false);
  if (PvpLeaguePetTeamContainer* team = ui->GetCurPetTeamContainer()) team->Refresh();
  if (PvpLeagueAllPetContainer* all = ui->GetAllPetContainer()) all->Refresh(true);
}

// Stops at the first offending pet, so one call shows at most one hint even if several pets hold
// invalid skills.
bool CrossPvpLeagueMatchHandler::RefuseInvalidSkill(const std::vector<pb::MsgPetInfo>& _pets) {
  for (const pb::MsgPetInfo& pet : _pets) {
    const std::uint32_t skill = PetSkillTool::GetInvalidSkill(&pet);
    // Skill id 0 is the answer for a pet with nothing to object to.
    if (skill == 0) continue;
    // A missing row names its id, so the refusal is never silent.
    const SkillConfig* skillRow = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(skill));
    // Each name falls back to its id by itself: with the pet's row present and the skill's
    // missing, the hint carries a pet name and a skill number.
    const PetConfig* petRow = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
    const std::string petName = petRow != nullptr && petRow->Name ? *petRow->Name : std::to_string(pet.petcfgid());
    const std::string skillName = skillRow != nullptr && skillRow->Name ? *skillRow->Name : std::to_string(skill);
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_PetInvalidSkill", petName, skillName));
    return true;
  }
  return false;
}

// The checks run in a fixed order and the first failure ends the press: no screen, empty team,
// duplicate pet, duplicate item, outside the season windows, invalid skill. Any new refusal must
// also leave through refuse, or the button's lock is not released here.
void CrossPvpLeagueMatchHandler::OnStartMatchButtonClicked() {
  PvpLeagueMatchUI* ui = CrossMatchUI(pvpMatchUI);
  const auto refuse = [](const char* _key) {
    if (_key != nullptr) CrossHandlerHint(_key);
    // Nothing is sent, so the button's lock lets go at once.
    UILogicToolMgr::Instance().MarkRequestRefused();
  };
  // A null key releases the lock without a hint, for cases where there is nothing to say or the
  // hint has already been shown.
  if (ui == nullptr) return refuse(nullptr);
  const std::vector<pb::MsgPetInfo> pets = ui->GetCurTeamPetList();
  if (pets.empty()) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("PvpLeagueMatchUI_PetMinNumber", 1u));
    return refuse(nullptr);
  }
  // The pointers refer into pets, so that vector must stay alive and unchanged until both
  // duplicate checks are done.
  std::vector<const pb::MsgPetInfo*> pointers;
  for (const pb::MsgPetInfo& pet : pets) pointers.push_back(&pet);
  if (PetTool::IsHaveDuplicatePet(&pointers)) return refuse("CrossPvpLeague_TeamDuplicatePet");
  if (PetTool::IsHaveDuplicateItem(&pointers)) return refuse("PvpLeagueMatchUI_RepeatedItem");
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  if (!mgr.IsInSeasonTime()) return refuse("CrossPvpLeague_NoInFightTime");
  if (RefuseInvalidSkill(pets)) return refuse(nullptr);
  mgr.StartSearchReq(static_cast<std::uint32_t>(ui->GetPageIndex()));
}

// Forward writes to slots 0 and 1 by index, so both must exist from the start.
CrossPvpLeagueWaitingHandler::CrossPvpLeagueWaitingHandler() : args2(2) {}

// The flag keeps a second Init from subscribing twice, which would forward each reply to the
// scripts twice.
void CrossPvpLeagueWaitingHandler::Init() {
  if (initialised) return;
  initialised = true;
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  mgr.OnSearchResAction.Add(this, &CrossPvpLeagueWaitingHandler::OnSearchResAction);
  mgr.OnCancelResAction.Add(this, &CrossPvpLeagueWaitingHandler::OnCancelResAction);
}

// Clears the flag before looking for the manager, so a later Init subscribes again. The events are
// members of the manager; if it is gone, there is nothing left to unsubscribe from.
void CrossPvpLeagueWaitingHandler::Release() {
  if (!initialised) return;
  initialised = false;
  if (!CrossPvpLeagueMgr::HasInstance()) return;
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  mgr.OnSearchResAction.Remove(this, &CrossPvpLeagueWaitingHandler::OnSearchResAction);
  mgr.OnCancelResAction.Remove(this, &CrossPvpLeagueWaitingHandler::OnCancelResAction);
}

// Only sends the request; the outcome comes back through OnCancelResAction.
void CrossPvpLeagueWaitingHandler::GiveUpBtnClicked() { CrossPvpLeagueMgr::Instance().CancelSearchReq(); }

// The string is the method name looked up in the script object, so it must match the scripts and
// does not follow a rename here.
void CrossPvpLeagueWaitingHandler::OnSearchResAction(std::uint32_t _fightType, std::uint32_t _errorCode) {
  Forward("OnSearchResAction", _fightType, _errorCode);
}

void CrossPvpLeagueWaitingHandler::OnCancelResAction(std::uint32_t _fightType, std::uint32_t _errorCode) {
  Forward("OnCancelResAction", _fightType, _errorCode);
}

// Both arguments are stored before the target is looked up, so GetArgs shows the latest reply even
// if the call fails. A standard exception is logged and stops here instead of reaching the
// manager's event.
void CrossPvpLeagueWaitingHandler::Forward(const char* _method, std::uint32_t _fightType, std::uint32_t _errorCode) {
  args2[0] = engine::script::Value(_fightType);
  args2[1] = engine::script::Value(_errorCode);
  bool called = false;
  try {
    ILObjectModel* target = ILObjectModel::GetSingleInstance(kScriptObject, true);
    // A span, so the call takes the two arguments rather than a result slot.
    called = target != nullptr && target->Invoke(_method, std::span<const engine::script::Value>(args2));
  } catch (const std::exception& e) {
    ELOG_WARN("CrossPvpLeagueWaitingHandler: Hot.{}.{} failed: {}", kScriptObject, _method, e.what());
    return;
  }
  // Covers both a missing script object and an Invoke that reports false.
  if (!called) {
    ELOG_WARN("CrossPvpLeagueWaitingHandler: Hot.{}.{} is not in the loaded scripts; the reply ({}, code {}) goes nowhere",
              kScriptObject, _method, _fightType, _errorCode);
  }
}
