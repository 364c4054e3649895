#pragma once
// The lotteries' seams: the pet conversion screens' token conversion goes out through
// LotteryEggMgr and hears its answer.
void InstallLotteryPorts();
