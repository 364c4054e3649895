#pragma once
// Opens the charge screen, where diamonds are bought and the VIP levels shown: the hot-loaded
// "VipBuyUI" (the second edition's "Vask.VaskVipBuyUI") when a signed script provides one, else the
// built-in VipBuyUI. Main thread.
class VipBuyUITool {
 public:
  static void ShowCharge();
};
