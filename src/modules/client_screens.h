#pragma once
// The screens of the feature libraries, made known to the screen manager by class name before its
// Init: the start-up lists take them by name. The screen framework's own screens register
// themselves.
class UIMgr;

void RegisterClientScreens(UIMgr& mgr);
