#pragma once
// The rune layer's places in the assembled client: the worn-rune bonus and new-rune marks for the
// pet maths, the lock and discard buttons of the rune panels, and the lost connection emptying the
// rune bag. A repeated call changes nothing.
void InstallRunePorts();
