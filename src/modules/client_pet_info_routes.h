#pragma once
// The pet information screen for the screens that open it (the pet screen, rewards, the grass
// hint), and the pet screens' other routes.
void InstallPetInfoRoutes();
