#pragma once
// The timed player statuses, shared by the skill table's status column and the server's expiry
// notice. Any number the server sends is passed on, listed or not.
#include <cstdint>

enum class eStatusType : std::uint32_t {
  eST_None = 0,
  eST_Repel = 1,
  eST_Character = 10,
  eST_Shiny = 11,
  eST_Individual = 12,
};
