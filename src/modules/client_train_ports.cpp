/*
 * Installs the train challenge run flow, then registers the builder of the NPC preview only if
 * that kind has none, so a class already set is kept.
 */
#include "modules/client_train_ports.h"

#include <memory>

#include "modes/train/flow/expedition_run_flow.h"
#include "modes/train/ui/train_challenge_npc_grid_item.h"
#include "world/preview/model_preview_mgr.h"

void InstallTrainPorts() {
  ExpeditionRunFlow::Instance().Install();
  ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
  if (!previews.HasPreviewClass(ePMT_TrainChallengeNpc)) {
    previews.SetPreviewClass(ePMT_TrainChallengeNpc,
                             [](engine::GameObject* root) { return std::make_unique<TrainChallengeModelPreview>(root); });
  }
}
