#pragma once
// Function tokens: each role's open functions, derived from its level and the function-unlock
// table (condition 1, "level at least"; condition 2, "quest over", from the quest engine;
// conditions 3, "talked with the NPC", and 7, "held the NPC's forced talk", from the NPC records;
// the other conditions stay closed until the features
// that decide them exist). The last set pushed to a role is kept in the database; entering the world
// pushes the whole set (122000, isChange false) and a level change pushes only the functions
// that changed (isChange true). The developer command "openfunc <function>" opens one function
// until the next entry into the world or level change (a quest-conditioned one, for a play file).
#include <cstdint>
#include <map>

#include "tools/localserver/core/server/server_context.h"

class FunctionTokenStore {
 public:
  // The table of pushed flags (feature "mainui").
  static void AddMigrations(ServerDb& db);
  explicit FunctionTokenStore(ServerDb& db_) : db(db_) {}

  // The flags last pushed to the role, by function id.
  std::map<std::uint32_t, bool> Pushed(std::uint64_t role);
  // Whether the flag last pushed to the role opens the function; false before any push of it.
  bool IsOpen(std::uint64_t role, std::uint32_t func);
  void Put(std::uint64_t role, const std::map<std::uint32_t, bool>& flags);

 private:
  ServerDb& db;
};

// What other features record that the unlock conditions read; ConditionNum is the NPC's table id.
class IFunctionTokenFacts {
 public:
  virtual ~IFunctionTokenFacts() = default;
  virtual bool HasTalkedWithNpc(std::uint64_t role, std::uint32_t npcCfgId) = 0;
  virtual bool HasForceTalked(std::uint64_t role, std::uint32_t npcCfgId) = 0;
};

// Whether a quest is over for the role, as the quest engine decides (condition 2).
class IFunctionTokenQuests {
 public:
  virtual ~IFunctionTokenQuests() = default;
  virtual bool IsQuestOver(std::uint64_t role, std::uint32_t questId) = 0;
};

class ServerFunctionTokens {
 public:
  ServerFunctionTokens(ServerContext& ctx_, FunctionTokenStore& store_) : ctx(ctx_), store(store_) {}

  // The flag of every function of the unlock table at that level (and for the role's records,
  // when facts are given).
  std::map<std::uint32_t, bool> Derive(std::uint32_t level, std::uint64_t role = 0);
  void EnterWorld(Session& session);
  void LevelChanged(Session& session);
  // A recorded fact changed: pushes the functions that changed with it.
  void FactsChanged(Session& session) { LevelChanged(session); }
  IFunctionTokenFacts* facts = nullptr;
  IFunctionTokenQuests* quests = nullptr;
  // Opens the function for the session's role now (a change push); false for a function the
  // unlock table does not list.
  bool Open(Session& session, std::uint32_t func);

 private:
  ServerContext& ctx;
  FunctionTokenStore& store;
};

ServerFunctionTokens& RegisterFunctionTokenFeature(ServerContext& ctx);
