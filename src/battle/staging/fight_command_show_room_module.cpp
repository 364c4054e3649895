/*
 * Stages server results natively as lines of text. A handler applies the result to the pets' data,
 * reports each change through show and ends in play, which runs the completion after a wait that
 * grows with the number of lines. Command results take a longer way: all of them are applied
 * first, then their skill performances run one after another through playPerformances, and only
 * then does the wait for the lines begin. handling counts what is still open, routines holds the
 * waits, and life tells a late performance callback that Release has been called.
 */
#include "battle/staging/fight_command_show_room_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/catch/fight_jl_ball_room_module.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/room/fight_room.h"
#include "battle/manager/fight_mgr.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"

namespace {

// The skill's effect class as the server reports it (0 when it names none).
std::string EffectName(std::uint32_t _code) {
  // 0 shares the text of 1, and an unknown code keeps its number, so 7 reads "effect 7".
  switch (_code) {
    case 0:
    case 1: return "normal";
    case 2: return "super effective";
    case 3: return "not very effective";
    case 4: return "no effect";
    default: return fmt::format("effect {}", _code);
  }
}

// A lasting status as the log names it.
std::string StatusName(std::uint32_t _status) {
  switch (_status) {
    case ePS_Normal: return "well again";
    case ePS_Burn: return "burnt";
    case ePS_Paralysis: return "paralysed";
    case ePS_Sleep: return "asleep";
    case ePS_Frozen: return "frozen";
    case ePS_Poison: return "poisoned";
    case ePS_Toxic: return "badly poisoned";
    default: return fmt::format("in status {}", _status);
  }
}

// A number without an enum name still gives a readable line, such as "weather 9".
std::string WeatherName(std::uint32_t _weather) {
  const auto name = EnumName(static_cast<eWeatherType>(_weather));
  return name ? std::string(*name) : fmt::format("weather {}", _weather);
}

// Falls back to the number when the row is missing, has no name or has an empty one.
std::string AbilityName(std::uint32_t _ability) {
  const PetAbilityConfig* cfg = PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(_ability));
  return cfg != nullptr && cfg->Name && !cfg->Name->empty() ? *cfg->Name : fmt::format("ability {}", _ability);
}

}  // namespace

namespace staging {

// Ends everything still open without running its completion. The stopped waits no longer reach the
// code that lowers handling, so the count is set to 0 by hand.
void FightCommandShowRoomModule::Release() {
  for (const engine::RoutineHandle& r : routines) engine::StopRoutine(r);
  routines.clear();
  handling = 0;
  // Performance callbacks are held by the player and not by routines, so stopping the routines
  // does not reach them. They hold a weak_ptr to the old token, find it expired and return.
  life = std::make_shared<int>(0);
}

// Gathers what a performance needs from one skill result. Nothing comes back when no pet stands at
// the commanded position or no skill id can be found.
std::optional<FightCommandShowRoomModule::SkillUse> FightCommandShowRoomModule::skillUseOf(const pb::FightCommandResult& _result) const {
  const pb::FightSkillResult& skill = _result.skillresult();
  PetInfo* user = commandedPet(_result.camptype(), _result.command().fightposindex());
  if (user == nullptr) return std::nullopt;
  SkillUse use;
  use.casterId = user->GetPetID();
  use.isStockpile = skill.isstockpile();
  use.skillId = static_cast<std::int32_t>(skill.performanceskillid());
  // The id the server names for the performance comes first; only when it is 0 is the skill in the
  // commanded slot used.
  if (use.skillId == 0) {
    if (pb::FightPetSkill* s = user->GetSkill(_result.command().param1())) use.skillId = static_cast<std::int32_t>(s->skillid());
  }
  if (use.skillId == 0) return std::nullopt;
  // Targets are kept as ids and turned into objects only when this skill's turn comes, so no
  // object pointer has to outlive the performances before it.
  for (const auto& r : skill.resultinfo()) use.targetIds.push_back(r.petid());
  return use;
}

// Plays the skill at _next and continues with the one after it, either at once or from the
// player's finish callback. The list is shared because each callback needs it after this call has
// returned.
void FightCommandShowRoomModule::playPerformances(std::shared_ptr<std::vector<SkillUse>> _uses, std::size_t _next,
                                                  Completion _onFinished) {
  auto* res = fightRoom->GetRoomModule<FightReourceMonoRoomModule>();
  FightPerformance* player = res != nullptr ? res->GetFightPerformance() : nullptr;
  auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
  if (player == nullptr || objects == nullptr || _next >= _uses->size()) {
    // Gives back the count taken by HandleCommandResultSync. play takes its own before this call
    // returns, so handling does not stay at 0 between the performances and the wait for the lines.
    --handling;
    play(std::move(_onFinished));
    return;
  }
  const SkillUse& use = (*_uses)[_next];
  std::vector<PetObject*> targets;
  for (const std::uint64_t id : use.targetIds) targets.push_back(objects->GetPetObject(id));
  player->SkillPerformance(use.skillId, objects->GetPetObject(use.casterId), targets, use.isStockpile);
  // A skill without a performance (no row, no template) holds nothing up.
  if (!player->IsPerformancing()) return playPerformances(std::move(_uses), _next + 1, std::move(_onFinished));
  // Reached only while a performance is running, so there is a finish to wait for. The completion
  // is moved from one callback to the next and so has one owner at a time.
  player->AddPerformanFinishAction([this, alive = std::weak_ptr<int>(life), _uses, _next, done = std::move(_onFinished)]() mutable {
    if (alive.expired()) return;
    playPerformances(_uses, _next + 1, std::move(done));
  });
}

// Logs a line and keeps it in two lists. It also adds one to pendingChanges, which is what
// lengthens the next wait in play.
void FightCommandShowRoomModule::show(std::string _line) {
  ELOG_INFO("{}", _line);
  // The first line of this module throws out the lines left from before, so they survive until a
  // new battle has something to show.
  if (shownLines.empty()) lastBattleLines().clear();
  lastBattleLines().push_back(_line);
  shownLines.push_back(std::move(_line));
  ++pendingChanges;
}

// Tells listeners that a pet's hit points changed. Callers change the value first, so a listener
// reading it gets the new one; a pet without an object raises no event.
void FightCommandShowRoomModule::showHp(const PetInfo* _pet) const {
  auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
  if (_pet == nullptr || objects == nullptr) return;
  if (const PetObject* object = objects->GetPetObject(_pet->GetPetID())) FightMgr::Instance().OnPetChangeHPAction.Invoke(object);
}

void FightCommandShowRoomModule::play(Completion _onFinished) {
  // Each line shown since the last play adds kChangeSeconds, so three lines wait three times as
  // long as one.
  const float seconds = kChangeSeconds * static_cast<float>(pendingChanges);
  // Cleared before the wait starts, so lines shown while it runs count towards the next play.
  pendingChanges = 0;
  ++handling;
  auto done = [this, f = std::move(_onFinished)] {
    // Lowered before the completion runs, so a completion that asks about handling or starts the
    // next result finds this one already closed.
    --handling;
    if (f) f();
  };
  // With nothing to show, the completion still waits for the next frame and so does not run inside
  // the handler that was given it.
  if (seconds <= 0.0f) {
    // The callback is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its own frame, while captures would go with this temporary lambda before the frame resumes.
    routines.push_back(CoDelegator::Coroutine([](std::function<void()> d) -> engine::Routine {
      co_await engine::NextFrame();
      d();
    }(std::move(done))));
  } else {
    routines.push_back(CoDelegator::DelaySecondsAction(seconds, std::move(done)));
  }
  // Finished waits are dropped at each play, so the list does not grow through a long battle.
  std::erase_if(routines, [](const engine::RoutineHandle& r) { return !r.IsRunning(); });
}

// Looks for a name in order: the pet's own, the name in its config row, the name in the row looked
// up by id, and last the bare id, as in "pet 25".
std::string FightCommandShowRoomModule::baseName(const PetInfo* _pet) {
  if (_pet == nullptr) return "?";
  if (!_pet->GetFightPet().petname().empty()) return _pet->GetFightPet().petname();
  const PetConfig* cfg = _pet->GetPetCfg();
  if (cfg == nullptr) cfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_pet->GetFightPet().petcfgid()));
  if (cfg != nullptr && cfg->Name) return *cfg->Name;
  return fmt::format("pet {}", _pet->GetFightPet().petcfgid());
}

std::string FightCommandShowRoomModule::petName(const PetInfo* _pet) const {
  std::string name = baseName(_pet);
  if (_pet == nullptr) return name;
  // Where the other side holds a pet of the same name, the line says whose it is.
  const bool shared = std::ranges::any_of(fightRoom->GetAllPetList(), [&](const PetInfo* other) {
    // Only pets of another camp count, so two pets of the same name on one side stay unmarked.
    // Base names are compared, because petName would call itself without end here.
    return other != nullptr && other->GetCamp() != _pet->GetCamp() && baseName(other) == name;
  });
  if (!shared) return name;
  return fmt::format("{} ({})", name, _pet->GetCamp() == fightRoom->GetPlayerCamp() ? "yours" : "the rival's");
}

PetInfo* FightCommandShowRoomModule::commandedPet(std::uint32_t _campType, std::uint32_t _fightPos) const {
  FightCamp* camp = fightRoom->GetCampByType(static_cast<eFightCampType>(_campType));
  // A position of 0 is read as 1, so a command that leaves the field unset means the first
  // position.
  return camp != nullptr ? camp->GetPetInfoByFightPos(_fightPos == 0 ? 1 : _fightPos) : nullptr;
}

// The weather is only reported here; the change itself is not stored by this method.
void FightCommandShowRoomModule::applyAbilities(const pb::FightAbilityResult& _result) {
  for (const auto& a : _result.abilityinfo()) {
    show(fmt::format("battle: {}'s {} acts", petName(fightRoom->GetPetByPetId(a.petid())), AbilityName(a.abilitytype())));
    if (a.changeweather() != 0) show(fmt::format("battle: the weather turns to {}", WeatherName(a.changeweather())));
  }
}

void FightCommandShowRoomModule::applyPetChange(const pb::FightPetChangeInfo& _info) {
  applyAbilities(_info.abilityresult());
  for (const auto& hp : _info.changehptypeinfo()) {
    PetInfo* pet = fightRoom->GetPetByPetId(hp.petid());
    if (pet == nullptr) continue;
    // Applied before the line is built, so the "now" value in the line already includes the
    // change.
    pet->AddHp(hp.changehpvalue());
    showHp(pet);
    const std::string cause = hp.petstatus() != 0  ? fmt::format(" ({})", StatusName(hp.petstatus()))
                              : hp.useitemid() != 0 ? fmt::format(" ({})", ItemConfigMgr::GetItemName(hp.useitemid()))
                                                    : std::string();
    // The sign is always printed, so a gain of 5 reads "+5 hp". When both a status and an item are
    // given, the status is named as the cause.
    show(fmt::format("battle: {} {:+d} hp{}, now {}/{}", petName(pet), hp.changehpvalue(), cause, pet->GetHP(), pet->GetMaxHp()));
  }
  // Only a return to ePS_Normal is acted on here; another status in this field leaves the pet as
  // it is.
  if (_info.has_changestatustypeinfo() && _info.changestatustypeinfo().changestatus() == ePS_Normal) {
    if (PetInfo* pet = fightRoom->GetPetByPetId(_info.petid())) {
      pet->SetPetStatus(ePS_Normal);
      show(fmt::format("battle: {} is {}", petName(pet), StatusName(ePS_Normal)));
    }
  }
}

void FightCommandShowRoomModule::applySwitch(std::uint32_t _campType, const pb::FightPosMapBagPos& _posmap) {
  FightCamp* camp = fightRoom->GetCampByType(static_cast<eFightCampType>(_campType));
  if (camp == nullptr) return;
  // Read before the map is changed, since afterwards the same position leads to the new pet.
  PetInfo* before = camp->GetPetInfoByFightPos(_posmap.fightpos());
  camp->SetFightPosMap(_posmap.fightpos(), _posmap.bagpos());
  PetInfo* after = camp->GetPetInfoByFightPos(_posmap.fightpos());
  if (auto* objects = fightRoom->GetRoomModule<FightObjectRoomModule>()) {
    // When the map names the pet already standing there, before equals after and its object is
    // kept.
    if (before != nullptr && before != after) objects->RemovePetObject(before->GetPetID());
    if (after != nullptr) {
      if (PetObject* pet = objects->CreatePetObject(after)) pet->SetVisible(true);
    }
  }
  show(fmt::format("battle: {} comes out for {}", petName(after), petName(before)));
}

// Applies one skill result in a fixed order: the skill's cost, abilities, the check whether the
// user could act at all, then each target with its hit points, statuses, weather and skill points.
void FightCommandShowRoomModule::applySkill(const pb::FightCommandResult& _result) {
  const pb::FightSkillResult& skill = _result.skillresult();
  PetInfo* user = commandedPet(_result.camptype(), _result.command().fightposindex());
  const std::uint32_t slot = _result.command().param1();
  std::string skillName = fmt::format("skill {}", slot);
  if (user != nullptr) {
    if (pb::FightPetSkill* s = user->GetSkill(slot)) {
      if (const SkillConfig* cfg = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(s->skillid()));
          cfg != nullptr && cfg->Name) {
        skillName = *cfg->Name;
      }
      // The values are unsigned, so the cost is compared first: 3 left and a cost of 5 gives 0 and
      // not a huge number. This happens before the check for a user that cannot act, so a reported
      // cost counts in that case as well.
      s->set_curentpp(s->curentpp() >= skill.subpp() ? s->curentpp() - skill.subpp() : 0);
    }
  }
  applyAbilities(skill.abilityresult());
  const std::string how = EffectName(skill.effectivecode());
  const auto code = static_cast<eUseSkillReturnCode>(skill.useskillreturncode());
  if (code == eUseSkillReturnCode::eUSFC_Sleep || code == eUseSkillReturnCode::eUSFC_Frozen ||
      code == eUseSkillReturnCode::eUSFC_Paralysis || code == eUseSkillReturnCode::eUSFC_CantMove) {
    // The reason comes from the pet's stored status and not from the return code; "held" is used
    // only when the pet is unknown.
    show(fmt::format("battle: {} is {} and cannot act", petName(user), user != nullptr ? StatusName(user->GetPetStatus()) : "held"));
    return;
  }
  // A skill without targets gets this one line; otherwise each target below gets a line that names
  // the skill again.
  if (skill.resultinfo_size() == 0) show(fmt::format("battle: {} uses {}", petName(user), skillName));
  for (const auto& r : skill.resultinfo()) {
    PetInfo* target = fightRoom->GetPetByPetId(r.petid());
    if (target != nullptr) {
      target->AddHp(r.changehpvalue());
      showHp(target);
    }
    show(fmt::format("battle: {} uses {}: {} {:+d} ({})", petName(user), skillName, petName(target), r.changehpvalue(), how));
    // The hit code belongs to the whole skill, so the line is repeated for each target whose hit
    // points changed and left out for those unchanged.
    if (skill.skillcode() == static_cast<std::uint32_t>(eFightSkillResultCode::eFSRC_CriticalHit) && r.changehpvalue() != 0) {
      show("battle: a critical hit");
    }
    for (const auto& st : r.statusinfo()) {
      PetInfo* pet = fightRoom->GetPetByPetId(st.petid());
      if (pet == nullptr) continue;
      pet->SetPetStatus(static_cast<ePetStatus>(st.changestatus()));
      show(fmt::format("battle: {} is {}", petName(pet), StatusName(static_cast<std::uint32_t>(st.changestatus()))));
    }
    if (r.changeweather() != 0) show(fmt::format("battle: the weather turns to {}", WeatherName(r.changeweather())));
    if (r.has_changeppinfo()) {
      if (PetInfo* p = fightRoom->GetPetByPetId(r.changeppinfo().petid())) {
        for (auto& s : *p->GetFightPet().mutable_skillinfo()) {
          if (static_cast<std::int32_t>(s.skillid()) != r.changeppinfo().skillid()) continue;
          // Widened to a signed type because the change can be negative: 2 points and a change of
          // -5 give -3, which is then stored as 0.
          const std::int64_t pp = static_cast<std::int64_t>(s.curentpp()) + r.changeppinfo().changeppvalue();
          s.set_curentpp(static_cast<std::uint32_t>(pp < 0 ? 0 : pp));
        }
      }
    }
  }
}

void FightCommandShowRoomModule::HandlePetChangeInfo(const pb::FightPetChangeInfo& _info, Completion _onFinished) {
  applyPetChange(_info);
  play(std::move(_onFinished));
}

void FightCommandShowRoomModule::HandleDeathChoose(const pb::FightPetDeathChooseRes& _res, Completion _onFinished) {
  // The switch goes first: it makes the new pet's object, which showHp needs for reporting changes
  // to that pet.
  applySwitch(_res.camptype(), _res.posmap());
  applyPetChange(_res.petchangeinfo());
  play(std::move(_onFinished));
}

void FightCommandShowRoomModule::HandleSurge(const pb::MsgFightSurgeRes& _res, Completion _onFinished) {
  (void)_res;
  // No line is added for a surge, yet the completion still goes through play so that the caller is
  // not left waiting.
  play(std::move(_onFinished));
}

// Works in two passes: the first applies and reports every result in the order sent, the second
// collects the skills to perform. The data is therefore already at the end of the round when the
// first performance starts.
void FightCommandShowRoomModule::HandleCommandResultSync(const pb::FightCommandResultSync& _sync, Completion _onFinished) {
  for (const pb::FightCommandResult& r : _sync.commendresults()) {
    PetInfo* actor = commandedPet(r.camptype(), r.command().fightposindex());
    if (r.has_skillresult()) {
      applySkill(r);
    } else if (r.has_changeresult()) {
      if (r.changeresult().issuccess()) {
        applySwitch(r.camptype(), r.changeresult().posmap());
        if (r.changeresult().has_petchangeinfo()) applyPetChange(r.changeresult().petchangeinfo());
      } else {
        show(fmt::format("battle: {} cannot be switched (code {})", petName(actor), r.changeresult().failedcode()));
      }
    } else if (r.has_runawayresult()) {
      show(fmt::format("battle: {} {}", petName(actor), r.runawayresult().isrunawaysuccess() ? "runs away" : "fails to run away"));
    } else if (r.has_itemuseresult() && r.itemuseresult().itemuseresult().has_catchballinfo()) {
      const auto& ball = r.itemuseresult().itemuseresult().catchballinfo();
      // The ball's playback is started but not waited for here, and the line below is shown even
      // in a room without the ball module.
      if (auto* balls = fightRoom->GetRoomModule<FightJLBallRoomModule>()) balls->PlayCatchResult(ball);
      show(fmt::format("battle: the ball shakes {} {}: {}", ball.shakecount(), ball.shakecount() == 1 ? "time" : "times",
                       ball.success() ? "caught" : "the pet breaks free"));
    } else if (r.has_itemuseresult() && r.itemuseresult().failedcode() == 0 && r.itemuseresult().has_itemuseresult()) {
      // The hit points themselves come with the next round's state.
      const auto& use = r.itemuseresult().itemuseresult();
      std::string changes;
      // Changes are joined with their signs, so 20 and -5 read " +20 hp -5 hp"; with none the line
      // ends after "used".
      for (const auto& hp : use.changehpinfo()) changes += fmt::format(" {:+} hp", hp.changehpvalue());
      show(fmt::format("battle: {} used{}", ItemConfigMgr::GetItemName(use.itemid()), changes));
    } else if (r.has_itemuseresult()) {
      show(fmt::format("battle: the item cannot be used (code {})", r.itemuseresult().failedcode()));
    } else if (r.has_surrenderresult()) {
      show(fmt::format("battle: {}", r.surrenderresult().issurrendersuccess() ? "surrendered" : "the surrender is refused"));
    }
  }
  auto uses = std::make_shared<std::vector<SkillUse>>();
  for (const pb::FightCommandResult& r : _sync.commendresults()) {
    if (!r.has_skillresult()) continue;
    if (auto use = skillUseOf(r)) uses->push_back(std::move(*use));
  }
  // Held for the whole chain of performances and given back at its end in playPerformances, so
  // handling stays above 0 even while no wait is running.
  ++handling;
  playPerformances(std::move(uses), 0, std::move(_onFinished));
}

}  // namespace staging
