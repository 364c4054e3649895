#pragma once
// Registers the activity window's daily pay, daily gift, daily single-pay, month card and partner
// offer panels in its module table; called once while the client is assembled, before the window
// is built. A panel already registered is left as it is. Main thread.
void RegisterDailyPayPanels();
