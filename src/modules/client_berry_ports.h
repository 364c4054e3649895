#pragma once
// Berry planting's seams: the scene objects' plot maker, the main screen's stage read of a plot
// and its berry push relay reach BerryMgr and BerrySoftSoilObject here.
void InstallBerryPorts();
