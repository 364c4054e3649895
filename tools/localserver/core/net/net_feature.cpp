#include "tools/localserver/core/net/net_feature.h"

#include "proto/server_time.pb.h"

void SendServerTime(ServerContext& ctx, Session& session) {
  pb::MsgServerTimeStampSync sync;
  sync.set_servertimesync(ctx.clock.Now());
  session.Send(MSG_SERVER_TIME_STAMP_SYNC, sync);
}

void RegisterNetFeature(ServerContext& ctx) {
  // The login server takes the heartbeat without an answer; the gateway tells the time.
  ctx.handlers.On(Session::Listener::Login, MSG_HEARTBEAT, Needs::Nothing, [](Session&, HandlerRegistry::Frame) {});
  ctx.handlers.On(Session::Listener::Gate, MSG_HEARTBEAT, Needs::Nothing,
                  [&ctx](Session& session, HandlerRegistry::Frame) { SendServerTime(ctx, session); });
}
