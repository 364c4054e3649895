/*
 * Logs the outcome of a battle once and schedules the single delayed action that leads out of it.
 * Both overloads meet in the one-argument CheckFinished, where shown lets the first non-null
 * message through and drops later ones. The action picks its exit when it runs, not when it is
 * scheduled: the caught-pet UI or the installed result port if there is one, else FightFinshed.
 */
#include "battle/staging/fight_end_show_room_module.h"

#include <string>

#include <fmt/format.h>

#include "battle/catch/fight_catch_pet_ui.h"
#include "battle/catch/fight_catch_ports.h"
#include "battle/manager/fight_mgr.h"
#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"

namespace {

const char* ResultName(std::uint32_t _result) {
  switch (_result) {
    case 1: return "won";
    case 2: return "lost";
    case 3: return "draw";
    case 4: return "ran away";
    case 5: return "caught the pet";
    default: return "ended";
  }
}

}  // namespace

namespace staging {

// The delayed action works on its own copy of the message and does not need the module, so it is
// this stop that keeps a released room from opening a screen later.
void FightEndShowRoomModule::Release() { engine::StopRoutine(routine); }

void FightEndShowRoomModule::CheckFinished(const pb::FightCommandResultSync& _result, const pb::FightFinished* _finished) {
  (void)_result;
  CheckFinished(_finished);
}

void FightEndShowRoomModule::CheckFinished(const pb::FightFinished* _finished) {
  if (_finished == nullptr || shown) return;
  shown = true;
  std::string result = ResultName(_finished->fightresult());
  if (_finished->has_catchedpetinfo()) {
    const std::uint32_t species = _finished->catchedpetinfo().petcfgid();
    const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(species));
    // A missing row or name falls back to the number: species 11 without a row is logged as
    // "caught species 11".
    result = "caught " + (row != nullptr && row->Name ? *row->Name : fmt::format("species {}", species));
  }
  const std::string line = fmt::format("battle: {} ({} stars), experience {}, gold {}", result, _finished->starnumber(),
                                       _finished->addexp(), _finished->finishedrwd().gold());
  ELOG_INFO("{}", line);
  if (_finished->has_catchedpetinfo()) {
    // The caught-pet screen leads out of the battle.
    routine = CoDelegator::DelaySecondsAction(kResultSeconds, [finished = *_finished] {
      if (FightCatchPetUI* ui = FightCatchPetUI::Instance()) {
        ui->RefreshUI(&finished.catchedpetinfo(), &finished);
      } else {
        FightMgr::Instance().FightFinshed();
      }
    });
    return;
  }
  // The result screen leads out of the battle; without one the battle ends here.
  routine = CoDelegator::DelaySecondsAction(kResultSeconds, [finished = *_finished] {
    if (const auto& show = FightCatchPorts::Instance().showFightResult) {
      show(finished);
    } else {
      FightMgr::Instance().FightFinshed();
    }
  });
}

}  // namespace staging
