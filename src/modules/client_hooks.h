#pragma once
// The slots the screen framework, the dialogs and the login screens leave to the layers above
// them, filled with what the assembled client has: the start-up's quit, the world entry's player,
// the game data centre's channel and editions, the background bars, the audio channels and the
// hosts of the login road, the SDK logic and the request layer. A slot whose subsystem is not in
// the build stays empty and is named on the waiting list (waiting_seams.h). Installed once; a
// repeated call changes nothing.
void InstallClientHooks();

// Empties the folder of downloaded bundles (the files only), so that the next start fetches them
// again; the count of files removed.
int ClearDownloadedBundles();
