/*
 * Fills a reward preview for one rune type from its config row and the message texts. The
 * constructor looks up the four controls, and each Refresh writes those that were found.
 */
#include "rune/ui/rune_type_rwd_widget.h"

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_widget.h"
#include "rune/tools/rune_tool.h"

RuneTypeRwdWidget::RuneTypeRwdWidget(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  runeTypeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RuneSprite");
  runeTypeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RuneTypeLabel");
  suitNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SuitNumberLabel");
  suitAddLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SuitAddLabel");
}

void RuneTypeRwdWidget::Refresh(eRuneTypeDef _type) {
  const RuneTypeConfig* row = RuneTypeConfigMgr::Instance().GetConfig(_type);
  // The row is checked before the first write, so a type without one can't leave a mix of old and
  // new parts.
  if (row == nullptr) return;
  RuneTool::SetRuneDoorTypeSprite(runeTypeSprite.Get(), _type);
  const std::string suitName = MsgCfgTool::GetRuneTypeSuitName(_type);
  if (engine::UILabel* label = runeTypeLabel.Get()) label->SetText(suitName);
  if (engine::UILabel* label = suitNumberLabel.Get()) {
    // With the name "Gale", a SuitNumber of 4 and the message "of {0}" this gives "Gale(of 4)".
    label->SetText(fmt::format("{0}({1})", MsgCfgTool::GetRuneTypeName(_type),
                               MsgCfgTool::GetMsgCfgFormat("RuneRwdTypeWidget_Suit", row->SuitNumber)));
  }
  // The suit name "Gale set" and a SuitPercent of 25 give "Gale set+25%".
  if (engine::UILabel* label = suitAddLabel.Get()) label->SetText(fmt::format("{0}+{1}%", suitName, row->SuitPercent));
}
