#pragma once
// The common store items' guild questions, answered by the hot-loaded guild manager
// (ui/common/common_store_hosts.h); the buy-count dialog waits on the list in waiting_seams.cpp.
// A repeated call changes nothing.
void InstallCommonStorePorts();
