#pragma once
// Daily tasks: each role's progress and taken flag per task row of the daily table, today's and the
// week's activeness and the activeness boxes opened, in SQLite. Progress comes only from the server's
// own events through Report (egg draws, power spent and bought, gold bought, won wild and NPC
// battles, catches, league and cross-league fights); a
// client never names a number. Everything of a day resets when the server's day turns, the week's
// activeness and weekly boxes on the week's first day (Monday). A claim grants the row's rewards
// through the shared reward grant and adds its activeness in one transaction; a refusal changes
// nothing, is logged and answered by the state it leaves pushed. Runs on the game server's I/O thread.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class RewardGrants;

class ServerDaily {
 public:
  ServerDaily(ServerContext& ctx_, RewardGrants& grants_) : ctx(ctx_), grants(grants_) {}

  // Counts amount towards every task of the kind (a DailyTaskType number), up to its target; the
  // role's session, when in the world, gets the changed tasks once committed.
  void Report(std::uint64_t role, std::uint32_t kind, std::uint32_t amount);

  void PushTasks(Session& session, const std::vector<std::uint32_t>& ids);
  void PushAllTasks(Session& session);
  void PushActiveness(Session& session);

  // Forgets the role's tasks, activeness and boxes (the developer command "daily reset").
  void Forget(std::uint64_t role);

  void ClaimTask(Session& session, std::uint32_t cfgId);
  void OpenBox(Session& session, std::uint32_t cfgId);

  struct Task {
    std::uint32_t progress = 0;
    bool taken = false;
    std::uint32_t takenTime = 0;
  };
  struct Activeness {
    std::uint32_t today = 0;
    std::uint32_t week = 0;
    std::vector<std::uint32_t> dayBoxes;
    std::vector<std::uint32_t> weekBoxes;
  };
  // Today's state (what an earlier day left reads as nothing).
  Task LoadTask(std::uint64_t role, std::uint32_t id);
  Activeness LoadActiveness(std::uint64_t role);

  // The server day and its week (weeks start on Monday).
  std::int64_t Day() const { return ctx.Today(); }
  std::int64_t Week() const { return (ctx.Today() + 3) / 7; }

 private:
  void SaveTask(std::uint64_t role, std::uint32_t id, const Task& task);
  // Log a refused claim and push the state it leaves (124000 and 124004, or 124004 alone).
  void RefuseTask(Session& session, std::uint32_t cfgId, const std::string& why);
  void RefuseBox(Session& session, const std::string& why);
  void AddActiveness(std::uint64_t role, std::uint32_t n);

  ServerContext& ctx;
  RewardGrants& grants;
};

// Registers the tables ("daily"), ctx.reportDaily, the world-entry pushes (124000, 124004), the
// claims (124001, 124005), the day change's pushes and the developer command "daily reset".
ServerDaily& RegisterDailyFeature(ServerContext& ctx, RewardGrants& grants);
