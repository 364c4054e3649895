#pragma once
// The skills a level-up teaches, one rule for every road that raises a pet's level on the server
// (battle experience, experience and level items).
#include <cstdint>

#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "proto/pet.pb.h"

// The skills of the species' level-up list that the pet reached between `fromLevel` and its level
// now and does not know: each learnt at once (in the next slot, at full power points) while the
// pet has a free slot, else listed as needing a replacement. A skill without a row is passed over.
pb::MsgPetLearnSkillInfoList LearnLevelUpSkills(pb::MsgPetInfo& pet, const PetConfig& species, std::uint32_t fromLevel,
                                                const ConfigTable<int32_t, SkillConfig>& skills);
