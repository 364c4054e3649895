#pragma once
// The guild's PvP teams and the guild gym standing on the game server, in SQLite. A team belongs
// to one guild: every change is checked against the guild membership first, a player of another
// guild is refused with its code and nothing changes, and each change pushes the team to its
// members. Teams are formed by members online: a member leaving the server leaves its team. The
// gym standing keeps each member's points per guild gym NPC; a won guild gym battle (room type 51)
// adds the NPC row's points. A team that searches or fights takes no new member. The season,
// matching and boxes are guild_pvp_season's. I/O thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/reward_config_mgr.h"
#include "config/tables/npc_fight_config.h"
#include "proto/guild_gym.pb.h"
#include "proto/guild_pvp.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
struct BattleRoad;
struct NpcBattleEnd;

// The answers' codes, shown by the guild script from the message rows "ConsortiaPvp_Error_{code}".
enum class GuildPvpCode : std::uint32_t {
  Ok = 0,
  NotInGuild = 1,
  InTeam = 2,
  NoTeam = 3,
  OtherGuild = 4,
  TeamFull = 5,
  NotOnline = 6,
  NotCaptain = 7,
  NoTarget = 8,
  NotInvited = 9,
  NoGymNpc = 11,
  BattleRefused = 12,
  // The team searches or fights.
  NotOpen = 13,
  // The search was matched: its battles go on.
  Matched = 14,
  NotSearching = 15,
};

// One guild gym NPC: the gym it stands in, the points a win over it gives and its battle pet.
class ConsortiaGymConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  std::uint32_t ID = 0;
  std::uint32_t GymIndex = 0;
  std::uint32_t WinPoint = 0;
  NpcPetFightInfoConfig NpcPetFightInfoCfg;
  // The free box of a beaten NPC.
  RewardConfigMgr rewardConfigMgr;
};

struct GuildPvpTeamRow {
  std::uint64_t id = 0;
  std::uint64_t guild = 0;
  std::uint64_t leader = 0;
  std::uint32_t state = 0;
  // In joining order.
  std::vector<std::uint64_t> members;

  // The team's text key ("<guild>-<id>").
  std::string Key() const;
};

class GuildPvpStore {
 public:
  // Teams, their members, invitations and gym points (feature "guild_pvp").
  static void AddMigrations(ServerDb& db);
  explicit GuildPvpStore(ServerDb& db_) : db(db_) {}

  std::optional<GuildPvpTeamRow> Team(std::uint64_t id);
  std::optional<GuildPvpTeamRow> TeamOf(std::uint64_t role);
  // Oldest first.
  std::vector<GuildPvpTeamRow> Teams(std::uint64_t guild);
  std::uint64_t AddTeam(std::uint64_t guild, std::uint64_t leader);
  void AddMember(std::uint64_t team, std::uint64_t role);
  void RemoveMember(std::uint64_t team, std::uint64_t role);
  void SetLeader(std::uint64_t team, std::uint64_t leader);
  void RemoveTeam(std::uint64_t team);
  void Invite(std::uint64_t team, std::uint64_t role);
  bool Invited(std::uint64_t team, std::uint64_t role);
  void DropInvites(std::uint64_t role);
  // Teams are formed by members online: none outlives a server run.
  void ClearTeams();
  // The role's points on each NPC it fought in the gym, by NPC.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> GymPoints(std::uint64_t role, std::uint32_t gym);
  void AddGymPoints(std::uint64_t role, std::uint32_t gym, std::uint32_t npc, std::uint32_t points);

 private:
  ServerDb& db;
};

class ServerGuildPvp {
 public:
  static constexpr std::uint32_t kTeamSize = 3;
  static constexpr std::uint32_t kTeamOpen = 0;
  static constexpr std::uint32_t kTeamSearching = 1;
  static constexpr std::uint32_t kTeamFighting = 2;
  // Team actions: leave the team, or (the captain) dismiss the member named.
  static constexpr std::uint32_t kActionLeave = 1;
  static constexpr std::uint32_t kActionDismiss = 2;
  // Invitation answers.
  static constexpr std::uint32_t kAnswerAccept = 1;
  static constexpr std::uint32_t kAnswerDecline = 2;
  static constexpr std::uint32_t kGymRoomType = 51;
  static constexpr const char* kGymFile = "ConsortiaGym";

  ServerGuildPvp(ServerContext& ctx_, ServerGuilds& guilds_, ServerPets& pets_)
      : ctx(ctx_), guilds(guilds_), pets(pets_), store(ctx_.db) {}

  pb::MsgConsortiaPvpTeamListInfoRes List(std::uint64_t role);
  // The new team's key through *key ("" when refused).
  GuildPvpCode Create(Session& session, std::string* key);
  GuildPvpCode Enter(Session& session, const std::string& key);
  GuildPvpCode Act(Session& session, std::uint32_t actionType, std::uint64_t memberId);
  pb::MsgConsortiaPvpTeamInviteMemberInfoRes Invitable(std::uint64_t role);
  GuildPvpCode Invite(Session& session, std::uint64_t target);
  GuildPvpCode Answer(Session& session, const std::string& key, std::uint32_t action);
  // Teams of the last run are gone (no member of them is online); once per run.
  void ClearLastRun();
  // The member leaves its team (a lost connection, leaving the guild).
  void Leave(std::uint64_t role);
  // The role's team (or none) to its session.
  void PushOwnTeam(Session& session);

  // The gym the members challenge, its NPCs with the role's points on them.
  pb::MsgConsortiaGymInfoSync GymInfo(std::uint64_t role);
  // Every member of the role's guild with its points in the gym, most first (then by joining).
  pb::MsgConsortiaGymMemberPointRes MemberPoints(std::uint64_t role, std::uint32_t gym);
  GuildPvpCode StartGymBattle(Session& session, std::uint32_t npcId);
  std::function<void()> OnGymEnd(Session& session, const NpcBattleEnd& end);
  GuildPvpStore& Store() { return store; }
  BattleRoad* road = nullptr;
  // Before a member leaves its team (the team as it was).
  std::vector<std::function<void(const GuildPvpTeamRow&)>> onLeaving;
  // The team to each member online, and the emptied view to the role that left (when given).
  void PushTeam(std::uint64_t teamId, std::uint64_t leftRole = 0);
  const ConsortiaGymConfig* GymRow(std::uint32_t npcId);
  std::uint32_t CurrentGym();

 private:
  std::optional<GuildPvpTeamRow> TeamByKey(const std::string& key);
  pb::MsgConsortiaPvpPlayerInfo PlayerInfo(std::uint64_t role);
  static GuildPvpCode Refuse(const std::string& what, std::uint64_t role, GuildPvpCode code, std::string_view why) {
    return ServerGuilds::Refuse("pvp " + what, role, code, why);
  }
  ServerContext& ctx;
  ServerGuilds& guilds;
  ServerPets& pets;
  GuildPvpStore store;
  bool cleared = false;
};

// The team and gym requests.
ServerGuildPvp& RegisterGuildPvpFeature(ServerContext& ctx, ServerGuilds& guilds, ServerPets& pets, BattleRoad& road);
