#pragma once
// Makes the list, toggle, page and display components readable from screen templates.
void RegisterWidgetTemplateComponents();

class UIMgr;
// Makes the widget library's screens known to the screen manager by their class names.
void RegisterWidgetScreens(UIMgr& mgr);
