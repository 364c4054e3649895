#pragma once
// The item-use flow's ports that the assembled client can fill now (item/use/item_use_ports.h);
// the others wait on the list in waiting_seams.cpp. A repeated call changes nothing.
void InstallItemUsePorts();
