#pragma once
// The lottery screens, registered with the screen manager where the client is assembled.
class UIMgr;
void RegisterLotteryScreens(UIMgr& mgr);
