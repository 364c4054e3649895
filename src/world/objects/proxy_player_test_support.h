#pragma once
// Records of other players for tests and benchmarks: an announcement and an information answer
// with every required field set.
#include <cstdint>
#include <string>

#include "proto/proxy_player.pb.h"

// Nothing worn in any slot.
inline pb::MsgPlayerAvatarInfo NoOutfit() {
  pb::MsgPlayerAvatarInfo avatar;
  for (int i = 0; i < avatar.GetDescriptor()->field_count(); ++i) {
    avatar.GetReflection()->SetUInt32(&avatar, avatar.GetDescriptor()->field(i), 0);
  }
  return avatar;
}

// Player `id` (role id 5000 + id) standing at (x, 0, z) at speed 4; with a follow pet of the
// species when it is not 0.
inline pb::ProxyPlayerObject ProxyRecord(std::uint32_t id, float x, float z, std::uint32_t petSpecies = 0) {
  pb::ProxyPlayerObject r;
  r.set_id(id);
  r.set_dbid(5000 + id);
  r.set_name("Other " + std::to_string(id));
  r.set_roletype(id % 2 == 0 ? 1 : 2);
  *r.mutable_avatarinfo() = NoOutfit();
  r.set_speed(4.0f);
  r.set_x(x);
  r.set_y(0.0f);
  r.set_z(z);
  r.set_playerlv(3);
  r.set_vip(0);
  r.set_ridebikeid(0);
  if (petSpecies != 0) {
    pb::MsgPPObjectFollowPetInfo& pet = *r.mutable_followpetinfo();
    pet.set_petid(90000 + id);
    pet.set_petcfgid(petSpecies);
    pet.set_isshiny(false);
    pet.set_petsex(1);
  }
  return r;
}

inline pb::MsgProxyPlayerInfoRes ProxyInfoRes(std::uint64_t playerId, std::uint32_t reqType, const std::string& name) {
  pb::MsgProxyPlayerInfoRes res;
  res.set_reqtype(reqType);
  res.set_playerid(playerId);
  res.set_name(name);
  res.set_lv(7);
  res.set_roletype(1);
  *res.mutable_avatarinfo() = NoOutfit();
  res.set_headimage(1);
  res.set_isonline(true);
  res.set_offlinetime(0);
  res.set_petdexnumber(0);
  res.set_viptype(0);
  res.mutable_arenainfo()->set_issysopen(false);
  res.mutable_arenainfo()->set_rank(0);
  res.mutable_arenainfo()->set_point(0);
  res.mutable_pvpleague()->set_issysopen(false);
  res.mutable_pvpleague()->set_rank(0);
  res.mutable_pvpleague()->set_star(0);
  res.set_personalnote("");
  return res;
}
