/*
 * Connects the battle code to callback slots owned by lower layers, so that those layers can open
 * battle screens and ask about the battle without including its headers. Each lambda captures
 * nothing and looks its manager or screen up when it is called, so installing early is fine and a
 * replaced instance is found again. Slots that already hold a callback are left alone, which lets
 * a caller put its own in first; the network manager's query is the exception and is set on each
 * call. The last step adds the two stage relays, guarded so that they are added once per manager
 * instance.
 */
#include "modules/client_fight_ports.h"

#include "battle/catch/fight_catch_ports.h"
#include "battle/catch/fight_jl_ball_room_module.h"
#include "battle/manager/fight_mgr.h"
#include "battle/manager/fight_start_process_mgr.h"
#include "battle/performance/steps/skill_step_factory.h"
#include "battle/object/pet_info.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_bag_ui.h"
#include "battle/ui/fight_ball_container.h"
#include "battle/ui/fight_bottom_right_container.h"
#include "battle/ui/fight_dialog_ui.h"
#include "battle/ui/fight_select_item_container.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_pet_detail_info_ui.h"
#include "battle/ui/fight_press_tips_ui.h"
#include "battle/ui/fight_top_left_container.h"
#include "battle/ui/fight_ui_panels.h"
#include "battle/ui/result/fight_result_ui.h"
#include "pvp/cross/ui/cross_serv_pvp_result_ui.h"
#include "item/stylish/stylish_mgr.h"
#include "config/tables/pet_config.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "net/manager/net_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "world/objects/fight_stage_events.h"

namespace {

// The event hub is fetched at each call, so the listener holds no pointer to it that could go
// stale.
void RelayEnterFightStage() { FightStageEvents::Instance().OnEnterFightStageAction.Invoke(); }
void RelayExitFightStage() { FightStageEvents::Instance().OnExitFightStageAction.Invoke(); }

}  // namespace

void InstallFightPorts() {
  UIDialogHooks& dialogs = UIDialogHooks::Instance();
  // HasInstance is asked first, so a dialog that checks for a battle when there is no manager gets
  // false without reaching for one.
  if (!dialogs.isInFight) dialogs.isInFight = [] { return FightMgr::HasInstance() && FightMgr::Instance().IsInFight(); };
  // There is no empty test here: a repeated install replaces the query with an identical one.
  NetMgr::Instance().SetInFightQuery([] { return FightMgr::HasInstance() && FightMgr::Instance().IsInFight(); });
  FightUIPanelHosts& panels = FightUIPanelHosts::Instance();
  // The panel slots are factories: each call builds a new container around the given object and
  // hands its ownership to the caller.
  if (!panels.topLeft) panels.topLeft = [](engine::GameObject* go) { return std::make_unique<FightTopLeftContainer>(go); };
  if (!panels.bottomRight) panels.bottomRight = [](engine::GameObject* go) { return std::make_unique<FightBottomRightContainer>(go); };
  if (!panels.middleRight) panels.middleRight = [](engine::GameObject* go) { return std::make_unique<FightMiddleRightContainer>(go); };
  if (!panels.ballRow) panels.ballRow = [](engine::GameObject* go) { return std::make_unique<FightBallContainer>(go); };
  if (!panels.dialog) panels.dialog = [](engine::GameObject* go) { return std::make_unique<FightDialogContainer>(go); };
  if (!panels.petDetail) {
    panels.petDetail = [](PetInfo* pet, bool own) {
      // A null pet skips the screen lookup altogether, so one test below covers both a missing pet
      // and a missing screen.
      FightPetDetailInfoUI* ui = pet != nullptr ? FightPetDetailInfoUI::Instance() : nullptr;
      if (ui == nullptr) return;
      // The screen is shown first and placed afterwards; own pets and the other side's pets use
      // different fixed positions, both at depth 0.
      ui->ShowUI(&pet->GetFightPet());
      if (own) {
        ui->SetPosition(FightPetDetailInfoUI::kOwnX, FightPetDetailInfoUI::kOwnY, 0.0f);
      } else {
        ui->SetPosition(FightPetDetailInfoUI::kOtherX, FightPetDetailInfoUI::kOtherY, 0.0f);
      }
    };
  }
  FightCommandPorts& commands = FightCommandPorts::Instance();
  if (!commands.showFightDialog) {
    commands.showFightDialog = [] {
      // Instance may return null, in which case the request is dropped silently; the other screen
      // slots here follow the same pattern.
      if (FightDialogUI* chat = FightDialogUI::Instance()) chat->SetVisible(true, false);
    };
  }
  if (!commands.itemContainer) {
    commands.itemContainer = [](engine::GameObject* go) { return std::make_unique<FightSelectItemContainer>(go); };
  }
  if (!commands.showFightBag) {
    commands.showFightBag = [] {
      if (FightBagUI* bag = FightBagUI::Instance()) bag->SetVisible(true, false);
    };
  }
  if (!commands.showSkillPress) {
    // The press tips come in pairs, a show slot and a hide slot that reach the same screen. Hiding
    // without a screen does nothing, so a release may arrive without a matching press.
    commands.showSkillPress = [](engine::Vector3 pos, std::uint32_t skillId) {
      if (FightSkillPressUI* tip = FightSkillPressUI::Instance()) tip->ShowUI(pos, skillId);
    };
  }
  if (!commands.hideSkillPress) {
    commands.hideSkillPress = [] {
      if (FightSkillPressUI* tip = FightSkillPressUI::Instance()) tip->SetVisible(false, false);
    };
  }
  if (!commands.showPetPress) {
    commands.showPetPress = [](engine::Vector3 pos, const PetInfo* pet) {
      if (FightPetPressUI* tip = FightPetPressUI::Instance()) tip->Show(pos, pet);
    };
  }
  if (!commands.hidePetPress) {
    commands.hidePetPress = [] {
      if (FightPetPressUI* tip = FightPetPressUI::Instance()) tip->SetVisible(false, false);
    };
  }
  if (!commands.showItemPress) {
    commands.showItemPress = [](engine::Vector3 pos, const pb::MsgItemInfo& item) {
      if (FightItemPressUI* tip = FightItemPressUI::Instance()) tip->ShowUI(pos, item);
    };
  }
  if (!commands.hideItemPress) {
    commands.hideItemPress = [] {
      if (FightItemPressUI* tip = FightItemPressUI::Instance()) tip->SetVisible(false, false);
    };
  }
  if (!panels.removeThrowBall) {
    panels.removeThrowBall = [] {
      // Three things can be missing: the manager, its room, or a ball module in that room. Each
      // gives null and ends the call with nothing removed.
      FightRoom* room = FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr;
      if (auto* balls = room != nullptr ? room->GetRoomModule<FightJLBallRoomModule>() : nullptr) balls->RemoveThrowBallInfo();
    };
  }
  SkillStepHosts& steps = SkillStepHosts::Instance();
  // A plain function fits this slot, since building a step needs no lookup of a screen or manager
  // here.
  if (!steps.build) steps.build = &MakeSkillStep;
  FightCatchPorts& catching = FightCatchPorts::Instance();
  if (!catching.showPetDexInfo) {
    catching.showPetDexInfo = [](std::int32_t petCfgId) {
      // The config row is looked up before the screen, so an unknown pet id neither asks for the
      // dex screen nor opens it empty.
      auto row = PetConfigMgr::Instance().GetSharedConfig(petCfgId);
      PetDexInfoUI* dex = row ? PetDexInfoUI::Instance() : nullptr;
      if (dex != nullptr) dex->ShowUI(row, true);
    };
  }
  if (!catching.showFightResult) {
    catching.showFightResult = [](const pb::FightFinished& finished) {
      // The cross league's rooms end on the two-player screen, every other room on the usual one.
      const FightRoom* room = FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr;
      // The 0 only fills the variable when there is no room; the room test in the next condition
      // keeps it from being taken for a real room type.
      const std::uint32_t roomType = room != nullptr ? static_cast<std::uint32_t>(room->GetFightRoomType()) : 0;
      if (room != nullptr && CrossServPvpResultUI::IsCrossLeagueRoom(roomType)) {
        // The return sits inside this test on purpose: if the cross league screen cannot be had,
        // control falls through to the usual result screen and the player still sees a result.
        if (CrossServPvpResultUI* cross = CrossServPvpResultUI::Instance()) {
          cross->ShowUI(roomType, &finished);
          return;
        }
      }
      if (FightResultUI* result = FightResultUI::Instance()) result->ShowUI(finished);
    };
  }
  if (!catching.playerAvatarInfo) {
    // The avatar is read when the catch screen asks, so a change of outfit after the install is
    // picked up.
    catching.playerAvatarInfo = []() -> std::optional<pb::MsgPlayerAvatarInfo> { return StylishWearMgr::Instance().GetAvatarInfo(); };
  }
  if (!catching.setExcepPetInfoVisible) {
    catching.setExcepPetInfoVisible = [](bool visible) {
      if (FightUI* screen = FightUI::Instance()) screen->SetExcepPetInfoVisible(visible);
    };
  }
  // Added before the battle manager's own listener (its Init comes later), so the world hears
  // the confirmed battle scene first.
  // Once per manager instance (tests make new ones after a reset).
  static const FightStartProcessMgr* relayed = nullptr;
  // A second install with the same manager stops here; without this test the relays would be added
  // again and the world could hear one battle start twice. Anything placed below this line is
  // skipped on such a repeat, so new slots belong above it.
  if (relayed == &FightStartProcessMgr::Instance()) return;
  relayed = &FightStartProcessMgr::Instance();
  FightStartProcessMgr::Instance().OnEnterFightStageAction.Add(&RelayEnterFightStage);
  // The two notices come from different managers: the start from the start process, the end from
  // the battle manager itself.
  FightMgr::Instance().OnEndFightAction.Add(&RelayExitFightStage);
}
