#pragma once
// The forest tower on the game server. Per role it keeps the layer being climbed, the highest
// layer passed and the day's resets (counted again from the server clock's day change), pushed on
// world entry and after every change (216000). The content ships no layer rows: a layer's guards
// are answered as none, and a battle, a sweep or a reward box is refused with a log line and no
// answer. The ranking lists the server's roles by the highest layer passed. The developer command
// "forest layer <current> <highest>" sets the climb. I/O thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

class ServerForest {
 public:
  static constexpr std::uint32_t kRankRows = 50;

  struct Climb {
    std::uint32_t layer = 0;
    std::uint32_t highest = 0;
    std::uint32_t resets = 0;
  };

  static void AddMigrations(ServerDb& db);
  explicit ServerForest(ServerContext& ctx_) : ctx(ctx_) {}

  Climb Load(std::uint64_t role);
  void Set(std::uint64_t role, std::uint32_t layer, std::uint32_t highest);
  // Run after Set with the highest layer passed.
  std::vector<std::function<void(std::uint64_t role, std::uint32_t highest)>> onHighest;
  void Push(Session& session);
  // Each the refusal, or none when the reply went out.
  std::optional<std::string> Reset(Session& session);
  void Rank(Session& session);

 private:
  ServerContext& ctx;
};

ServerForest& RegisterForestFeature(ServerContext& ctx);
