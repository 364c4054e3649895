#include "net/parse_or_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "net_test_records.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A length-delimited field cut short: no record decodes from it.
const Bytes kUnreadable = ProtocolTools::MakeFrame(118000, Bytes{0x0a, 0x05, 0x01});

std::size_t Warnings(const engine::log::Capture& log, const std::string& line) {
  return static_cast<std::size_t>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                                [&](const std::string& l) { return l.find(line) != std::string::npos; }));
}

TEST(ParseOrLogTest, ABadBodyIsLoggedOncePerFeatureAndRecordAndCountedEveryTime) {
  engine::log::Capture log;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ParseOrLog<nettest::Narrow>(kUnreadable, "league", "state push"));
  EXPECT_EQ(Warnings(log, "league: unreadable state push ignored"), 1u);
  EXPECT_EQ(UnreadableCount("league", "state push"), 3u);

  // Another record of the feature, and the same record of another feature, each warn on their own.
  EXPECT_FALSE(ParseOrLog<nettest::Narrow>(kUnreadable, "league", "rank list"));
  EXPECT_FALSE(ParseOrLog<nettest::Narrow>(kUnreadable, "cross league", "state push"));
  EXPECT_EQ(Warnings(log, "league: unreadable rank list ignored"), 1u);
  EXPECT_EQ(Warnings(log, "cross league: unreadable state push ignored"), 1u);
  EXPECT_EQ(UnreadableCount("league", "state push"), 3u);
  EXPECT_EQ(UnreadableCount("league", "rank list"), 1u);
}

TEST(ParseOrLogTest, AReadableBodyIsDecodedAndNeitherLoggedNorCounted) {
  nettest::Narrow narrow;
  narrow.set_req(150);
  engine::log::Capture log;
  const auto record = ParseOrLog<nettest::Narrow>(ProtocolTools::MakeFrame(118000, ProtocolTools::Encode(narrow)), "league", "state push");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->req(), 150u);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(UnreadableCount("league", "state push"), 0u);
}

TEST(ParseOrLogTest, TheCountStartsOverWithEachTest) {
  EXPECT_FALSE(ParseOrLog<nettest::Narrow>(kUnreadable, "league", "state push"));
  engine::InstanceRegistry::ResetAll();
  EXPECT_EQ(UnreadableCount("league", "state push"), 0u);
  engine::log::Capture log;
  EXPECT_FALSE(ParseOrLog<nettest::Narrow>(kUnreadable, "league", "state push"));
  EXPECT_EQ(Warnings(log, "league: unreadable state push ignored"), 1u);
}

}  // namespace
