/*
 * Answers guild membership questions by querying the guild store on each call, so nothing is
 * cached here and a change of membership shows at the next call.
 */
#pragma once
// Guild lines follow the guild store's membership.
#include <cstdint>
#include <vector>

#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/social/chat_feature.h"

class GuildStoreChatMembers final : public GuildChatMembers {
 public:
  explicit GuildStoreChatMembers(ServerGuilds& guilds_) : guilds(guilds_) {}
  std::uint64_t GuildOf(std::uint64_t role) override {
    const auto member = guilds.Store().Member(role);
    // Zero stands for a role that has no member row.
    return member ? member->guild : 0;
  }
  std::vector<std::uint64_t> Members(std::uint64_t guild) override {
    std::vector<std::uint64_t> ids;
    for (const GuildMemberRow& row : guilds.Store().Members(guild)) ids.push_back(row.role);
    return ids;
  }

 private:
  ServerGuilds& guilds;
};
