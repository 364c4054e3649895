#pragma once
// The shop layer's seams: the currency bar behind the back bars, the VIP level and its change
// event for the head panel, the account and the web sync, the charge screen of the icon row, the
// card queries of the player panel and the battle speeds, the store window for the gain
// approaches, the store unlock rule for the fashion offers, the buy-count dialog for the
// common stores and the incubator purchase dialog of the incubator centre. The currency bar's stamina, league and purchase slots and the store's gym rule
// wait on the list in waiting_seams.cpp. A repeated call changes nothing.
void InstallStorePorts();
