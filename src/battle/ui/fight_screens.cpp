/*
 * Hands each battle screen type to the given screen manager in one pass; the function keeps no
 * state and no reference to the manager.
 */
#include "battle/ui/fight_screens.h"

#include "battle/ui/fight_bag_ui.h"
#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_hunting_ui.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_detail_info_ui.h"
#include "battle/ui/fight_pet_switch_ui.h"
#include "battle/ui/fight_press_tips_ui.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_waiting_ui.h"
#include "battle/ui/result/fight_finish_change_petlv_ui.h"
#include "battle/ui/result/fight_result_ui.h"
#include "battle/ui/sweep_gain_approach_ui.h"
#include "ui/ui_mgr.h"

// A new battle screen needs its own line here, not just an include, since one header can declare
// several screens: the three press tips share one, and the pet switch pop-up and the
// faint-replacement screen share another.
void RegisterFightScreens(UIMgr& _mgr) {
  _mgr.RegisterUIType<FightUI>();
  _mgr.RegisterUIType<FightInfoUI>();
  _mgr.RegisterUIType<FightPetSwitchUI>();
  _mgr.RegisterUIType<FightPetDeathSelectUI>();
  _mgr.RegisterUIType<FightPetPressUI>();
  _mgr.RegisterUIType<FightSkillPressUI>();
  _mgr.RegisterUIType<FightItemPressUI>();
  _mgr.RegisterUIType<FightBagUI>();
  _mgr.RegisterUIType<FightDialogUI>();
  _mgr.RegisterUIType<FightWaitingUI>();
  _mgr.RegisterUIType<FightPowerTipUI>();
  _mgr.RegisterUIType<FightHuntingUI>();
  _mgr.RegisterUIType<SweepGainApproachUI>();
  _mgr.RegisterUIType<FightPetDetailInfoUI>();
  _mgr.RegisterUIType<FightResultUI>();
  _mgr.RegisterUIType<FightFinishChangePetlvUI>();
}
