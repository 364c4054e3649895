/*
 * Takes redeem requests from two sides, the game connection and the backend's web form, and passes
 * both to one RedeemCodes store, so a use counted on one side counts on the other. Registration
 * builds the store and hooks both sides in. The web side first checks the form against the stored
 * role, then carries the work over to the sessions' thread and waits for it.
 */
#include "tools/localserver/core/redeem/redeem_feature.h"

#include <charconv>
#include <future>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/server/web_routes.h"

namespace {

// A missing parameter and one that is not a JSON string both read as empty, which RedeemWebNumber
// then refuses.
std::string RedeemWebParam(const nlohmann::json& params, const char* name) {
  const auto it = params.find(name);
  return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <class N>
bool RedeemWebNumber(const std::string& text, N& out) {
  // The whole text must be the number: "12x" stops short of the end, and 4294967296 does not fit a
  // 32-bit serverId.
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return err == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The backend's gift-code form: the verdict goes to the role's game session as 142001, so only a
// role of the account that is in the world may redeem; nothing is granted for anyone else.
nlohmann::json RedeemOverWeb(ServerContext& ctx, RedeemCodes& codes, const nlohmann::json& params) {
  std::uint64_t accountId = 0;
  std::uint64_t playerId = 0;
  std::uint32_t serverId = 0;
  if (!RedeemWebNumber(RedeemWebParam(params, "accountId"), accountId) ||
      !RedeemWebNumber(RedeemWebParam(params, "playerId"), playerId) ||
      !RedeemWebNumber(RedeemWebParam(params, "serverId"), serverId)) {
    throw WebRefusal("The code was turned down: it names no role.");
  }
  const std::optional<RoleRecord> role = serverId == ctx.options.serverId ? ctx.roles.FindRole(accountId, serverId) : std::nullopt;
  if (!role || role->dbid != playerId) {
    ELOG_WARN("localserver: gift code refused: role {} is not account {}'s on server {}", playerId, accountId, serverId);
    throw WebRefusal("The code was turned down: no such role.");
  }
  const std::string code = RedeemWebParam(params, "presentCode");
  // Looks the session up when it runs, not before, as the role may have left the world since the
  // form was checked.
  auto redeem = [&ctx, &codes, playerId, &code]() -> bool {
    Session* session = ctx.sessions.FindByRole(playerId);
    if (session == nullptr || session->state != Session::State::InWorld) return false;
    const auto res = codes.Redeem(playerId, code, session);
    if (!res) return false;
    session->Send(MSG_REDEEMCODE_RES, *res);
    return true;
  };
  bool answered = false;
  if (ctx.postToIo) {
    // The sessions live on the game server's thread.
    std::promise<void> done;
    auto future = done.get_future();
    ctx.postToIo([&] {
      try {
        answered = redeem();
      } catch (const std::exception& e) {
        // Caught here so that set_value below still runs; otherwise the waiting web thread would
        // stay in get().
        ELOG_ERROR("localserver: gift code of role {} failed: {}", playerId, e.what());
      }
      done.set_value();
    });
    // The task works on this function's locals by reference, so they must outlive it; `answered`
    // may be read once this returns.
    future.get();
  } else {
    answered = redeem();
  }
  // A used or unknown code still counts as answered, its verdict being on the game connection.
  if (!answered) throw WebRefusal("The code could not be redeemed now.");
  return nlohmann::json::object();
}

}  // namespace

RedeemCodes& RegisterRedeemFeature(ServerContext& ctx, RewardGrants& grants) {
  using L = Session::Listener;
  RedeemCodes::AddMigrations(ctx.db);
  RedeemCodes& codes = ctx.Keep<RedeemCodes>(ctx, grants, RedeemCodes::Load(ctx.options.serverDataFolder / "redeem.json"));
  ctx.handlers.Handle<pb::MsgRedeemCodeReq>(L::Gate, MSG_REDEEMCODE_REQ, Needs::InWorld,
                                            [&codes](Session& s, const pb::MsgRedeemCodeReq& r) {
                                              // The answer goes out after the gifts' pushes.
                                              if (auto res = codes.Redeem(s.roleDbid, r.redeemcode(), &s)) s.Send(MSG_REDEEMCODE_RES, *res);
                                            });
  ctx.web.enveloped.emplace_back("/api/v1/present-code",
                                 [&ctx, &codes](const nlohmann::json& p) { return RedeemOverWeb(ctx, codes, p); });
  return codes;
}
