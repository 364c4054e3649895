#pragma once
// Where a table text stops being read: the table cutter ends a table at the first line whose
// cells do not match the header's, silently, so a row cut short or damaged drops the rest of the
// table. Readers that must not run on such a table (the local server) ask here first.
#include <cstdint>
#include <optional>
#include <string_view>

// The number of that line (counted from 1), or none when the text reads to its end.
std::optional<uint32_t> FindCutTableRow(std::string_view configContent, int32_t fieldLine);
