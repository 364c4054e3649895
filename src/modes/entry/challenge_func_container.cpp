/*
 * Drives one tile whose function and target are fixed when it is made. The constructor finds the
 * parts and binds the button; after that the owner calls OnSystemFunctionUpdateAction whenever
 * functions change, since the tile subscribes to nothing. The update only decides what is shown:
 * the click asks FunctionTokenMgr again before it opens anything.
 */
#include "modes/entry/challenge_func_container.h"

#include "config/tables/achievement_config.h"
#include "config/tables/quest_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "modes/entry/challenge_enter_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {
// The two values of UnlockCondition that have a text here; for another value the label keeps the
// text it had.
constexpr std::uint32_t kUnlockByLevel = 1;
constexpr std::uint32_t kUnlockByQuest = 2;
}  // namespace

ChallengeFuncContainer::ChallengeFuncContainer(engine::GameObject* _parentGO, std::int32_t _tokenType, eChallengeFuncType _challengeFuncType)
    : parentGO(_parentGO), tokenType(_tokenType), challengeFuncType(_challengeFuncType) {
  // Without an object the references stay empty and no button is bound, so the updates have
  // nothing to draw on.
  if (_parentGO == nullptr) return;
  lockSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NameContainer/LockSprite");
  openConditionWidget = EngineExtends::FindChildWithPath(_parentGO, "NameContainer/OpenConditionContainer");
  openConBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NameContainer/OpenConditionContainer/BgSprite");
  openConditionLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameContainer/OpenConditionContainer/OpenConditionLabel");
  doubleDropSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NameContainer/DoubleDropSprite");
  // The handler holds this object's address, so the tile must live as long as its button can be
  // clicked.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "FuncButton", [this] { OnClick(); });
}

engine::GameObject* ChallengeFuncContainer::GetLockSprite() const {
  const engine::UISprite* sprite = lockSprite.Get();
  return sprite != nullptr ? sprite->gameObject() : nullptr;
}

void ChallengeFuncContainer::OnSystemFunctionUpdateAction() {
  // Token 0 stands for a tile without a lock: it is never redrawn here, and OnClick skips the lock
  // check for it.
  if (tokenType == 0) return;
  const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(tokenType));
  // With no unlock row the condition is unknown, so the tile keeps the look it has.
  if (row == nullptr) return;
  const bool open = FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(tokenType));
  if (engine::GameObject* lock = GetLockSprite()) lock->SetActive(!open);
  if (engine::GameObject* box = openConditionWidget.Get()) box->SetActive(!open);
  // The condition box has just been hidden, so its text need not be renewed.
  if (open) return;
  engine::UILabel* label = openConditionLabel.Get();
  if (label == nullptr) return;
  if (row->UnlockCondition == kUnlockByLevel) {
    label->SetText(MsgCfgTool::GetMsgCfgFormat("ChallengeEnterUI_Func_ReachLv", row->ConditionNum));
  } else if (row->UnlockCondition == kUnlockByQuest) {
    const QuestConfig* quest = QuestConfigMgr::Instance().GetConfig(row->ConditionNum);
    // An unknown quest leaves both the old text and the old background width.
    if (quest == nullptr) return;
    label->SetText(MsgCfgTool::GetMsgCfgFormat("ChallengeEnterUI_Func_CompleteQuest", quest->Title.value_or("")));
  }
  // Comes after the text, since the background follows the label's width: a label 120 wide gets a
  // background of 190.
  if (engine::UISprite* bg = openConBgSprite.Get()) bg->SetWidth(label->width() + kConditionPadding);
}

void ChallengeFuncContainer::SetDoubleDropActivity(bool _isShow) {
  engine::UISprite* mark = doubleDropSprite.Get();
  if (mark == nullptr) return;
  // The caller's wish counts for every tile but the boat's, which is switched off even when true
  // is passed.
  mark->gameObject()->SetActive(_isShow && tokenType != static_cast<std::int32_t>(eFunctionTokenType::eFTT_Boat));
}

void ChallengeFuncContainer::OnClick() {
  if (tokenType != 0 && !FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(tokenType))) return;
  ApproachPorts& ports = ApproachPorts::Instance();
  switch (challengeFuncType) {
    case eChallengeFuncType::eCFT_Npc:
      if (ports.showWorldNpcByCurrentMap) ports.showWorldNpcByCurrentMap();
      break;
    case eChallengeFuncType::eCFT_RuneTower:
      if (ports.showRuneTower) ports.showRuneTower();
      break;
    case eChallengeFuncType::eCFT_TrainChallenge:
      // The target comes from the tile's kind, not from tokenType, which only decides whether the
      // click is let through.
      if (ports.openUIByFunctionTokenType) ports.openUIByFunctionTokenType(static_cast<std::int32_t>(eFunctionTokenType::eFTT_TrainChallenge));
      break;
    default: break;
  }
  if (ChallengeEnterUI* screen = ChallengeEnterUI::Instance()) screen->SetVisible(false, false);
}
