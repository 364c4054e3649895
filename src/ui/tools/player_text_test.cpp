#include "ui/tools/player_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"

namespace {

TEST(PlayerText, ReplacesMalformedBytesAndCutsAtACharacterBoundary) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string shown;
    bool cut;
  };
  const std::string snow = "\xE9\x9B\xAA";  // a three-byte character
  const std::string fffd = "\xEF\xBF\xBD";
  for (const Case& c : {
           Case{"Anna", 24, "Anna", false},
           Case{"", 24, "", false},
           Case{"ab\xFF" "c", 24, "ab" + fffd + "c", false},
           Case{"\xC3", 24, fffd, false},                          // a truncated sequence
           Case{"\xED\xA0\x80", 24, fffd + fffd + fffd, false},    // a surrogate, byte by byte
           Case{snow + snow + snow, 7, snow + snow, true},          // never half a character
           Case{snow + snow, 6, snow + snow, false},               // exactly at the bound
           Case{"abcdef", 4, "abcd", true},
           Case{"a\xFF", 2, "a", true},                            // the replacement counts
           Case{"[ff0000]Red[-]", 24, "[ff0000]Red[-]", false},    // markup is left as it is
       }) {
    engine::log::Capture log;
    EXPECT_EQ(PlayerText::ForLabel(c.text, c.maxBytes), c.shown) << c.text;
    EXPECT_EQ(log.Contains("cut to"), c.cut) << c.text;
  }
}

TEST(PlayerText, OneLogLinePerCut) {
  engine::log::Capture log;
  PlayerText::ForLabel(std::string(100, 'x'), 24);
  PlayerText::ForLabel(std::string(30, 'y'), 24);
  std::size_t cuts = 0;
  for (const std::string& line : log.Lines()) cuts += line.find("cut to") != std::string::npos;
  EXPECT_EQ(cuts, 2u);
}

TEST(PlayerText, AMarkupTextPrintsAsTheOtherPlayerWroteIt) {
  engine::UILabel& label = *engine::GameObject::Create("Name")->AddComponent<engine::UILabel>();
  label.supportEncoding = true;
  for (const std::string name : {"[ff0000]Boss[-]", "[url=gift]Free[/url]", "[b]x[/b][[]", "a\xFF"}) {
    const std::string safe = PlayerText::ForLabel(name, 24);
    label.SetText("[00ff00]" + PlayerText::ForMarkup(name, 24) + "[-]");
    EXPECT_EQ(label.printedText(), safe) << name;
  }
  // The cut comes before the escape, so the bound is on the player's text.
  EXPECT_EQ(PlayerText::ForMarkup("[[[[", 2), "[[][[]");
}

}  // namespace
