#pragma once
// The NPCs of the scenes on the game server. Entering a scene (the world entry, a convey or a
// flight) announces every NPC row of that scene to the role (105001, object id = 100000 + table
// id, one message each) and then shows each (112005, visible, with the gift and forced-talk
// trigger rows the role has used); leaving a scene withdraws its NPCs (105004 kind 1) before the
// next scene's announcements. An NPC command (112006) must name an NPC of the role's scene; the
// commands are answered (112007) by the feature that registers them, any other with code 1.
// I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/framework/config_base.h"
#include "engine/core/math.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "tools/localserver/core/server/server_context.h"

struct WalkHooks;

// Where an NPC row stands: the columns of the NPC table the server reads.
class NpcPlaceConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  std::uint32_t ID = 0;
  std::int32_t SceneId = 0;
  engine::Vector3 Position{};
  // What the battle's opening is made of: the encounter music, whether the NPC's fight radar
  // (round or rectangle) can see the player, and whether it has fight lines.
  std::string EyeMeetMusic;
  bool HasFightRadar = false;
  bool HasFightTalk = false;
};

// Answer codes of an NPC command.
enum class NpcRefusal : std::uint32_t {
  kNone = 0,
  kUnknownCommand = 1,  // no feature handles the command yet
  kNoSuchNpc = 2,       // not an NPC of the role's scene
  kNotOffered = 1,      // the NPC does not offer that function
  kTriggerRefused = 3,  // not that NPC's trigger row of the command's kind, or used already
};

// The trigger rows each role has used up (gifts taken, forced talks held).
class NpcTriggerStore {
 public:
  // The used-trigger table (feature "npcs").
  static void AddMigrations(ServerDb& db);
  explicit NpcTriggerStore(ServerDb& db_) : db(db_) {}

  void Use(std::uint64_t role, std::uint32_t triggerId);
  std::vector<std::uint32_t> Used(std::uint64_t role);
  bool IsUsed(std::uint64_t role, std::uint32_t triggerId);

 private:
  ServerDb& db;
};

class ServerNpcs {
 public:
  static constexpr std::uint32_t kObjectIdBase = 100000;
  // A command's decision: the answer's code (kNone when carried out).
  using Command = std::function<NpcRefusal(Session&, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq&)>;

  explicit ServerNpcs(ServerContext& ctx_) : ctx(ctx_), triggers(ctx_.db) {}

  static std::uint32_t ObjectId(std::uint32_t tableId) { return kObjectIdBase + tableId; }

  void EnterScene(Session& session, std::uint32_t sceneId);
  void LeaveScene(Session& session, std::uint32_t sceneId);
  // The NPC row of an object id in the session's scene; none for any other id.
  const NpcPlaceConfig* NpcInScene(const Session& session, std::uint32_t objId);
  NpcRefusal UseCommand(Session& session, const pb::MsgNpcSelectCommandReq& req);

  // The features that carry out NPC commands register them here by command type.
  std::unordered_map<std::uint32_t, Command> commands;
  // Commands whose answer's first parameter the server decides from the NPC's row, rather than
  // echo the client's, once carried out.
  std::unordered_map<std::uint32_t, std::function<std::uint32_t(const NpcPlaceConfig&)>> answerParam1;
  NpcTriggerStore& Triggers() { return triggers; }
  // The NPC's status again (after a trigger row was used).
  void PushStatus(Session& session, std::uint32_t tableId) { session.Send(MSG_NPC_STATUS_SYNC, Status(session, tableId)); }

 private:
  pb::MsgNpcStatusSync Status(const Session& session, std::uint32_t tableId);

  ServerContext& ctx;
  NpcTriggerStore triggers;
};

ServerNpcs& RegisterNpcFeature(ServerContext& ctx, WalkHooks& walk);
