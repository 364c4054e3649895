#pragma once
// Guilds on the game server: guilds, their members with offices and the open applications, in
// SQLite. Every request is checked against the office table (ConsortiaDuty) and the guild's
// state first; a refusal answers its code, logs one line and changes nothing. Changes reach the
// roles concerned that are online through the session registry. I/O thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/consortia_duty_config.h"
#include "proto/guild.pb.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;

// A stored 64-bit count as the 32-bit field of a record carries it, held at the field's top.
inline std::uint32_t ClampToU32(std::uint64_t v) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, std::numeric_limits<std::uint32_t>::max()));
}

// One kept entry of a guild's chat.
struct GuildChatRow {
  std::uint64_t guild = 0;
  std::string key;
  std::uint32_t type = 0;
  std::uint64_t player = 0;
  std::string param1;
  std::string param2;
  std::string param3;
  std::uint32_t time = 0;
};

// The result codes of the guild's replies, shown by the guild script from the message rows
// "Consortia_Error_{code}".
enum class GuildCode : std::uint32_t {
  Ok = 0,
  InGuild = 1,
  BadName = 2,
  ForbiddenName = 3,
  NameTaken = 4,
  BadDescribe = 5,
  NotInGuild = 6,
  NoGuild = 7,
  LevelTooLow = 8,
  Full = 9,
  NoRight = 10,
  NoTarget = 11,
  TargetNotLower = 12,
  ChairmanStays = 13,
  NoApplication = 14,
  TargetInGuild = 15,
  BadDuty = 16,
  // Not a refusal: the application is stored and waits for an answer.
  Applied = 17,
  BadEnterType = 18,
  AlreadyApplied = 19,
  // A chat line that is empty, too long or not UTF-8.
  BadChat = 20,
  ForbiddenChat = 21,
  BadStyle = 22,
};

struct GuildRow {
  std::uint64_t id = 0;
  std::string name;
  std::string describe;
  std::uint32_t icon = 0;
  std::uint32_t enterType = 0;
  std::uint32_t enterLevel = 0;
  std::uint32_t level = 1;
  std::uint32_t exp = 0;
  std::uint32_t style = 0;
  std::uint32_t created = 0;
};

struct GuildMemberRow {
  std::uint64_t role = 0;
  std::uint64_t guild = 0;
  std::uint32_t duty = 0;
  std::uint32_t joined = 0;
  std::uint32_t donations = 0;
};

struct GuildApplicationRow {
  std::uint64_t id = 0;
  std::uint64_t guild = 0;
  std::uint64_t role = 0;
  std::string joinString;
  std::uint32_t time = 0;

  // The application's text key ("<role>:<time>").
  std::string Key() const;
};

// An invitation of a guild to a role, kept apart from the applications: only an invite makes one,
// and only the invitee's own join request turns it into membership.
struct GuildInvitationRow {
  std::uint64_t guild = 0;
  std::uint64_t role = 0;
  std::uint64_t inviter = 0;
  std::uint32_t time = 0;
};

class GuildStore {
 public:
  // Guilds, members, applications, invitations and each role's last dissolution (feature "guild").
  static void AddMigrations(ServerDb& db);
  explicit GuildStore(ServerDb& db_) : db(db_) {}

  std::optional<GuildRow> Guild(std::uint64_t id);
  // None when the name is taken (without regard to case).
  std::optional<std::uint64_t> AddGuild(const GuildRow& row);
  void RemoveGuild(std::uint64_t id);
  std::optional<GuildMemberRow> Member(std::uint64_t role);
  // In office order, then by joining.
  std::vector<GuildMemberRow> Members(std::uint64_t guild);
  void PutMember(const GuildMemberRow& row);
  void RemoveMember(std::uint64_t role);
  std::vector<GuildApplicationRow> Applications(std::uint64_t guild);
  std::optional<GuildApplicationRow> Application(std::uint64_t guild, std::uint64_t role);
  std::uint64_t AddApplication(const GuildApplicationRow& row);
  void RemoveApplication(std::uint64_t id);
  // Every application of the role, to any guild.
  void RemoveApplicationsOf(std::uint64_t role);
  void RemoveApplicationsTo(std::uint64_t guild);
  std::optional<GuildInvitationRow> Invitation(std::uint64_t guild, std::uint64_t role);
  // The role's open invitations, oldest first.
  std::vector<GuildInvitationRow> InvitationsOf(std::uint64_t role);
  // A second invitation of the guild to the role keeps the first.
  void AddInvitation(const GuildInvitationRow& row);
  // Every invitation of the role, from any guild.
  void RemoveInvitationsOf(std::uint64_t role);
  std::uint32_t LastDissolve(std::uint64_t role);
  void SetLastDissolve(std::uint64_t role, std::uint32_t time);
  std::vector<GuildRow> Guilds();
  void PutGuild(const GuildRow& row);
  // Keeps the entry and drops the guild's oldest beyond `keep`; the entry's key is made here.
  GuildChatRow AddChat(GuildChatRow row, std::size_t keep);
  // Oldest first.
  std::vector<GuildChatRow> Chat(std::uint64_t guild);
  bool DemoGuildsMade();
  void SetDemoGuildsMade();

 private:
  ServerDb& db;
};

class ServerGuilds {
 public:
  // Delete-member kinds and application outcomes.
  static constexpr std::uint32_t kLeftByQuit = 1;
  static constexpr std::uint32_t kLeftByDismissal = 2;
  static constexpr std::uint32_t kLeftByDissolution = 3;
  static constexpr std::uint32_t kApplicationAccepted = 1;
  static constexpr std::uint32_t kApplicationRejected = 2;
  // The outcome the invitee's push carries: invited, by the push's handler, to the guild its key
  // names.
  static constexpr std::uint32_t kInvited = 3;
  // Entry types: join at once, or by an application a holder of the right answers.
  static constexpr std::uint32_t kEnterOpen = 1;
  static constexpr std::uint32_t kEnterByApplication = 2;
  static constexpr std::size_t kMaxNameBytes = 24;
  // The chat input's own limit, in UTF-8 bytes.
  static constexpr std::size_t kMaxChatBytes = 510;
  static constexpr std::size_t kKeptChat = 50;
  static constexpr std::size_t kListPage = 20;
  static constexpr std::size_t kMaxSearchResults = 20;
  static constexpr std::uint32_t kRankPage = 20;
  static constexpr std::uint32_t kChatByPlayer = 1;
  static constexpr std::uint32_t kStyleCount = 4;

  ServerGuilds(ServerContext& ctx_, ServerPets& pets_) : ctx(ctx_), pets(pets_), store(ctx_.db) {}

  GuildCode Create(Session& session, const std::string& name, std::uint32_t icon, const std::string& describe,
                   std::uint32_t enterType, std::uint32_t enterLevel, std::uint64_t* created);
  GuildCode Dissolve(Session& session);
  GuildCode Join(Session& session, std::uint64_t guild, const std::string& joinString);
  GuildCode Quit(Session& session);
  // The invitee is told at once (and on each world entry while the invitation is open).
  GuildCode Invite(Session& session, std::uint64_t target);
  GuildCode Accept(Session& session, std::uint64_t applicant, const std::string& key);
  GuildCode Reject(Session& session, std::uint64_t applicant, const std::string& key);
  GuildCode RejectAll(Session& session);
  GuildCode Dismiss(Session& session, std::uint64_t target);
  GuildCode Grant(Session& session, std::uint64_t target, std::uint32_t duty);
  GuildCode Withdraw(Session& session, std::uint64_t target);

  // The role's guild to the role alone (152000); without a guild an empty push.
  void SendBaseInfo(Session& session);
  // Every guild in ranking order: level, experience, the members' fight power, then the older.
  std::vector<pb::MsgConsortiaListItemInfo> List();
  // Names holding `text` without regard to case; at most kMaxSearchResults.
  std::vector<pb::MsgConsortiaListItemInfo> Search(const std::string& text);
  // Guilds with a free place whose entry level the role meets, other than its own.
  std::vector<pb::MsgConsortiaListItemInfo> Recommend(std::uint64_t role);
  // A refusal carries only the code and the style.
  pb::MsgConsortiaConsortiaInfoRes Info(std::uint64_t guild);
  pb::MsgConsortiaRankListRes RankList(std::uint64_t role, std::uint32_t page);
  GuildCode Chat(Session& session, const std::string& text);
  GuildCode Setting(Session& session, std::uint32_t icon, const std::string& describe, std::uint32_t enterType,
                    std::uint32_t enterLevel);
  // The style the guild has after the request (unchanged on a refusal).
  std::uint32_t ChangeStyle(Session& session, std::uint32_t style, GuildCode* code = nullptr);
  // Three guilds led by wanderers, once per data folder, when the server runs wanderers.
  void MakeDemoGuilds();

  // On world entry: the standing, and for a member the member list and, with the right, the
  // applications.
  void EnterWorld(Session& session);
  // The level of the role's guild; 0 in none.
  std::uint32_t GuildLevel(std::uint64_t role);
  GuildStore& Store() { return store; }
  // The guild the role is a member of; none outside every guild.
  std::optional<std::uint64_t> GuildOf(std::uint64_t role);
  // A refused request of a guild feature: one line "guild <what> (code <code>) of role <id>
  // refused: <why>", and the code it answers with. Every guild feature refuses through it.
  template <class Code>
  static Code Refuse(std::string_view what, std::uint64_t role, Code code, std::string_view why) {
    LogRefusal(fmt::format("guild {} (code {})", what, static_cast<std::uint32_t>(code)), role, why);
    return code;
  }
  // The same for a request that answers with the reason itself: "guild <what> of role ...".
  static std::optional<std::string> Refuse(std::string_view what, std::uint64_t role, std::string why) {
    LogRefusal(fmt::format("guild {}", what), role, why);
    return why;
  }
  // The server's wanderers, who may lead the demo guilds; set where the server is assembled.
  std::function<std::vector<WandererRecord>()> wanderers;
  // The donation boxes the role took today and its donations of today (set by the guild
  // economy; unset, none).
  std::function<std::vector<std::uint32_t>(std::uint64_t role)> takenBoxes;
  std::function<std::uint32_t(std::uint64_t role)> todayDonations;
  // After a member's guild pushes on entering the world or the guild (the economy's own follow).
  std::vector<std::function<void(Session&, std::uint64_t guild)>> onMemberEntered;
  // After a role's leave of its guild committed (a quit, a dismissal, the guild dissolved).
  std::vector<std::function<void(std::uint64_t role, std::uint64_t guild)>> onMemberLeft;

 private:
  // The economy shares the membership checks and the member pushes.
  friend class ServerGuildEconomy;
  friend class ServerGuildBenefits;
  struct Ranked {
    GuildRow row;
    std::vector<GuildMemberRow> members;
    std::uint32_t power = 0;
  };
  std::vector<Ranked> Ranking();
  std::uint32_t RankIndexOf(std::uint64_t guild);
  pb::MsgConsortiaBaseInfo BaseInfo(const Ranked& g, std::uint32_t rankIndex);
  pb::MsgConsortiaListItemInfo ListItem(const Ranked& g, std::uint32_t rankIndex);
  std::optional<std::string> TextRefusal(const std::string& text);
  struct Actor {
    GuildMemberRow member;
    std::shared_ptr<const ConsortiaDutyConfig> duty;
  };
  std::optional<Actor> ActorOf(std::uint64_t role);
  std::shared_ptr<const ConsortiaDutyConfig> Duty(std::uint32_t id);
  std::uint32_t Capacity(std::uint32_t level);
  std::uint32_t ConstValue(const char* key, std::uint32_t fallback);
  std::optional<std::string> NameRefusal(const std::string& name);

  pb::MsgConsortiaMemberItemInfo MemberInfo(const GuildMemberRow& row);
  // A role's name, or a wanderer's; "" for neither.
  std::string PlayerName(std::uint64_t id);
  pb::MsgConsortiaApplyerInfo ApplyerInfo(const GuildApplicationRow& row);
  void PushStanding(std::uint64_t role);
  void PushMembers(std::uint64_t role, std::uint64_t guild);
  // The guild's base information to each member online (to the role alone when given).
  void PushBaseInfo(std::uint64_t guild, std::uint64_t onlyRole = 0);
  void PushApplications(std::uint64_t guild);
  // The roles online in the guild, less one.
  std::vector<Session*> Online(std::uint64_t guild, std::uint64_t except = 0);
  std::vector<Session*> Handlers(std::uint64_t guild);
  // Adds the role as a member and tells it and the other members.
  void AddMember(std::uint64_t guild, std::uint64_t role, std::uint32_t duty);
  void TellLeft(std::uint64_t guild, std::uint64_t role, std::uint32_t type);
  void TellApplicationHandled(std::uint64_t handler, const GuildApplicationRow& app, std::uint32_t code);
  // The invitation to its invitee: the handled-application push with kInvited, the inviter as its
  // handler and the guild's id as its key.
  void TellInvited(Session& invitee, const GuildInvitationRow& invitation);

  ServerContext& ctx;
  ServerPets& pets;
  GuildStore store;
  bool demoChecked = false;
};

ServerGuilds& RegisterGuildFeature(ServerContext& ctx, ServerPets& pets);
// The information, list, search, ranking, chat and settings requests (guild_lists.cpp).
void RegisterGuildListHandlers(ServerContext& ctx, ServerGuilds& guilds);
