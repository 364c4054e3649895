/*
 * Works out which functions are open for a role, saves the flags and pushes them to its client.
 * The saved flags are the state all of this shares: entering the world rewrites them as a whole
 * set, a level change is compared with them to find what to send, and the gate answers requests
 * from them. Flags are stored before they are sent, so a request that follows a push finds the
 * gate already agreeing with it.
 */
#include "tools/localserver/core/mainui/function_token_feature.h"

#include <algorithm>
#include <string>

#include "config/tables/achievement_config.h"
#include "engine/log/log.h"
#include "tools/localserver/core/mainui/function_gate.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"

namespace {
constexpr const char* kUnlockTable = "FunctionUnlock";

// A false change marks the flags as the whole set, a true one as only those that changed. The open
// count serves the log line alone.
void Send(Session& session, const std::map<std::uint32_t, bool>& flags, bool change) {
  pb::FunctionTokenSync sync;
  sync.set_ischange(change);
  std::size_t open = 0;
  for (const auto& [func, isOpen] : flags) {
    pb::FunctionTokenInfo& info = *sync.add_functiontokens();
    info.set_functype(func);
    info.set_isopen(isOpen ? 1u : 0u);
    open += isOpen ? 1 : 0;
  }
  session.Send(MSG_FUNCTION_TOKEN_SYNC, sync);
  ELOG_INFO("localserver: role {} function tokens: {} of {} open, change {}", session.roleDbid, open, flags.size(),
            change ? "yes" : "no");
}
}  // namespace

// The key of role and function together gives one row for each pair, which the conflict clause in
// Put relies on.
void FunctionTokenStore::AddMigrations(ServerDb& db) {
  db.AddMigration("mainui", 1,
                  "CREATE TABLE IF NOT EXISTS function_tokens ("
                  " role INTEGER NOT NULL, func INTEGER NOT NULL, open INTEGER NOT NULL,"
                  " PRIMARY KEY (role, func));");
}

// Gives an empty map for a role that was never pushed anything; LevelChanged treats a missing
// function as one the client has not been told of.
std::map<std::uint32_t, bool> FunctionTokenStore::Pushed(std::uint64_t role) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT func, open FROM function_tokens WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::map<std::uint32_t, bool> flags;
  while (s.Step()) flags[static_cast<std::uint32_t>(s.Int(0))] = s.Int(1) != 0;
  return flags;
}

bool FunctionTokenStore::IsOpen(std::uint64_t role, std::uint32_t func) {
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT open FROM function_tokens WHERE role = ? AND func = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(func));
  // A missing row reads as closed.
  return s.Step() && s.Int(0) != 0;
}

// Writes only the functions in the map and leaves the role's other rows alone, so callers may pass
// just the changes. One transaction covers them all.
void FunctionTokenStore::Put(std::uint64_t role, const std::map<std::uint32_t, bool>& flags) {
  ServerDb::Transaction tx(db);
  for (const auto& [func, open] : flags) {
    ServerDb::Stmt s(db,
                     "INSERT INTO function_tokens (role, func, open) VALUES (?, ?, ?)"
                     " ON CONFLICT(role, func) DO UPDATE SET open = excluded.open");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(func)).Bind(3, std::int64_t{open ? 1 : 0});
    s.Run();
  }
  tx.Commit();
}

// Computes the flags from the unlock table without reading or writing the saved ones. With the
// default role of 0 the quest and NPC conditions count as unmet, so only level rows and the option
// list can open a function.
std::map<std::uint32_t, bool> ServerFunctionTokens::Derive(std::uint32_t level, std::uint64_t role) {
  std::map<std::uint32_t, bool> flags;
  for (const auto& [func, row] : ctx.tables.Get<std::uint32_t, FunctionUnlockConfig>(kUnlockTable)) {
    switch (static_cast<eFunctionUnlockType>(row->UnlockCondition)) {
      case eFunctionUnlockType::eFUT_Level:
        // A row that asks for level 7 is closed at level 6 and open from level 7 on.
        flags[func] = level >= row->ConditionNum;
        break;
      case eFunctionUnlockType::eFUT_FinishQuest:
        // The quests and facts pointers start as null and may be set later; until then their
        // conditions read as closed.
        flags[func] = quests != nullptr && role != 0 && quests->IsQuestOver(role, row->ConditionNum);
        break;
      case eFunctionUnlockType::eFUT_TalkWithNpc:
        flags[func] = facts != nullptr && role != 0 && facts->HasTalkedWithNpc(role, row->ConditionNum);
        break;
      case eFunctionUnlockType::eFUT_ForceTalk:
        flags[func] = facts != nullptr && role != 0 && facts->HasForceTalked(role, row->ConditionNum);
        break;
      default:
        // The function still gets an entry, so the client is told of it as closed.
        flags[func] = false;
    }
    // Checked inside the row loop, so the option overrides a row's condition but cannot add an id
    // that has no row.
    if (std::find(ctx.options.openFunctions.begin(), ctx.options.openFunctions.end(), func) != ctx.options.openFunctions.end()) {
      flags[func] = true;
    }
  }
  return flags;
}

void ServerFunctionTokens::EnterWorld(Session& session) {
  const auto level = ctx.roles.Level(session.roleDbid);
  if (!level) return;
  std::map<std::uint32_t, bool> flags = Derive(level->first, session.roleDbid);
  // An open function stays open (levels and quests only grow; a developer's openfunc lasts too).
  for (const auto& [func, open] : store.Pushed(session.roleDbid)) {
    // Only open flags are carried over; for a stored closed one the newly derived value wins.
    // Function 20, opened by command at level 1, is derived closed here and set open again.
    if (open) flags[func] = true;
  }
  store.Put(session.roleDbid, flags);
  Send(session, flags, false);
}

// Sends only what differs from the saved flags. When level 2 opens function 7, saved as closed,
// the push holds {7: true} and nothing else.
void ServerFunctionTokens::LevelChanged(Session& session) {
  const auto level = ctx.roles.Level(session.roleDbid);
  if (!level) return;
  const std::map<std::uint32_t, bool> pushed = store.Pushed(session.roleDbid);
  std::map<std::uint32_t, bool> changed;
  for (const auto& [func, open] : Derive(level->first, session.roleDbid)) {
    const auto it = pushed.find(func);
    // A function without a saved flag is sent even when closed. One saved open but derived closed
    // is skipped, so a level change does not undo openfunc.
    if (it == pushed.end() || (open && !it->second)) changed[func] = open;
  }
  if (changed.empty()) return;
  store.Put(session.roleDbid, changed);
  Send(session, changed, true);
}

// Does not look at the saved flag, so opening an open function pushes it again. The opening lasts
// because EnterWorld keeps saved open flags and LevelChanged closes none.
bool ServerFunctionTokens::Open(Session& session, std::uint32_t func) {
  if (ctx.tables.Get<std::uint32_t, FunctionUnlockConfig>(kUnlockTable).Find(func) == nullptr) return false;
  const std::map<std::uint32_t, bool> changed{{func, true}};
  store.Put(session.roleDbid, changed);
  Send(session, changed, true);
  return true;
}

ServerFunctionTokens& RegisterFunctionTokenFeature(ServerContext& ctx) {
  ctx.tables.Declare<uint32_t, FunctionUnlockConfig>(kUnlockTable);
  FunctionTokenStore::AddMigrations(ctx.db);
  // The gate, the hooks and the command below all hold references to these two objects, so the
  // context has to keep them.
  auto& store = ctx.Keep<FunctionTokenStore>(ctx.db);
  auto& tokens = ctx.Keep<ServerFunctionTokens>(ctx, store);
  ctx.handlers.SetGate(MakeFunctionGate(store));
  // First of the entry hooks: the tokens follow the base info.
  ctx.onEnterWorld.insert(ctx.onEnterWorld.begin(), [&tokens](Session& session) { tokens.EnterWorld(session); });
  ctx.onLevelChange.push_back([&tokens](Session& session) { tokens.LevelChanged(session); });
  // Static because the command's lambda uses it without a capture after this function has
  // returned.
  static const std::string usage = "openfunc <function>";
  ctx.devCommands.Add("openfunc", usage, Needs::InWorld, [&tokens](Session& session, const DevCommands::Args& args) {
    if (args.size() != 1) throw DevCommandError("usage: " + usage);
    const auto func = static_cast<std::uint32_t>(DevCommands::Number(args, 0, usage));
    if (!tokens.Open(session, func)) throw DevCommandError("function " + std::to_string(func) + " has no unlock row");
  });
  return tokens;
}
