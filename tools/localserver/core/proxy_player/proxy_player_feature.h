#pragma once
// Other players on the game server: roles in the same scene see each other. A role's first walk
// report in a scene announces it (105000) to the others there and each of them to it; every
// further accepted report is relayed to them as a walk broadcast; leaving the scene or the
// connection sends them its leave (kind 0). With --wanderers N, N demo roles per walkable scene
// (kept in the database) stand on a square around the scene's first named position and step to
// its next corner on every report of their scene, except while a role stands within 8 units of
// them or another wanderer stands there; they are announced and broadcast exactly like sessions. It answers the information request (113000)
// for any role or wanderer. I/O thread only, like every handler.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "proto/proxy_player.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerBikes;
struct WalkHooks;

class ServerProxyPlayers {
 public:
  // A wanderer holds still while a role stands this near (horizontally).
  static constexpr float kHoldReach = 8.0f;
  // Half the side of a wanderer's square around its scene's first named position.
  static constexpr float kSquareHalf = 3.0f;

  ServerProxyPlayers(ServerContext& ctx_, ServerPets& pets_, ServerBikes& bikes_);

  void OnWalk(Session& session, const pb::WalkReq& req);
  void OnLeaveScene(Session& session, std::uint32_t fromScene);
  void OnLeave(Session& session);
  void OnInfoReq(Session& session, const pb::MsgProxyPlayerInfoReq& req);

  // A role's or a wanderer's id by name; none for no such player.
  std::optional<std::uint64_t> FindPlayerByName(const std::string& name);
  bool IsPlayer(std::uint64_t dbid);
  // The wanderers, made on first use.
  const std::vector<WandererRecord>& Wanderers();
  // The corners a wanderer of the scene walks; empty for a scene without a row.
  std::vector<engine::Vector3> Points(std::uint32_t sceneId);
  // Made on the first request for it and kept.
  std::vector<pb::MsgPetInfo> WandererTeam(const WandererRecord& w);

 private:
  struct Presence {
    std::uint32_t sceneId = 0;
    engine::Vector3 pos;
  };

  pb::ProxyPlayerObject SessionRecord(const Session& session, engine::Vector3 pos);
  static pb::ProxyPlayerObject WandererRecordOf(const WandererRecord& w, float speed);
  // The sessions announced in the scene but `exceptId`.
  std::vector<Session*> Shown(std::uint32_t sceneId, std::uint32_t exceptId);
  void Leave(Session& session, std::uint32_t sceneId);
  void StepWanderers(std::uint32_t sceneId);
  void MakeWanderers();

  ServerContext& ctx;
  ServerPets& pets;
  ServerBikes& bikes;
  WandererStore store;
  std::map<std::uint32_t, Presence> shown;  // by session id
  std::vector<WandererRecord> wanderers;
  bool wanderersMade = false;
};

ServerProxyPlayers& RegisterProxyPlayerFeature(ServerContext& ctx, ServerPets& pets, ServerBikes& bikes,
                                               WalkHooks& walk);
