#pragma once
// The activity centre's seams: the activity time span, description request and description screen
// of the panels, the reward screens' reward entries and thing conversion, the pet gift bag's and
// quick card buttons' tab, the main screen's shiny-pet offer and the icon bars' open test. A
// repeated call changes nothing.
void InstallActivityPorts();
