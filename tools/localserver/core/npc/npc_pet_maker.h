#pragma once
// An NPC's battle pet from its pet row, made the way the client shows it: the species (relative
// ids from 10000 follow the role's first pet), level, sex, ability, star, degree, carried item and
// the skills of its row or, when it lists none, of its level by the client's skill ring. I/O thread.
#include <cstdint>
#include <optional>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_context.h"

class NpcPetFightInfoConfig;
class ServerPets;

std::optional<pb::MsgPetInfo> MakeNpcPet(ServerContext& ctx, ServerPets& pets, std::uint64_t role, const NpcPetFightInfoConfig& row);
