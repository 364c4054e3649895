#pragma once
// Opens the charge screen, where diamonds are bought and the VIP levels shown. The screen is the
// hot-loaded "VipBuyUI" (the second edition's "Vask.VaskVipBuyUI"); without it nothing opens and
// one line is logged. Main thread.
class VipBuyUITool {
 public:
  static void ShowCharge();
};
