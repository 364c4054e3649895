#pragma once
// A pet with the skills it may learn now, as the new-skill flow takes it.
#include <vector>

#include "proto/pet.pb.h"

struct LearnNewSkillPetInfo {
  pb::MsgPetInfo petInfo;
  std::vector<pb::MsgPetLearnSkillInfo> petSkillInfoList;
};
