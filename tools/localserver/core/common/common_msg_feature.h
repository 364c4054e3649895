#pragma once
// The common message channel: every request (186001) is answered with the same kind (186002),
// its first value the number of requests of that kind the role has sent, counted in the server's
// database; the other three values come back as sent. The developer command "commonmsg <kind>
// <value>" pushes a message of that kind (186000). Any thread.
#include <cstdint>

#include "tools/localserver/core/server/server_context.h"

class ServerCommonMsg {
 public:
  explicit ServerCommonMsg(ServerContext& ctx_) : ctx(ctx_) {}

  // Counts one more request of the kind and answers the new count.
  std::uint32_t Count(std::uint64_t role, std::uint32_t kind);

 private:
  ServerContext& ctx;
};

ServerCommonMsg& RegisterCommonMsgFeature(ServerContext& ctx);
