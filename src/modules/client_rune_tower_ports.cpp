/*
 * Connects the rune tower to the model previews, fight panels, approach screen, main screen and
 * reward handler. Slots that are already filled stay as they are, so a repeated call adds nothing.
 * The callbacks ask the tower's managers when they are called, so the fight state they report is
 * the current one.
 */
#include "modules/client_rune_tower_ports.h"

#include <memory>

#include "battle/ui/fight_ui_panels.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/rune_tower_npc_object.h"
#include "rune/tower/ui/rune_tower_ui.h"
#include "world/preview/model_preview_mgr.h"

namespace {

class RuneTowerRunPort final : public IMainUIRuneTowerPort {
 public:
  // The fight panels' callback below asks the same manager, so the main screen and the panels
  // agree on whether a tower fight is running.
  bool IsInFight() override { return RuneTowerFightMgr::Instance().IsInFight(); }
};

}  // namespace

void InstallRuneTowerPorts() {
  ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
  if (!previews.HasPreviewClass(ePMT_RuneTowerNpc)) {
    // Registers a factory, not a preview: a new model preview is made for the root given at each
    // call.
    previews.SetPreviewClass(ePMT_RuneTowerNpc,
                             [](engine::GameObject* root) { return std::make_unique<RuneTowerNpcModelPreview>(root); });
  }
  FightUIPanelHosts& panels = FightUIPanelHosts::Instance();
  if (!panels.isRuneTowerFight) panels.isRuneTowerFight = [] { return RuneTowerFightMgr::Instance().IsInFight(); };
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.showRuneTower) {
    approach.showRuneTower = [] {
      if (RuneTowerUI* tower = RuneTowerUI::Instance()) tower->ShowUI(1);
    };
  }
  MainUIPorts& mainUI = MainUIPorts::Instance();
  if (mainUI.runeTower == nullptr) mainUI.runeTower = std::make_shared<RuneTowerRunPort>();
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.runeTowerAutoFight) {
    routes.runeTowerAutoFight = {
        [](RewardEventHandler& h) {
          RuneTowerMgr::Instance().OnAutoFightResAction.Add(&h, &RewardEventHandler::OnRuneTowerAutoFightResAction);
        },
        [](RewardEventHandler& h) {
          // Unsubscribing asks whether the manager still exists, since the handler may outlast it;
          // subscribing has no such check and reaches for the instance directly.
          if (RuneTowerMgr::HasInstance()) {
            RuneTowerMgr::Instance().OnAutoFightResAction.Remove(&h, &RewardEventHandler::OnRuneTowerAutoFightResAction);
          }
        }};
  }
}
