#pragma once
// Offers the charge screen when today's allowance is used up and a higher VIP level would give
// more. Main thread.
#include <cstdint>
#include <functional>

class VipConfig;

class VipMsgBoxUITool {
 public:
  // The row of the highest VIP level; null for an empty table.
  static const VipConfig* GetMaxVipCfg();
  // False, showing nothing, when the highest level gives no more, in the second edition, or
  // without a VIP row; else a yes/no box whose yes opens the charge screen, then runs onOkAction.
  static bool ShowVipMsgBox(std::uint32_t curVipCnt, std::uint32_t maxVipCnt, std::function<void()> onOkAction);
};
