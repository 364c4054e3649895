/*
 * Answers the login messages on the login listener and turns a connection on the gateway listener
 * into a verified session. A platform token or a name and password leads to an account id, for
 * which SendLoginSuccess issues an access token. The client presents that token at the gateway,
 * where Verify checks it, sets the session's account and state and ends the account's other
 * sessions; the onVerified hooks run after the answer. The login handlers leave the session's own
 * account and state untouched, so the two listeners are linked only by the token in the account
 * store.
 */
#include "tools/localserver/core/login/login_feature.h"

#include "core/util/utf8.h"
#include "login/vorla/vorla_input_rule.h"
#include "proto/login.pb.h"

namespace {

constexpr auto LOGIN = Session::Listener::Login;
constexpr auto GATE = Session::Listener::Gate;

// Channel account names and passwords no longer than the client's forms allow.
bool WithinForm(const std::string& text, std::size_t maxUnits) {
  // The length is counted only for text that passed the validity check, and in UTF-16 units: a
  // character outside the basic plane uses up 2 of maxUnits. Empty text is refused too.
  return !text.empty() && Utf8::IsValid(text) && Utf8::Utf16Length(text) <= maxUnits;
}
bool AllowedVorlaName(const std::string& name) { return WithinForm(name, VorlaInputRule::kAccountMax); }
bool AllowedVorlaPassword(const std::string& password) { return WithinForm(password, VorlaInputRule::kPasswordMax); }

// Shared last step of the platform and the password login. The account is looked up before the
// token is issued, so a missing account throws without a token being made. Issuing replaces the
// account's previous access token, so a client that still holds the older one is refused from here
// on.
void SendLoginSuccess(ServerContext& ctx, Session& session, std::uint64_t accountId) {
  const auto account = ctx.accounts.FindAccount(accountId);
  if (!account) throw AccountStoreError("account " + std::to_string(accountId) + " vanished");
  const AccessGrant grant = ctx.accounts.IssueAccessToken(accountId, ctx.clock.Now());
  pb::MsgClientLoginSuccessSync sync;
  sync.set_expiredtimestamp(grant.expiredTimestamp);
  sync.set_accesstoken(grant.accessToken);
  sync.set_accountid(accountId);
  sync.set_createtimestamp(account->createTimestamp);
  sync.set_webaccountid(account->WebAccountId());
  ELOG_INFO("localserver: account {} logged in", accountId);
  session.Send(MSG_CLIENT_LOGIN_SUCCESS_SYNC, sync);
}

// One account is in the game on one connection: a session verified before this one is told that
// the account logged in elsewhere and ends before this one goes on (a reconnection replaces the
// session of its lost link the same way).
void EndEarlierSessions(ServerContext& ctx, Session& session) {
  for (Session* earlier : ctx.sessions.OfAccount(session.accountId)) {
    // Verify has already set this session's account, so the list can contain the session itself,
    // which must not be ended.
    if (earlier == &session) continue;
    ELOG_INFO("localserver: account {} verified on connection {}; its connection {} is told and ended", session.accountId,
              session.Id(), earlier->Id());
    // The notice has to be sent before EndNow, while the connection can still carry it.
    earlier->Send(MSG_ACCOUNT_OTHERPLACE_LOGIN, pb::MsgAccountOtherPlaceLogin());
    earlier->EndNow();
  }
}

// Verification and reconnection carry the same three fields.
template <class Req>
bool Verify(ServerContext& ctx, Session& session, const Req& req) {
  // The server id is compared first, so a request meant for another server is refused without a
  // token lookup.
  const bool ok = req.serverid() == ctx.options.serverId &&
                  ctx.accounts.CheckAccessToken(req.accountid(), req.accesstoken(), ctx.clock.Now());
  // A failed attempt also resets the session: one that was Verified and then sends a bad token
  // falls back to account 0 and Connected. Both fields are set before EndEarlierSessions, which
  // reads the account from the session.
  session.accountId = ok ? req.accountid() : 0;
  session.state = ok ? Session::State::Verified : Session::State::Connected;
  if (ok) EndEarlierSessions(ctx, session);
  return ok;
}

}  // namespace

void GreetLogin(Session& session) { session.Send(MSG_LOGINSERVER_INFO_SYNC, pb::MsgLoginServerInfoSync()); }

void RegisterLoginFeature(ServerContext& ctx) {
  AccountStore::AddMigrations(ctx.db);
  HandlerRegistry& h = ctx.handlers;

  h.Handle<pb::MsgClientLoginCheckAccessTokenReq>(
      LOGIN, MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, Needs::Nothing,
      [&ctx](Session& session, const pb::MsgClientLoginCheckAccessTokenReq& req) {
        pb::MsgClientLoginCheckAccessTokenRes res;
        // This only reports whether the token still holds (0) or not (1). It issues no new token,
        // so after an accepted check the client goes on with the one it has.
        const bool ok = ctx.accounts.CheckAccessToken(req.accountid(), req.accesstoken(), ctx.clock.Now());
        res.set_errorcode(ok ? 0u : 1u);
        ELOG_INFO("localserver: token check of account {}: {}", req.accountid(), ok ? "accepted" : "refused");
        session.Send(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, res);
      });

  h.Handle<pb::MsgSdkPHPLoginReq>(LOGIN, MSG_SDK_PHP_LOGIN_REQ, Needs::Nothing,
                                  [&ctx](Session& session, const pb::MsgSdkPHPLoginReq& req) {
                                    const auto accountId = ctx.accounts.TakePhpToken(req.phptoken(), ctx.clock.Now());
                                    // Taking a token uses it up, so a repeat of a request that
                                    // succeeded ends here as well. The refusal is only logged; the
                                    // client is sent no answer.
                                    if (!accountId) {
                                      ELOG_WARN("localserver: platform login refused: unknown or expired token");
                                      return;
                                    }
                                    pb::MsgSdkPHPLoginRes res;
                                    res.set_accountid(*accountId);
                                    session.Send(MSG_SDK_PHP_LOGIN_RES, res);
                                    SendLoginSuccess(ctx, session, *accountId);
                                  });

  h.Handle<pb::MsgClientVorlaLoginReq>(
      LOGIN, MSG_CLIENT_VORLA_LOGIN_REQ, Needs::Nothing, [&ctx](Session& session, const pb::MsgClientVorlaLoginReq& req) {
        AccountRecord account;
        // Stays NoAccount when the name or password breaks the form's limits, so such a request is
        // answered with code 3 without asking the store.
        PasswordCheck check = PasswordCheck::NoAccount;
        if (AllowedVorlaName(req.username()) && AllowedVorlaPassword(req.userpwd())) {
          // The prefix keeps these names apart from platform accounts, which share the same name
          // space: user "anna" is stored as "vorla:anna". The limit was checked on the bare name,
          // so the prefix does not count towards it. Registration below must use the same prefix.
          check = ctx.accounts.CheckPassword("vorla:" + req.username(), req.userpwd(), &account);
        }
        pb::MsgClientVorlaErrorRes res;
        res.set_errorcode(check == PasswordCheck::Accepted ? 0u : check == PasswordCheck::WrongPassword ? 1u : 3u);
        // Despite its name this message also reports success, with code 0, and goes out before the
        // login success message.
        session.Send(MSG_CLIENT_VORLA_LOGIN_ERROR_RES, res);
        if (check == PasswordCheck::Accepted) SendLoginSuccess(ctx, session, account.accountId);
      });

  h.Handle<pb::MsgClientVorlaRegisterReq>(
      LOGIN, MSG_CLIENT_VORLA_REGISTER_REQ, Needs::Nothing,
      [&ctx](Session& session, const pb::MsgClientVorlaRegisterReq& req) {
        // The checks stop at the first failure, so nothing is stored for a name or password
        // outside the limits. Code 1 covers that case and a taken name alike. Registering does not
        // log the client in; it has to send a login request afterwards.
        const bool ok = AllowedVorlaName(req.account()) && AllowedVorlaPassword(req.password()) &&
                        ctx.accounts.RegisterPasswordAccount("vorla:" + req.account(), req.password(), ctx.clock.Now());
        pb::MsgClientVorlaRegisterRes res;
        res.set_code(ok ? 0u : 1u);
        session.Send(MSG_CLIENT_VORLA_REGISTER_RES, res);
      });

  h.Handle<pb::ClientToLoginServerCheckVersionReq>(LOGIN, MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_REQ, Needs::Nothing,
                                                   [](Session& session, const pb::ClientToLoginServerCheckVersionReq&) {
                                                     pb::ClientToLoginServerCheckVersionRes res;
                                                     // The request is not read: every client version gets
                                                     // the same answer.
                                                     res.set_errorcode(pb::LoginVersionError_None);
                                                     session.Send(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, res);
                                                   });

  h.Handle<pb::ClienttoGateServerVerifyReq>(
      GATE, MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, Needs::Nothing,
      [&ctx](Session& session, const pb::ClienttoGateServerVerifyReq& req) {
        pb::ClienttoGateServerVerifyRes res;
        // Verify runs before the answer is sent, so once the client hears 0 the account's earlier
        // sessions have been told and ended.
        const bool ok = Verify(ctx, session, req);
        res.set_errorcode(ok ? 0 : 1);
        ELOG_INFO("localserver: gateway verification of account {}: {}", req.accountid(), ok ? "accepted" : "refused");
        session.Send(MSG_CLIENT_TO_GATESERVER_VERIFY_RES, res);
        // The hooks come after the answer, so whatever they send to this session follows the
        // verification result.
        if (ok) ServerContext::Run(ctx.onVerified, session);
      });

  h.Handle<pb::MsgClientToGateServerReconnectReq>(
      GATE, MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, Needs::Nothing,
      [&ctx](Session& session, const pb::MsgClientToGateServerReconnectReq& req) {
        pb::MsgClientToGateServerReconnectRes res;
        const bool ok = Verify(ctx, session, req);
        res.set_errorcode(ok ? 0 : 1);
        ELOG_INFO("localserver: reconnection of account {}: {}", req.accountid(), ok ? "accepted" : "refused");
        session.Send(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES, res);
        // A reconnection is treated as a full verification: the same hooks run again for the new
        // session.
        if (ok) ServerContext::Run(ctx.onVerified, session);
      });
}
