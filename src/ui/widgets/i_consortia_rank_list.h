#pragma once
// What the rank views read of the guild leaderboard: its guilds in place order and the player's
// own guild. The guild rank module implements it beside IRankModule; the views find it with a
// dynamic_cast, so any other module shows no guild rows. Pointers stay valid until the module
// takes its next list.
#include <cstddef>
#include <cstdint>

#include "proto/guild.pb.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"

struct ConsortiaRankView {
  std::uint32_t rankIndex = 0;
  const pb::MsgConsortiaBaseInfo* baseInfo = nullptr;
  // The chairman's figure; null when the entry carries none.
  const pb::MsgPlayerAvatarInfo* avatarInfo = nullptr;
  const pb::MsgPetInfo* chairmanPetInfo = nullptr;
  std::uint32_t roleType = 0;
};

class IConsortiaRankList {
 public:
  virtual ~IConsortiaRankList() = default;
  virtual std::size_t GetConsortiaCount() const = 0;
  // Place 1 .. count; an entry without a base record (null) elsewhere.
  virtual ConsortiaRankView GetConsortiaRankView(std::int64_t place) const = 0;
  // The player's guild when the list holds it.
  virtual ConsortiaRankView GetPlayerConsortiaRankView() const = 0;
};
