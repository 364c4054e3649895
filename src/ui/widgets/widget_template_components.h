#pragma once
// Makes the list and toggle components readable from screen templates.
void RegisterWidgetTemplateComponents();
