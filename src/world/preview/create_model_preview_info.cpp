/*
 * Checks a request's parameters by type before anything is built; zero counts as missing, and
 * types without their own case pass on type alone.
 */
#include "world/preview/create_model_preview_info.h"

bool CreateModelPreviewInfo::IsValid() const {
  switch (type) {
    case eMPT_None:
      return false;
    case eMPT_Ride:
    case ePMT_RuneTowerNpc:
    case ePMT_EvolveTrailNpc:
    case ePMT_TrainChallengeNpc:
      return param1 != 0;
    case ePMT_Player:
      return param1 != 0 && avatarInfo.has_value();
    case ePMT_Stylish:
      return param1 != 0 && param2 != 0 && param3 != 0;
    default:
      return type > eMPT_None;
  }
}
