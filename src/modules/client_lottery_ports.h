#pragma once
// The lotteries' seams: the pet conversion screens' token conversion goes out through
// LotteryEggMgr and hears its answer; the gain-approach list opens the egg screen; the egg
// machines are read from the activity list (ActivityInfoMgr, ActivityTool).
void InstallLotteryPorts();
