/*
 * Rebuilds the opponent list from the run's period and difficulty whenever it is shown. ShowUI
 * reads the information held by ExpeditionMgr, fills npcGrid with a new card per configured row
 * and springs the list to the offset SpringY computes. The cards are removed on closing and before
 * each refill, so old and new ones do not mix.
 */
#include "modes/train/ui/train_challenge_three_ui.h"

#include <algorithm>

#include "config/tables/expedition_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_npc_grid_item.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

TrainChallengeThreeUI::TrainChallengeThreeUI() = default;
TrainChallengeThreeUI::~TrainChallengeThreeUI() = default;

// The level is raised to at least 1 before the unsigned subtraction, which would wrap at 0. Levels
// 0 and 1 both give -382; level 3 gives 2 * 270 - 382 = 158.
float TrainChallengeThreeUI::SpringY(std::uint32_t _curLevel) {
  return static_cast<float>(std::max(_curLevel, 1u) - 1u) * 270.0f - 382.0f;
}

void TrainChallengeThreeUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Alphabetic sorting gives the layer order because CardName pads the layer to two digits: 02
  // sorts before 10, where a plain 2 would not.
  npcGrid = std::make_unique<UIGridTemplate<std::uint32_t, TrainChallengeNpcGridItem>>(
      EngineExtends::GetChildControl<engine::UIGrid>(root, "NewScrollView/Grid"), EngineExtends::FindChildWithPath(root, "NewScrollView/Widget"),
      engine::UISorting::Alphabetic);
  levelProgressLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "DownContainer/PlanNumLabel");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { close(); });
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { close(); });
  tool.SetButtonEvent(root, "DownContainer/TroopsButton", [] {
    if (TrainChallengeUI* ui = TrainChallengeUI::Instance()) ui->ShowEmbattleUIWithExpeditionPetData();
  });
}

void TrainChallengeThreeUI::OnPreClose() {
  BaseUI::OnPreClose();
  releaseNpcs();
}

void TrainChallengeThreeUI::releaseNpcs() {
  if (npcGrid) npcGrid->RemoveAll();
}

void TrainChallengeThreeUI::close() { SetVisible(false, false); }

void TrainChallengeThreeUI::ShowUI() {
  CheckLoadResource();
  const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo();
  if (info == nullptr) {
    releaseNpcs();
    return;
  }
  if (!parentGO) return;
  if (!IsVisible()) SetVisible(true, false);
  releaseNpcs();
  const std::vector<const ExpeditionNpcConfig*> rows =
      ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(info->timeperiod(), static_cast<eExpeditionDiffcultyType>(info->diffculty()));
  if (npcGrid) {
    for (const ExpeditionNpcConfig* row : rows) {
      if (row == nullptr) continue;
      TrainChallengeNpcGridItem* item = npcGrid->Add(row->ID, std::make_unique<TrainChallengeNpcGridItem>());
      if (item == nullptr) continue;
      item->Refresh(*row);
      // The callback keeps the id and looks up row and screen at the click, so it holds no pointer
      // that could outlive its object.
      const std::uint32_t id = row->ID;
      item->SetAwardButtonClickCallback([id] {
        const ExpeditionNpcConfig* npc = ExpeditionNpcConfigMgr::Instance().GetConfig(id);
        TrainChallengeUI* ui = TrainChallengeUI::Instance();
        if (npc != nullptr && ui != nullptr) ui->ShowAwardUIWithoutBg(*npc);
      });
    }
    npcGrid->RePositionNow();
    npcGrid->SpringBegin({-597.0f, SpringY(info->curlevel()), 0.0f}, 500.0f);
  }
  // The total counts rows, including a null one that got no card; 4 layers beaten of 15 rows reads
  // 4/15.
  if (engine::UILabel* label = levelProgressLabel.Get()) label->SetText(StringFormat("{0}/{1}", info->curlevel(), rows.size()));
}
