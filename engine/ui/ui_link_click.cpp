/*
 * SpansOf scans the markup once from left to right, gathering the raw text of the open span and
 * stripping its codes when it closes. Spans feeds it the label's text, and ClickLink picks from
 * that result by index.
 */
#include "engine/ui/ui_link_click.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

constexpr std::string_view kLinkOpen = "[url=";
constexpr std::string_view kLinkClose = "[/url]";
constexpr std::string_view kEscapedOpen = "[[]";

}  // namespace

UILinkClick* UILinkClick::Get(GameObject* go) {
  if (go == nullptr) return nullptr;
  if (auto* existing = go->GetComponent<UILinkClick>()) return existing;
  return go->AddComponent<UILinkClick>();
}

std::vector<UILinkClick::Span> UILinkClick::SpansOf(const std::string& text) {
  std::vector<Span> spans;
  bool open = false;
  std::string raw;
  for (std::size_t i = 0; i < text.size();) {
    // Tested before the link codes and stepped over whole, so the "url=" after it cannot open a
    // link. Inside a span it is copied unchanged for StripSymbols to print.
    if (text.compare(i, kEscapedOpen.size(), kEscapedOpen) == 0) {
      if (open) raw.append(kEscapedOpen);
      i += kEscapedOpen.size();
      continue;
    }
    // An opening code within an open span is kept as raw text; spans do not nest.
    if (!open && text.compare(i, kLinkOpen.size(), kLinkOpen) == 0) {
      const std::size_t end = text.find(']', i);
      // Without a closing bracket the code is read as plain characters, so "[url=broken" gives no
      // span.
      if (end != std::string::npos) {
        // For "[url=player]" at 0, end is 11 and the link is 11 - 0 - 5 = 6 characters long.
        spans.push_back({text.substr(i + kLinkOpen.size(), end - i - kLinkOpen.size()), {}});
        raw.clear();
        open = true;
        i = end + 1;
        continue;
      }
    }
    if (open && text.compare(i, kLinkClose.size(), kLinkClose) == 0) {
      spans.back().text = UILabel::StripSymbols(raw);
      open = false;
      i += kLinkClose.size();
      continue;
    }
    if (open) raw.push_back(text[i]);
    ++i;
  }
  if (open) spans.back().text = UILabel::StripSymbols(raw);
  return spans;
}

std::vector<UILinkClick::Span> UILinkClick::Spans() const {
  const auto* label = GetComponent<UILabel>();
  if (label == nullptr || !label->supportEncoding) return {};
  return SpansOf(label->text());
}

bool UILinkClick::ClickLink(std::size_t index) {
  // Read afresh at each click, so the index refers to the label's current text.
  const std::vector<Span> spans = Spans();
  if (index >= spans.size()) return false;
  onLinkClicked.Invoke(spans[index].link);
  return true;
}

}  // namespace engine
