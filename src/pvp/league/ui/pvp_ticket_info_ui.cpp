/*
 * Shows a small pop-up with the daily fight limit at a place chosen by the caller. Show loads the
 * controls, moves the container and opens the screen; OnPreOpen then fills in the text.
 */
#include "pvp/league/ui/pvp_ticket_info_ui.h"

#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PvpTicketInfoUI::Show(float _x, float _y, float _z) {
  // The container reference is set in OnInitUICtrl, so loading has to come before the move.
  CheckLoadResource();
  if (engine::Transform* t = containerTS.Get()) t->SetLocalPosition(engine::Vector3(_x, _y, _z));
  SetVisible(true, false);
}

void PvpTicketInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  if (engine::GameObject* container = EngineExtends::FindChildWithPath(root, "Container")) containerTS = container->transform();
  pvpDescLabel = GetChildControl<engine::UILabel>("Container/DescLabel");
  UILogicToolMgr::Instance().SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
}

void PvpTicketInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (engine::UILabel* label = pvpDescLabel.Get()) {
    // Read from the constants on each opening rather than once at binding.
    label->SetText(MsgCfgTool::GetMsgCfgFormat("PvpTicket_Desc", ConstValueTool::GetUInValue("PvpLeagueFightNumber")));
  }
}
