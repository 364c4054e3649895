#pragma once
// The control lookups and the show-or-hide the map widgets share; each does nothing for a
// missing object.
#include "ui/widgets/widget_tools.h"

namespace map_widget {

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

}  // namespace map_widget
