#pragma once
// The black-list move's answer (114011) has no code of its own: its style names the list the
// player left (eFT_Friend or eFT_BlackList), and a refused move carries eFT_Cnt plus its
// eFriendError code instead, so the client removes nothing and can say why. Shared by the
// client and the local server.
#include <cstdint>
#include <optional>

#include "proto/friend.pb.h"

inline constexpr std::uint32_t FriendDeleteRefusalStyle(pb::eFriendError code) {
  return static_cast<std::uint32_t>(pb::eFT_Cnt) + static_cast<std::uint32_t>(code);
}

// The refusal's code of an answer's style; none when the style names a list.
inline std::optional<std::uint32_t> FriendDeleteRefusalCode(std::uint32_t style) {
  if (style < static_cast<std::uint32_t>(pb::eFT_Cnt)) return std::nullopt;
  return style - static_cast<std::uint32_t>(pb::eFT_Cnt);
}
