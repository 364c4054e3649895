#pragma once
// The outreach screens' seams: the redeem buttons of the settings screen and the player card open
// the code entry screen; the chat check reads the own invite code; an accepted inviter's code
// shows its reward; the new-pet share card captures through the share manager and closes its
// share screen. A repeated call changes nothing.
void InstallOutreachPorts();
