#pragma once
// Chat on the game server. The server owns every line: on a send it gives the line its id, its
// time and its sender (the session's role) and, for a whisper, the addressee's record; nothing the
// client put in those fields survives. A line is published only when it passes, in order: a known
// channel (own server, world, guild, whisper), a known kind, for text valid UTF-8 of at most 509
// bytes without a forbidden fragment, no talking ban, 2 seconds since the role's last line, and
// the channel's own rules (levels, the world channel's wait and its day's free lines, past them
// diamonds taken in the same transaction as the count; a whisper only to an existing friend; a
// guild line only in a guild). Each refusal is logged once, reaches nobody and is told to the
// sender as a chat error (115009) whose code keys its hint "ChatUI_Error{code}". Shares skip the
// text rules: a pet share publishes the server's own record of a held pet, an item share an item of
// the table the sender holds. The last 50 lines per public channel (per guild for the guild channel) and
// per whisper pair stay in the database; a role entering the world gets them with its own
// conversations, its world count and its ban. I/O thread only.
#include <cstdint>
#include <vector>

#include "tools/localserver/core/server/server_context.h"

// The chat error codes past the record's own three (1 offline or unknown, 2 no team, 3 no guild).
inline constexpr std::uint32_t kChatTooFast = 4;
inline constexpr std::uint32_t kChatBanned = 5;
inline constexpr std::uint32_t kChatForbidden = 6;
inline constexpr std::uint32_t kChatLevelTooLow = 7;
inline constexpr std::uint32_t kChatNoDiamond = 8;
inline constexpr std::uint32_t kChatNotFriend = 9;
inline constexpr std::uint32_t kChatBadLine = 10;

class ServerCurrency;
class ServerFriends;
class ServerItems;
class ServerPets;

// Who hears a guild line: a role's guild and its members.
class GuildChatMembers {
 public:
  virtual ~GuildChatMembers() = default;
  // The role's guild; 0 when it is in none.
  virtual std::uint64_t GuildOf(std::uint64_t role) = 0;
  virtual std::vector<std::uint64_t> Members(std::uint64_t guild) = 0;
};

class ServerChat {
 public:
  virtual ~ServerChat() = default;
  // The guild membership guild lines follow; not owned.
  virtual void SetGuildMembers(GuildChatMembers& members) = 0;
};

ServerChat& RegisterChatFeature(ServerContext& ctx, ServerFriends& friends, ServerPets& pets, ServerItems& items, ServerCurrency& currency);
