#pragma once
// Registers the welfare window's login, sign-in, level-reward and food panels in the activity
// window's module table; called once while the client is assembled, before the window is built.
// A panel already registered is left as it is. Main thread.
void RegisterWelfarePanels();
