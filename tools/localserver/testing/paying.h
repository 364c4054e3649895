#pragma once
// Purchases the way a player makes them: an order filed through the backend for the role, then
// the payment platform's notification of it, as the server's payment tests make them.
#include <cstdint>
#include <optional>
#include <string>

class LocalServerHarness;
class ScriptClient;

// The platform's confirm of the filed order (its number and pay token), or none when the backend
// turned the order down.
std::optional<std::string> FileOrder(ScriptClient& client, std::uint64_t account, std::uint64_t role, std::uint32_t point,
                                     std::uint32_t row);
// Files the order and confirms it; true once the client was told of the credit.
bool PayOrder(LocalServerHarness& harness, ScriptClient& client, std::uint64_t account, std::uint64_t role, std::uint32_t point,
              std::uint32_t row);
