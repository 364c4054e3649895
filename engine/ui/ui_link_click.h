#pragma once
// Clickable spans on a markup label: the link codes "[url=<link>]" ... "[/url]" of the label's
// text (on the same object, with supportEncoding on) delimit them; an escaped "[[]" opens none.
// A click on a span raises onLinkClicked with its link. The headless font cannot tell where on
// the label a pointer lands, so a click names the span by its index.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_callback.h"

namespace engine {

class UILinkClick : public Behaviour {
 public:
  struct Span {
    std::string link;
    // The span as printed (its colour codes removed).
    std::string text;
  };

  UICallback<const std::string&> onLinkClicked;

  // The component on the object, added when it has none.
  static UILinkClick* Get(GameObject* go);
  // The spans of a markup text, in order; an unclosed span runs to the end.
  static std::vector<Span> SpansOf(const std::string& text);
  // The spans of the label on this object; none without a markup label.
  std::vector<Span> Spans() const;
  // Raises onLinkClicked with the span's link (index from 0); false when there is no such span.
  bool ClickLink(std::size_t index);
};

}  // namespace engine
