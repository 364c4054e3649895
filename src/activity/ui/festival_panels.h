#pragma once
// Registers the activity window's single-charge panel (type 28) in its module table; called once
// while the client is assembled, before the window is built. A panel already registered is left
// as it is. Main thread.
void RegisterFestivalPanels();
