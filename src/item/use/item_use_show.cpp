/*
 * Passes finished texts to the hint hook or the tips screen; while no tips screen exists, a tip
 * goes to the log and the player sees nothing.
 */
#include "item/use/item_use_show.h"

#include "engine/log/log.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"

void ItemUseShow::HintText(const std::string& _text) { UIDialogHooks::Instance().ShowHint(_text); }

void ItemUseShow::TipText(const std::string& _text) {
  if (SystemTipsUI* tips = SystemTipsUI::Instance()) {
    tips->ShowInfo(_text);
  } else {
    ELOG_INFO("items: tip without a tips screen: {}", _text);
  }
}

std::string ItemUseShow::AttrName(std::int32_t _attr) {
  return MsgCfgTool::GetMsgByMsgId("PetFightAttrName_" + std::to_string(_attr));
}
