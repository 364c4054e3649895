#pragma once
// Registers the activity window's charge-rebate, diamond-spending, day-pay and growth-fund panels
// in its module table; called once while the client is assembled, before the window is built. A
// panel already registered is left as it is. Main thread.
void RegisterChargeRewardPanels();
