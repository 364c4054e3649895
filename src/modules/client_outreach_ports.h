#pragma once
// The outreach screens' seams: the redeem buttons of the settings screen and the player card open
// the code entry screen. A repeated call changes nothing.
void InstallOutreachPorts();
