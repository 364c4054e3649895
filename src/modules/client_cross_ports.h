#pragma once
// Fills what the shared rank screen asks of the cross league's screens: its cross and honour pages.
void InstallCrossPorts();
