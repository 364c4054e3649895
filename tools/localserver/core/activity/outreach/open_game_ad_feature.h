#pragma once
// The opening advertisement pages on the server: read once at start from open_game_ad.json in the
// server's data folder and pushed (207000) to every role entering the world, in file order. The
// client keeps the pages whose function the role has open. No state is stored. I/O thread only.
#include <filesystem>
#include <string>
#include <vector>

#include "proto/open_serv.pb.h"
#include "tools/localserver/core/server/server_context.h"

// The pages of the file's "pages" list; a page with an unknown type, a layout outside 1 to 5 or a
// missing field is left out with a line in refusals. A missing or broken file gives no pages.
std::vector<pb::MsgOpenGameADInfo> ParseOpenGameAdPages(const std::string& text, std::vector<std::string>& refusals);

void RegisterOpenGameADFeature(ServerContext& ctx);
