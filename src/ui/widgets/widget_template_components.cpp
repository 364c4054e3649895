#include "ui/widgets/widget_template_components.h"

#include "ui/widgets/multi_row_wrap_content.h"
#include "ui/widgets/ui_toggle_group.h"

void RegisterWidgetTemplateComponents() {
  MultiRowWrapContent::RegisterTemplateComponent();
  UIToggleGroup::RegisterTemplateComponent();
}
