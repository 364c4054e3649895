/*
 * Makes a test purchase over HTTP in two steps. FileOrder posts the order through the client's
 * enciphered backend call and turns the returned order number and pay token into a confirm body;
 * PayOrder posts that body to the server and then waits for the credit on the client's game
 * connection.
 */
#include "tools/localserver/testing/paying.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "proto/charge.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/testing/server_harness.h"

std::optional<std::string> FileOrder(ScriptClient& client, std::uint64_t account, std::uint64_t role, std::uint32_t point,
                                     std::uint32_t row) {
  // The ids travel as decimal strings. The access token comes from the client's last login and is
  // empty if there was none.
  const nlohmann::json params{{"accountId", std::to_string(account)}, {"serverId", "1"}, {"playerId", std::to_string(role)},
                              {"productType", std::to_string(point)}, {"productId", std::to_string(row)}, {"extraParams", ""},
                              {"accessToken", client.LastCredentials() ? client.LastCredentials()->accessToken : std::string()}};
  const auto envelope = client.PostBackend("/api/v1/order", params);
  if (!envelope || (*envelope)["code"] != 0) return std::nullopt;
  return ServerCharge::ConfirmBody((*envelope)["data"]["orderNo"].get<std::string>(), (*envelope)["data"]["payToken"].get<std::string>());
}

bool PayOrder(LocalServerHarness& harness, ScriptClient& client, std::uint64_t account, std::uint64_t role, std::uint32_t point,
              std::uint32_t row) {
  const auto order = FileOrder(client, account, role, point, row);
  if (!order) return false;
  httplib::Client http(LocalServerOptions::LOOPBACK, harness.Server().HttpPort());
  // Posted directly because PostBackend would encipher the body and expect an enciphered answer.
  const auto confirmed = http.Post(ServerCharge::kConfirmPath, *order, "text/plain");
  // Status 200 alone does not count as paid; the client has to be connected to receive the sync.
  return confirmed && confirmed->status == 200 && client.WaitFor<pb::MsgChargeSuccessSync>(MSG_CHARGE_SUCCESS_SYNC).has_value();
}
