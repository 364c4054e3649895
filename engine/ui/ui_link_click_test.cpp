// The link spans of a markup label: what delimits them, what an escaped bracket does, and the
// click by index.
#include "engine/ui/ui_link_click.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"

namespace {

using engine::UILinkClick;

TEST(UILinkClickTest, LinkCodesDelimitTheSpansAndAnEscapedBracketOpensNone) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> spans;  // link, printed text
  };
  const Case cases[] = {
      {"plain", {}},
      {"Duel with [url=player][ffcc00]Ann[-][/url]?", {{"player", "Ann"}}},
      {"[url=a]one[/url] and [url=b]two[/url]", {{"a", "one"}, {"b", "two"}}},
      {"[[]url=a]not a link[/url]", {}},
      {"[url=p]Ann[[]url=x]bold[/url]", {{"p", "Ann[url=x]bold"}}},
      {"[url=open]runs to the end", {{"open", "runs to the end"}}},
      {"[url=broken", {}},
  };
  for (const Case& c : cases) {
    const std::vector<UILinkClick::Span> spans = UILinkClick::SpansOf(c.text);
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].link, c.spans[i].first) << c.text;
      EXPECT_EQ(spans[i].text, c.spans[i].second) << c.text;
    }
  }
  // The codes print as nothing on a markup label.
  EXPECT_EQ(engine::UILabel::StripSymbols("Duel with [url=player]Ann[/url]?"), "Duel with Ann?");
}

TEST(UILinkClickTest, AClickRaisesTheSpansLinkOnlyOnAMarkupLabel) {
  engine::GameObject* go = engine::GameObject::Create("Content");
  auto* label = go->AddComponent<engine::UILabel>();
  UILinkClick* link = UILinkClick::Get(go);
  ASSERT_EQ(UILinkClick::Get(go), link);
  std::vector<std::string> clicked;
  link->onLinkClicked.Add([&](const std::string& l) { clicked.push_back(l); });
  label->SetText("[url=a]one[/url] [url=b]two[/url]");
  EXPECT_FALSE(link->ClickLink(0));  // markup off: the codes are plain text
  label->supportEncoding = true;
  EXPECT_TRUE(link->ClickLink(1));
  EXPECT_TRUE(link->ClickLink(0));
  EXPECT_FALSE(link->ClickLink(2));
  EXPECT_EQ(clicked, (std::vector<std::string>{"b", "a"}));
  engine::Destroy(go);
}

}  // namespace
