/*
 * Turns the text of a JSON page list into protobuf messages once, at registration, and sends that
 * same finished message to each session entering the world. Loading deals with the file and the
 * log, while parsing works on plain text and hands its complaints back through refusals, so it can
 * run without a file.
 */
#include "tools/localserver/core/activity/outreach/open_game_ad_feature.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "proto/msg_types.h"

namespace {

// The refusal text in ParseOpenGameAdPages spells out 5 and 4, so it has to change along with
// these limits.
constexpr std::uint32_t kAdLayoutCount = 5;
constexpr std::uint32_t kAdLastPageType = 4;

std::vector<pb::MsgOpenGameADInfo> LoadOpenGameAdPages(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ELOG_WARN("localserver: no opening pages at {}", file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> refusals;
  std::vector<pb::MsgOpenGameADInfo> pages = ParseOpenGameAdPages(text.str(), refusals);
  for (const std::string& line : refusals) ELOG_WARN("localserver: opening pages {}: {}", file.string(), line);
  ELOG_INFO("localserver: {} opening pages from {}", pages.size(), file.string());
  return pages;
}

}  // namespace

std::vector<pb::MsgOpenGameADInfo> ParseOpenGameAdPages(const std::string& text, std::vector<std::string>& refusals) {
  std::vector<pb::MsgOpenGameADInfo> pages;
  // With exceptions turned off, text that is not JSON comes back as a discarded value and ends in
  // one refusal below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array()) {
    refusals.emplace_back("not an object with a \"pages\" list");
    return pages;
  }
  std::size_t at = 0;
  for (const nlohmann::json& p : doc["pages"]) {
    ++at;
    // Negative and fractional numbers are not held as unsigned, so -3 and 1.0 both fail; the upper
    // bound keeps the later 32-bit read from cutting a value short.
    const auto whole = [&p](const char* key) {
      return p.is_object() && p.contains(key) && p[key].is_number_unsigned() && p[key].get<std::uint64_t>() <= UINT32_MAX;
    };
    if (!whole("layout") || !whole("type") || !whole("param1") || !p.contains("button") || !p["button"].is_boolean()) {
      refusals.push_back("page " + std::to_string(at) + " needs layout, type, param1 (whole numbers) and button (true or false)");
      continue;
    }
    const auto layout = p["layout"].get<std::uint32_t>();
    const auto type = p["type"].get<std::uint32_t>();
    if (layout < 1 || layout > kAdLayoutCount || type < 1 || type > kAdLastPageType) {
      refusals.push_back("page " + std::to_string(at) + " has a layout outside 1 to 5 or a type outside 1 to 4");
      continue;
    }
    pb::MsgOpenGameADInfo info;
    info.set_index(layout);
    info.set_isshowbutton(p["button"].get<bool>());
    info.set_type(type);
    info.set_param1(p["param1"].get<std::uint32_t>());
    // param2 is optional: missing or malformed, it becomes 0 and adds no refusal.
    info.set_param2(whole("param2") ? p["param2"].get<std::uint32_t>() : 0u);
    pages.push_back(std::move(info));
  }
  return pages;
}

void RegisterOpenGameADFeature(ServerContext& ctx) {
  // The entry hook shares ownership of the message, which therefore outlives this function. With
  // no pages an empty message is still sent.
  auto sync = std::make_shared<pb::MsgOpenGameADSync>();
  for (pb::MsgOpenGameADInfo& page : LoadOpenGameAdPages(ctx.options.serverDataFolder / "open_game_ad.json")) {
    *sync->add_adinfos() = std::move(page);
  }
  ctx.onEnterWorld.push_back([sync](Session& session) { session.Send(MSG_OPEN_GAMEAD_SYNC, *sync); });
}
