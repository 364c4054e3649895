#pragma once
// The screens of the feature libraries, made known to the screen manager by class name before its
// Init: the start-up lists take them by name. The screen framework's own screens register
// themselves.
class UIMgr;

void RegisterClientScreens(UIMgr& mgr);

// Hides every open screen of the login road (login, login choice, notice, version box, server
// and role screens); the world has no use for them.
void CloseLoginRoadScreens(UIMgr& mgr);

// Creates the screens that no load list holds but that must exist to hear their events (the
// function-open announcement); once the pre-load screens are ready.
void CreateAnnouncementScreens(UIMgr& mgr);
