/*
 * Fills one quest row from its config and the state the server pushed for it, then lets the player
 * act on it. Init looks up the controls and binds the buttons; Refresh remembers the config that
 * the click handlers later use. Reward widgets are created on demand and reused by later
 * refreshes.
 */
#include "activity/openserv/open_serv_aty_info_grid_item.h"

#include "activity/openserv/open_serv_mgr.h"
#include "activity/openserv/open_serv_tool.h"
#include "config/tables/activity_reward_config.h"
#include "core/loop/game_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

// Constructors and destructor are defined here because the header only forward-declares
// RewardItemWidget, and destroying the owned widgets needs the full type.
OpenServAtyInfoGridItem::OpenServAtyInfoGridItem() = default;
OpenServAtyInfoGridItem::OpenServAtyInfoGridItem(engine::GameObject* _parentGO) { Init(_parentGO); }
OpenServAtyInfoGridItem::~OpenServAtyInfoGridItem() = default;

void OpenServAtyInfoGridItem::Init(engine::GameObject* _parentGO) {
  HOTFIX_VOID(OpenServAtyInfoGridItem, Init, _parentGO);
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  rwdItemTemplate = Child(_parentGO, "RwdItemWidget");
  // The template stays hidden and serves only as the source for the reward widgets' copies.
  SetActive(rwdItemTemplate, false);
  itemGrid = Control<engine::UIGrid>(_parentGO, "Grid");
  descLabel = Control<engine::UILabel>(_parentGO, "MiddleContainer/DescLabel");
  progressLabel = Control<engine::UILabel>(_parentGO, "MiddleContainer/ProgressLabel");
  goButton = Control<engine::UIButton>(_parentGO, "RightContainer/ButtonContainer/GoButton");
  getRwdButton = Control<engine::UIButton>(_parentGO, "RightContainer/ButtonContainer/GetRwdButton");
  hadGetRwdSprite = Child(_parentGO, "RightContainer/HadGetRwdSprite");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(goButton.Get(), [this] { OnGoClick(); });
  // The button waits for the claim's answer message, which is why a click that sends nothing must
  // be reported as refused.
  tools.SetButtonEvent_MsgCallbackResumeNormal(getRwdButton.Get(), [this] { OnGetRwdClick(); }, MSG_OPENSERV_GET_ATY_REWARD_RES, nullptr);
}

void OpenServAtyInfoGridItem::Refresh(const OpenServAtyRewardConfig* cfg) {
  HOTFIX_VOID(OpenServAtyInfoGridItem, Refresh, cfg);
  if (cfg == nullptr) return;
  const pb::MsgOpenServRwdAtyState* state = OpenServMgr::Instance().GetAtyRwdState(cfg->Day, cfg->ID);
  if (state == nullptr) return;
  // Kept only once a state is found, so a click never works with a config that had no state when
  // it was refreshed.
  atyRwdCfg = cfg;
  const std::vector<RewardItem> rewards = cfg->GetRewardItemList();
  for (std::size_t j = 0; j < rewards.size(); ++j) {
    // Grows the list by one when the next widget is missing. With 3 rewards, then 2, then 4, the
    // first pass creates three, the second hides the third, and the last shows it again and
    // creates only the fourth. If no copy can be made, the remaining rewards are left out.
    if (j == rewardItemList.size()) {
      engine::GameObject* grid = itemGrid.Get() != nullptr ? itemGrid->gameObject() : nullptr;
      engine::GameObject* go = grid != nullptr && rwdItemTemplate.Get() != nullptr ? GameTool::AddChild(grid, rwdItemTemplate.Get()) : nullptr;
      if (go == nullptr) break;
      go->SetName("RwdItemWidget" + std::to_string(j + 1));
      rewardItemList.push_back(std::make_unique<RewardItemWidget>(go, false));
    }
    rewardItemList[j]->SetVisible(true);
    rewardItemList[j]->ShowRewardItem(rewards[j]);
  }
  for (std::size_t j = rewards.size(); j < rewardItemList.size(); ++j) rewardItemList[j]->SetVisible(false);
  // Runs after widgets were added, shown or hidden, so the layout matches the current set.
  if (engine::UIGrid* grid = itemGrid.Get()) grid->Reposition();
  if (engine::UILabel* label = descLabel.Get()) label->SetText(cfg->Desc.value_or(std::string()));
  const std::uint32_t finish = OpenServTool::GetFinishCnt(cfg);
  if (finish == 0) return;
  const std::uint32_t cur = OpenServTool::GetCurCnt(cfg);
  if (engine::UILabel* label = progressLabel.Get()) label->SetText(StringFormat("{0}/{1}", cur, finish));
  SetActive(goButton, false);
  SetActive(getRwdButton, false);
  SetActive(hadGetRwdSprite, false);
  // The taken mark wins over the count. With a target of 5, a count of 3 shows go and a count of 5
  // shows get, until the state says the reward was taken.
  if (state->isgetrwd()) {
    SetActive(hadGetRwdSprite, true);
  } else if (cur < finish) {
    SetActive(goButton, true);
  } else {
    SetActive(getRwdButton, true);
  }
  SetVisible(true);
}

void OpenServAtyInfoGridItem::OnGoClick() {
  HOTFIX_VOID(OpenServAtyInfoGridItem, OnGoClick);
  // Null until a refresh has accepted a config, so an early click does nothing.
  if (atyRwdCfg != nullptr) (void)goButtonHandle.Handle(atyRwdCfg);
}

void OpenServAtyInfoGridItem::OnGetRwdClick() {
  HOTFIX_VOID(OpenServAtyInfoGridItem, OnGetRwdClick);
  // Checked again at the click, since the state may have changed after the row was drawn. A
  // refusal is reported to the button tool because no answer will follow.
  if (!OpenServTool::IsComplete(atyRwdCfg)) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  OpenServMgr::Instance().GetAtyRewardReq(atyRwdCfg->ID);
}
