/*
 * Exercises the log check from three sides: hand-made lines go through the filter, real log calls
 * go through the recorder, and the shipped allowance list is parsed from the source tree. The
 * first needs no logger, while the second writes to the shared engine log, so its recorder must
 * exist before the lines are logged.
 */
#include "tests/e2e/run_log_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/source_tree.h"

namespace {

using spdlog::level::err;
using spdlog::level::info;
using spdlog::level::warn;

TEST(RunLogCheckTest, ErrorsAnywhereClientWarningsAndUnlistedServerWarningsAreUnexpected) {
  const std::vector<run_log::Allowed> allowed = {{"refused: no battle waits", "a test reason"}};
  // The allowed text occurs in two server lines: the warning about role 3 is dropped, but the
  // error with the same words stays, because the list excuses warnings only.
  const std::vector<run_log::Line> lines = {
      {info, "battle: a wild battle begins"},
      {warn, "localserver: enter-scene request of role 3 refused: no battle waits for it"},
      {warn, "localserver: surge of role 3 refused: no surge in this battle"},
      {warn, "ActorAvatar: no model for hair2-003"},
      {err, "localserver: refused: no battle waits"},
      {err, "scene 'X' has no content, not loaded"},
  };
  EXPECT_EQ(run_log::Unexpected(lines, allowed),
            (std::vector<std::string>{"server warning: localserver: surge of role 3 refused: no surge in this battle",
                                      "client warning: ActorAvatar: no model for hair2-003",
                                      "server error: localserver: refused: no battle waits",
                                      "client error: scene 'X' has no content, not loaded"}));
}

TEST(RunLogCheckTest, TheRecorderKeepsTheLevelsOfWhatIsLoggedWhileItLives) {
  std::vector<run_log::Line> seen;
  {
    run_log::Recorder recorder;
    ELOG_WARN("localserver: one {}", 1);
    ELOG_INFO("two");
    // Lines() returns a copy, so seen stays valid after the recorder is destroyed at the end of
    // this block.
    seen = recorder.Lines();
  }
  ELOG_WARN("after");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].level, warn);
  EXPECT_EQ(seen[0].text, "localserver: one 1");
  EXPECT_EQ(seen[1].level, info);
}

TEST(RunLogCheckTest, EveryShippedAllowedLineGivesItsReason) {
  const auto allowed = run_log::ReadAllowed(testsupport::SourcePath("tests/e2e/quick_start_allowed_lines.txt"));
  ASSERT_FALSE(allowed.empty());
  for (const auto& a : allowed) {
    EXPECT_GT(a.reason.size(), 10u) << a.text;
  }
}

}  // namespace
