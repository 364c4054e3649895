#pragma once
// Fills the seams that reach the stamina managers: the item use's top-limit check, the walk's
// fatigue, the reward fly-out's purchase and pick-up routes, and the currency bar's power number,
// pop-ups and stamina relays.
void InstallStaminaPorts();
