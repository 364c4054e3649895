#pragma once
// Fills the seams that reach the stamina managers: the item use's top-limit check, the walk's
// fatigue and the reward fly-out's purchase and pick-up routes.
void InstallStaminaPorts();
