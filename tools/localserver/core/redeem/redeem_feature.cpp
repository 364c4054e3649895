#include "tools/localserver/core/redeem/redeem_feature.h"

#include "engine/log/log.h"
#include "proto/msg_types.h"

RedeemCodes& RegisterRedeemFeature(ServerContext& ctx, RewardGrants& grants) {
  using L = Session::Listener;
  RedeemCodes::AddMigrations(ctx.db);
  RedeemCodes& codes = ctx.Keep<RedeemCodes>(ctx, grants, RedeemCodes::Load(ctx.options.serverDataFolder / "redeem.json"));
  ctx.handlers.Handle<pb::MsgRedeemCodeReq>(L::Gate, MSG_REDEEMCODE_REQ, Needs::InWorld,
                                            [&codes](Session& s, const pb::MsgRedeemCodeReq& r) {
                                              // The answer goes out after the gifts' pushes.
                                              if (auto res = codes.Redeem(s.roleDbid, r.redeemcode(), &s)) s.Send(MSG_REDEEMCODE_RES, *res);
                                            });
  return codes;
}
