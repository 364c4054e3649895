#pragma once
// The tutorial's notice that a guide step was passed, for panels below the tutorial layer: the
// guide manager raises it with the step's row, panels that close on a step listen.
#include "config/tables/guide_config.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

class GuidePassEvents : public Singleton<GuidePassEvents> {
 public:
  Event<const GuideConfig&> OnPassedGuideConfig;
};
