/*
 * Shows how many lottery tokens the player holds and how many diamonds they are worth, and asks
 * for the conversion when OK is pressed. Refresh does the reading and runs on opening and again
 * when a conversion is reported finished. It also binds the OK button anew, so Confirm judges the
 * same count that the label shows.
 */
#include "pet/ui/convert/convert_diamond_ui.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "pet/pet_ports.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "pet/ui/convert/pet_new_convert_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void ConvertDiamondUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  tokenLabel = GetChildControl<engine::UILabel>("ConvertBody/Currency1/Value");
  diamondLabel = GetChildControl<engine::UILabel>("ConvertBody/Currency2/Value");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "CloseButton", [this] { SetVisible(false, false); });
}

void ConvertDiamondUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  PetConvertHosts::Instance().onTokenConvertSuccess.Add(this, &ConvertDiamondUI::OnTokenConvertSuccess);
  Refresh();
}

void ConvertDiamondUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Must name the same object and method as the Add in OnPreOpen, or the closed screen would go on
  // being refreshed.
  PetConvertHosts::Instance().onTokenConvertSuccess.Remove(this, &ConvertDiamondUI::OnTokenConvertSuccess);
}

void ConvertDiamondUI::Refresh() {
  const auto& holdings = PetPorts::Instance().holdings;
  const std::uint32_t tokens = holdings != nullptr ? holdings->GetItemNumber(kLotteryTokenItemId) : 0;
  const std::uint64_t rate = ConstValueTool::GetUInValue("LotteryToken_Convert_Diamond");
  if (engine::UILabel* label = tokenLabel.Get()) label->SetText(std::to_string(tokens));
  // The 64-bit rate keeps the product from wrapping: 5,000,000 tokens at 1,000 give 5,000,000,000.
  if (engine::UILabel* label = diamondLabel.Get()) label->SetText(std::to_string(rate * tokens));
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "OkButton", [this, tokens] { Confirm(tokens); });
}

void ConvertDiamondUI::Confirm(std::uint32_t _tokens) {
  if (_tokens == 0) {
    IPetNewConvertContainer::Hint("ConvertDiamondUI_0", nullptr);
    return;
  }
  // The request carries no amount. With the slot empty the screen still closes.
  if (const auto& send = PetConvertHosts::Instance().convertLotteryToken) send();
  SetVisible(false, false);
}

void ConvertDiamondUI::OnTokenConvertSuccess(std::uint32_t) { Refresh(); }
