#pragma once
// The tutorial's completion, kept per role by the server: on entering the world the role hears
// every guide type the guide table uses, each marked complete (1) or not (2); the client reports
// a type complete when its guide starts and hears the whole list again once a new type is kept.
// Only a type of the table is taken, once; the client's number is only looked up.
#include <cstdint>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class ServerGuides {
 public:
  static void AddMigrations(ServerDb& db);
  explicit ServerGuides(ServerContext& ctx_) : ctx(ctx_) {}

  void EnterWorld(Session& session);
  void Finish(Session& session, std::uint32_t guideType);
  // The completion list of every table type (message 121000).
  void SendSync(Session& session);
  // The role's complete types, in the order they were reported.
  std::vector<std::uint32_t> Completed(std::uint64_t role);
  // The guide types of the table, in the order they first appear.
  std::vector<std::uint32_t> TableTypes();

 private:
  ServerContext& ctx;
};

ServerGuides& RegisterGuideFeature(ServerContext& ctx);
