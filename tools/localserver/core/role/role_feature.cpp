/*
 * Takes a verified session into the world and handles what a role can change about itself there. A
 * verified account with a role goes straight to EnterWorld; one without is asked for a name, and
 * OnSetRoleName creates the role and then enters the same way. Entry may be held by a hook and is
 * completed by FinishEnterWorld, which opens the InWorld requests: name, head picture, note,
 * settings and bug reports. These check the input, write through the role store or the database,
 * and answer after the write.
 */
#include "tools/localserver/core/role/role_feature.h"

#include "config/tables/character_config.h"
#include "core/util/utf8.h"
#include "login/role/select_role_define.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "proto/report_bug.pb.h"
#include "proto/setting.pb.h"
#include "tools/localserver/core/net/net_feature.h"
#include "tools/localserver/core/stylish/stylish_feature.h"

namespace {

// Object ids of the roles in the world, one per session for its lifetime.
struct ObjectIds {
  // Starts above 0, because EnterWorld reads an objectId of 0 as "none given yet".
  std::uint32_t next = 1000;
};

// Second half of entering, run by EnterWorld when nothing holds the session, or later through
// ctx.finishEnterWorld by whoever held it.
void FinishEnterWorld(ServerContext& ctx, Session& session) {
  session.state = Session::State::InWorld;
  // The state is InWorld before the hooks run, and their pushes, the settings among them, go out
  // ahead of PlayerEnterWorld, which closes the entry.
  ServerContext::Run(ctx.onEnterWorld, session);
  pb::PlayerEnterWorld enter;
  enter.set_isinpvp(0);
  session.Send(MSG_PLAYER_ENTERWORLD, enter);
  ELOG_INFO("localserver: role {} enters the world in scene {}", session.roleDbid, session.sceneId);
}

// First half of entering: server time, self-info and base info, in that order, then the hooks that
// may hold the session. The role must be stored already, as its dbid becomes the session's.
void EnterWorld(ServerContext& ctx, ObjectIds& ids, Session& session, const RoleRecord& role) {
  SendServerTime(ctx, session);
  // A session that enters again keeps the id it has.
  if (session.objectId == 0) session.objectId = ids.next++;
  // Set before the hooks below, which find the role through it, as RaiseToDemoLevel does.
  session.roleDbid = role.dbid;
  ServerContext::Run(ctx.beforeSelfInfo, session);
  pb::PlayerSelfInfoSync self;
  self.set_id(session.objectId);
  self.set_dbid(role.dbid);
  self.set_name(role.name);
  self.set_roletype(role.roleType);
  *self.mutable_avatarinfo() = ctx.wornAvatar ? ctx.wornAvatar(role.dbid) : EmptyAvatar();
  self.set_headimage(role.headImage);
  self.set_sceneid(role.sceneId);
  self.set_x(role.x);
  self.set_y(role.y);
  self.set_z(role.z);
  // Speed comes from the server's options, not from the role.
  self.set_speed(ctx.options.moveSpeed);
  session.Send(MSG_PLAYER_SELFINFO_SYNC, self);
  pb::PlayerBaseInfoSync base;
  base.set_level(role.level);
  base.set_exp(role.exp);
  session.Send(MSG_PLAYER_BASE_INFO_SYNC, base);
  // OnChangeName answers a refused rename with this name, so it must match the stored one from the
  // start.
  session.roleName = role.name;
  session.sceneId = role.sceneId;
  // The first hook that returns true stops the entry here, and the later ones are not asked. The
  // session is not yet InWorld then, and stays so until ctx.finishEnterWorld is called for it.
  for (const auto& hold : ctx.holdEnterWorld) {
    if (hold(session)) return;
  }
  FinishEnterWorld(ctx, session);
}

bool ValidRoleName(const std::string& name) {
  // The limit counts bytes, not letters: a Chinese character takes three bytes in UTF-8, so such a
  // name may have a third as many characters as a plain ASCII one.
  return !name.empty() && name.size() <= ePCD_MaxNameLength && Utf8::IsValid(name);
}

// Creates the account's role from the naming screen and enters the world with it. On any refusal
// the session stays as it was, so the client may send another name.
void OnSetRoleName(ServerContext& ctx, ObjectIds& ids, Session& session, const pb::MsgSetRoleNameReq& req) {
  const LocalServerOptions& options = ctx.options;
  pb::MsgSetRoleNameRes res;
  const bool validType = req.role() == pb::ePST_RoleMale || req.role() == pb::ePST_RoleFemale;
  const bool validName = ValidRoleName(req.rolename());
  const std::vector<std::uint32_t> look(req.stylishcfgid().begin(), req.stylishcfgid().end());
  // The look is checked against the body chosen, so it is skipped when the body itself is not
  // valid.
  const std::optional<std::string> badLook = validType ? CreationLookRefusal(ctx, req.role(), look) : std::nullopt;
  // Bad body, bad name and bad look share the answer -1; the log line tells the look's reason
  // apart.
  if (!validType || !validName || badLook) {
    ELOG_WARN("localserver: role naming of account {} refused: {}", session.accountId, badLook ? *badLook : "bad name or body");
    res.set_errorcode(-1);
    session.Send(MSG_PLAYER_SETROLENAME_RES, res);
    return;
  }
  RoleRecord role;
  role.accountId = session.accountId;
  role.serverId = options.serverId;
  role.name = req.rolename();
  role.roleType = req.role();
  role.stylishCfgId = look;
  role.sceneId = options.startSceneId;
  role.x = options.startX;
  role.y = options.startY;
  role.z = options.startZ;
  role.createdDay = ctx.Today();
  // The role is used with its dbid below, so CreateRole must have filled it in by the time it
  // returns Created.
  const CreateRoleResult result = ctx.roles.CreateRole(role);
  // 0 is created, 1 a name that is taken, -1 an account that has a role already.
  res.set_errorcode(result == CreateRoleResult::Created ? 0 : result == CreateRoleResult::NameTaken ? 1 : -1);
  // Goes out before EnterWorld, so the client has its verdict before the self-info arrives.
  session.Send(MSG_PLAYER_SETROLENAME_RES, res);
  if (result != CreateRoleResult::Created) {
    ELOG_INFO("localserver: role naming of account {} refused: {}", session.accountId,
              result == CreateRoleResult::NameTaken ? "name taken" : "a role exists");
    return;
  }
  ELOG_INFO("localserver: account {} created role {}", session.accountId, role.dbid);
  EnterWorld(ctx, ids, session, role);
}

// The name must read, fit and be free; the answer carries the name the role has afterwards.
void OnChangeName(ServerContext& ctx, Session& session, const pb::MsgPlayerChangeNameReq& req) {
  pb::MsgPlayerChangeNameRes res;
  if (!ValidRoleName(req.rolename())) {
    LogRefusal("rename", session.roleDbid, "bad name");
    res.set_errorcode(-1);
  } else if (!ctx.roles.Rename(session.roleDbid, req.rolename())) {
    ELOG_INFO("localserver: rename of role {} refused: name taken", session.roleDbid);
    res.set_errorcode(1);
  } else {
    // Changed after the store took the name, so a refused rename leaves the session's name alone.
    session.roleName = req.rolename();
    res.set_errorcode(0);
  }
  // Shared by the three outcomes: Anna asking for the taken name Bo gets error 1 and "Anna" back.
  res.set_rolename(session.roleName);
  session.Send(MSG_PLAYER_CHANGE_NAME_RES, res);
}

// Head pictures 1 to 16 exist; the next self-info carries the stored one.
void OnChangeHeadImage(ServerContext& ctx, Session& session, const pb::MsgPlayerChangeHeadImageReq& req) {
  constexpr std::uint32_t kHeadImages = 16;
  const std::uint32_t head = req.headimage();
  // Picture 0, which none is: the client keeps the picture it shows.
  const auto refuse = [&](const char* why) {
    LogRefusal(fmt::format("head image {}", head), session.roleDbid, why);
    pb::MsgPlayerChangeHeadImageRes none;
    none.set_headimage(0);
    session.Send(MSG_PLAYER_CHANGE_HEADIMAGE_RES, none);
  };
  // 0 and 17 are both refused, and the client hears 0 in return.
  if (head < 1 || head > kHeadImages) return refuse("no such picture");
  if (!ctx.roles.SetHeadImage(session.roleDbid, head)) return refuse("no such role");
  pb::MsgPlayerChangeHeadImageRes res;
  res.set_headimage(head);
  session.Send(MSG_PLAYER_CHANGE_HEADIMAGE_RES, res);
}

// The client checks the note too; the server keeps only readable notes that fit.
void OnChangePersonalNote(ServerContext& ctx, Session& session, const pb::MsgSettingChangePersonalNoteReq& req) {
  const std::string& note = req.personalnote();
  // The size is in bytes here too. A refused note is logged and gets no answer; an empty one
  // passes and clears the note.
  if (!Utf8::IsValid(note) || note.size() > static_cast<std::size_t>(pb::eSC_PersonalNote)) {
    LogRefusal("personal note", session.roleDbid, fmt::format("{} bytes or not UTF-8", note.size()));
    return;
  }
  // With nothing stored the client gets no confirmation either.
  if (!ctx.roles.SetPersonalNote(session.roleDbid, note)) return;
  session.Send(MSG_SETTING_CHANGE_PERSONAL_NOTE_RES, pb::MsgSettingChangePersonalNoteRes());
}

// The report screen asks 8 to 200 bytes; the server keeps any readable report that fits.
void OnReportBug(ServerContext& ctx, Session& session, const pb::MsgReportBugReq& req) {
  const std::string& text = req.reportbug();
  // The screen's lower limit is not applied, so a short or empty report is kept as well.
  if (!Utf8::IsValid(text) || text.size() > 200) {
    LogRefusal("bug report", session.roleDbid, fmt::format("{} bytes or not UTF-8", text.size()));
    return;
  }
  {
    // The block ends the statement first and the lock after it, both before the answer is sent, so
    // the database is not held during the send.
    auto lock = ctx.db.Lock();
    ServerDb::Stmt s(ctx.db, "INSERT INTO bug_reports (role, time, text) VALUES (?, ?, ?)");
    // SQLite integers are signed 64-bit, hence the casts. The text is bound as a value, so quotes
    // in it are stored as typed.
    s.Bind(1, static_cast<std::int64_t>(session.roleDbid)).Bind(2, static_cast<std::int64_t>(ctx.clock.Now())).Bind(3, text);
    s.Run();
  }
  session.Send(MSG_REPORT_BUG_RES, pb::MsgReportBugRes());
}

// A role that never changed its settings gets the client's own defaults.
pb::MsgSettingInfo DefaultSettings() {
  // The volumes and the quality lie within what OnChangeSettings accepts. The note is left out, as
  // SendSettings adds it.
  pb::MsgSettingInfo info;
  info.set_musicvolume(50);
  info.set_effectvolume(50);
  info.set_showplayercnt(10);
  info.set_graphicsquality(2);
  info.set_isnotify(true);
  info.set_isshowotherplayerpet(true);
  info.set_isplaybikesound(true);
  return info;
}

// The stored settings with the stored note, pushed on entering the world.
void SendSettings(ServerContext& ctx, Session& session) {
  pb::MsgSettingSync sync;
  pb::MsgSettingInfo& info = *sync.mutable_msgsettinginfo();
  const std::string stored = ctx.roles.Settings(session.roleDbid).value_or("");
  // Three cases lead to the defaults: nothing stored, bytes that do not decode, and a message
  // lacking a required field. The last two are logged. Assigning the whole message also clears
  // whatever a failed parse left in it.
  if (stored.empty() || !info.ParseFromString(stored) || !info.IsInitialized()) {
    if (!stored.empty()) ELOG_WARN("localserver: stored settings of role {} do not decode; defaults sent", session.roleDbid);
    info = DefaultSettings();
  }
  // Comes last, since both the parse and the defaults replace the whole message, and the stored
  // settings hold no note.
  info.set_personalnote(ctx.roles.PersonalNote(session.roleDbid).value_or(""));
  session.Send(MSG_SETTING_SYNC, sync);
}

// Settings in their ranges are kept; the note goes its own way (140003) and is not taken here.
void OnChangeSettings(ServerContext& ctx, Session& session, const pb::MsgSettingChangeReq& req) {
  pb::MsgSettingInfo info = req.msgsettinginfo();
  // One value out of range refuses the whole request: a music volume of 101 is not cut to 100, and
  // the other values are not kept either.
  if (info.musicvolume() > 100 || info.effectvolume() > 100 ||
      info.showplayercnt() > static_cast<std::uint32_t>(pb::eSC_MaxShowPlayer) || info.graphicsquality() > 3) {
    LogRefusal("settings", session.roleDbid, "a value out of range");
    return;
  }
  // Otherwise the settings would hold a second copy of the note, one that skipped the checks of
  // OnChangePersonalNote.
  info.clear_personalnote();
  // Stored as the message's own bytes, which SendSettings parses again on the next entry.
  if (!ctx.roles.SetSettings(session.roleDbid, info.SerializeAsString())) return;
  session.Send(MSG_SETTING_CHANGE_RES, pb::MsgSettingChangeRes());
}

}  // namespace

// Sets each slot to 0 by name instead of returning a bare message. EnterWorld uses it when no
// feature supplies worn fashion; a slot added to the message has to be added to this list as well.
pb::MsgPlayerAvatarInfo EmptyAvatar() {
  pb::MsgPlayerAvatarInfo avatar;
  for (auto setter : {&pb::MsgPlayerAvatarInfo::set_hair, &pb::MsgPlayerAvatarInfo::set_hat,
                      &pb::MsgPlayerAvatarInfo::set_face, &pb::MsgPlayerAvatarInfo::set_body,
                      &pb::MsgPlayerAvatarInfo::set_leg, &pb::MsgPlayerAvatarInfo::set_shoe,
                      &pb::MsgPlayerAvatarInfo::set_bag, &pb::MsgPlayerAvatarInfo::set_watch,
                      &pb::MsgPlayerAvatarInfo::set_accessory, &pb::MsgPlayerAvatarInfo::set_shorts,
                      &pb::MsgPlayerAvatarInfo::set_socks}) {
    (avatar.*setter)(0u);
  }
  return avatar;
}

// Expects the level read before the gain and the one after it. From level 4 to 5 the client gets
// the change 4 to 5, then the base info, then the hooks run; a gain within level 4 sends the base
// info alone.
void SendRoleExpResult(ServerContext& ctx, Session& session, const std::optional<RoleLevel>& before, const RoleLevel& now) {
  // Without a level from before there is nothing to compare, so it counts as no level change.
  const bool levelled = before && before->first != now.first;
  if (levelled) {
    pb::MsgPlayerChangeLvSync change;
    change.set_fromlv(before->first);
    change.set_tolv(now.first);
    // The values stay; the ceiling rises with the level and they accrue towards it from here.
    const auto [power, fatigue] = ctx.staminaOf ? ctx.staminaOf(session.roleDbid) : std::pair<std::uint32_t, std::uint32_t>{0, 0};
    change.set_frompower(power);
    change.set_topower(power);
    change.set_fromfatigue(fatigue);
    change.set_tofatigue(fatigue);
    session.Send(MSG_PLAYER_CHANGE_LV_SYNC, change);
  }
  pb::PlayerBaseInfoSync base;
  base.set_level(now.first);
  base.set_exp(now.second);
  session.Send(MSG_PLAYER_BASE_INFO_SYNC, base);
  // Runs after both pushes, so what the hooks send reaches a client that already has the new
  // level.
  if (levelled) ServerContext::Run(ctx.onLevelChange, session);
}

// The experience that lifts the role from its level to `target`, through the role's own level
// change; nothing for a role at or above it.
static void RaiseToDemoLevel(ServerContext& ctx, Session& session, std::uint32_t target) {
  const auto now = ctx.roles.Level(session.roleDbid);
  // A role that cannot be found is left alone too.
  if (!now || now->first >= target) return;
  const auto& levels = ctx.tables.Get<uint32_t, CharacterConfig>("Character");
  std::uint64_t need = 0;
  // Adds up what each level from the present one to the last below the target asks for. If level 3
  // asks 100 and level 4 asks 150, going from 3 to 5 needs 250.
  for (std::uint32_t lv = now->first; lv < target; ++lv) {
    const auto* row = levels.Find(lv);
    // Where the table ends the sum ends, so a target beyond it raises the role no further than the
    // rows allow.
    if (row == nullptr) break;
    need += (*row)->Exp;
  }
  // What the role has gathered in its level counts towards the sum: with 40 already there, 250
  // becomes 210. The comparison keeps the unsigned subtraction from wrapping round when it holds
  // more than the sum.
  need = need > now->second ? need - now->second : 0;
  if (need == 0) return;
  const auto raised = ctx.roles.AddExp(session.roleDbid, need, levels);
  if (raised) ELOG_INFO("localserver: role {} raised from level {} to {}", session.roleDbid, now->first, raised->first);
}

// Declares the table and the migrations, then hooks entry, requests and the developer command into
// the context. The lambdas hold the context by reference, so it must outlive them.
void RegisterRoleFeature(ServerContext& ctx) {
  // RaiseToDemoLevel and addexp fetch the table under this same name and type.
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  RoleStore::AddMigrations(ctx.db);
  ctx.db.AddMigration("bug_reports", 1,
                      "CREATE TABLE IF NOT EXISTS bug_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL,"
                      " time INTEGER NOT NULL, text TEXT NOT NULL);");
  // Before the self-info, so the role enters at that level and every entry push follows it.
  if (ctx.options.demoRoleLevel != 0) {
    ctx.beforeSelfInfo.push_back([&ctx](Session& session) { RaiseToDemoLevel(ctx, session, ctx.options.demoRoleLevel); });
  }
  // Kept by the context because the lambdas below refer to it after this function returns; both
  // ways into the world must draw from the one counter, or two sessions could get the same id.
  ObjectIds& ids = ctx.Keep<ObjectIds>();
  // Lets a feature that held a session in holdEnterWorld complete its entry.
  ctx.finishEnterWorld = [&ctx](Session& session) { FinishEnterWorld(ctx, session); };
  // Decides between entering and naming, by the account's role on this server. After the prompt
  // the session waits for the naming request.
  ctx.onVerified.push_back([&ctx, &ids](Session& session) {
    if (auto role = ctx.roles.FindRole(session.accountId, ctx.options.serverId)) {
      EnterWorld(ctx, ids, session, *role);
      return;
    }
    ELOG_INFO("localserver: account {} has no role yet; asking for one", session.accountId);
    session.Send(MSG_PLAYER_SETROLENAME_SYNC, pb::MsgPlayerRoleNameSync());
  });
  // Needs::Verified and not InWorld, as the account has no role to be in the world with. A second
  // naming is stopped by CreateRole, which allows an account one role here.
  ctx.handlers.Handle<pb::MsgSetRoleNameReq>(Session::Listener::Gate, MSG_PLAYER_SETROLENAME_REQ, Needs::Verified,
                                             [&ctx, &ids](Session& session, const pb::MsgSetRoleNameReq& req) {
                                               OnSetRoleName(ctx, ids, session, req);
                                             });
  ctx.handlers.Handle<pb::MsgPlayerChangeNameReq>(Session::Listener::Gate, MSG_PLAYER_CHANGE_NAME_REQ, Needs::InWorld,
                                                  [&ctx](Session& session, const pb::MsgPlayerChangeNameReq& req) {
                                                    OnChangeName(ctx, session, req);
                                                  });
  ctx.handlers.Handle<pb::MsgPlayerChangeHeadImageReq>(
      Session::Listener::Gate, MSG_PLAYER_CHANGE_HEADIMAGE_REQ, Needs::InWorld,
      [&ctx](Session& session, const pb::MsgPlayerChangeHeadImageReq& req) { OnChangeHeadImage(ctx, session, req); });
  ctx.onEnterWorld.push_back([&ctx](Session& session) { SendSettings(ctx, session); });
  ctx.handlers.Handle<pb::MsgSettingChangeReq>(Session::Listener::Gate, MSG_SETTING_CHANGE_REQ, Needs::InWorld,
                                               [&ctx](Session& session, const pb::MsgSettingChangeReq& req) {
                                                 OnChangeSettings(ctx, session, req);
                                               });
  ctx.handlers.Handle<pb::MsgSettingChangePersonalNoteReq>(
      Session::Listener::Gate, MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, Needs::InWorld,
      [&ctx](Session& session, const pb::MsgSettingChangePersonalNoteReq& req) { OnChangePersonalNote(ctx, session, req); });
  ctx.handlers.Handle<pb::MsgReportBugReq>(Session::Listener::Gate, MSG_REPORT_BUG_REQ, Needs::InWorld,
                                           [&ctx](Session& session, const pb::MsgReportBugReq& req) { OnReportBug(ctx, session, req); });
  // Experience for the role, pushed with its base info as a won battle's is.
  const std::string usage = "addexp <amount>";
  ctx.devCommands.Add("addexp", usage, Needs::InWorld, [&ctx, usage](Session& session, const DevCommands::Args& args) {
    // The first argument, read as a signed number so that a negative one can be told apart below.
    const std::int64_t amount = DevCommands::Number(args, 0, usage);
    // Must come before the cast to unsigned, which would turn -1 into 18446744073709551615.
    if (amount <= 0) throw DevCommandError(usage + ": the amount must be above 0");
    // Read before the gain, as SendRoleExpResult needs the old level to see whether it moved.
    const auto before = ctx.roles.Level(session.roleDbid);
    const auto now = ctx.roles.AddExp(session.roleDbid, static_cast<std::uint64_t>(amount),
                                      ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    if (!before || !now) return;
    SendRoleExpResult(ctx, session, before, *now);
  });
}
