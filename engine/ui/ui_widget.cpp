/*
 * Works out where panels, widgets and colliders lie in world space, how opaque a widget ends up
 * and how large a label's text prints. Rectangles are built in local space from pivot, size or
 * clip fields and then pass through one shared conversion. A label's text runs from SetText
 * through printedText, which strips markup when the label asks for it, into the measuring
 * functions, and the result sets the widget's size.
 */
#include "engine/ui/ui_widget.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/core/transform.h"

namespace engine {

namespace {

constexpr std::array<const char*, 9> kPivotNames = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                                    "Right",   "BottomLeft", "Bottom",   "BottomRight"};

// Scales the local rectangle first and then moves it by the origin; z is dropped. With scale 2 and
// position (300, 200), (-50, -20, 100, 40) becomes (200, 160, 200, 80).
Rect ToWorld(const Transform* t, Rect local) {
  const Vector3 scale = t->lossyScale();
  const Vector3 origin = t->position();
  return Rect(origin.x + local.x * scale.x, origin.y + local.y * scale.y, local.width * scale.x, local.height * scale.y);
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the symbol starting at text[i] ('['), or 0 when it is not one.
constexpr std::string_view kEscapedBracket = "[[]";

// Returns the whole length, brackets included, so the caller can jump past it: "[ff0000]" gives 8.
// Each size check must come before the indexing it guards. A "[url=" with no closing bracket gives
// 0 and prints as text.
std::size_t SymbolLength(const std::string& text, std::size_t i) {
  const std::size_t rest = text.size() - i;
  // Link codes: "[url=<link>]" and "[/url]".
  if (text.compare(i, 5, "[url=") == 0) {
    if (const std::size_t end = text.find(']', i); end != std::string::npos) return end - i + 1;
  }
  if (text.compare(i, 6, "[/url]") == 0) return 6;
  if (rest >= 3 && text[i + 1] == '-' && text[i + 2] == ']') return 3;
  if (rest >= 3 && text[i + 2] == ']') {
    const char c = text[i + 1];
    if (c == 'b' || c == 'i' || c == 'u' || c == 's' || c == 'c') return 3;
  }
  if (rest >= 4 && text[i + 1] == '/' && text[i + 3] == ']') {
    const char c = text[i + 2];
    if (c == 'b' || c == 'i' || c == 'u' || c == 's' || c == 'c') return 4;
  }
  for (std::size_t digits : {6u, 8u}) {
    if (rest < digits + 2 || text[i + digits + 1] != ']') continue;
    bool hex = true;
    for (std::size_t k = 1; k <= digits; ++k) hex = hex && IsHex(text[i + k]);
    if (hex) return digits + 2;
  }
  return 0;
}

}  // namespace

// Relies on the enumerators running row by row from the top, three to a row: Right is 5, so x = 2
// * 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5. kPivotNames must keep the same order.
Vector2 PivotOffset(UIPivot pivot) {
  const auto index = static_cast<std::uint8_t>(pivot);
  const float x = static_cast<float>(index % 3) * 0.5f;
  const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
  return {x, y};
}

std::optional<UIPivot> PivotFromName(const std::string& name) {
  for (std::size_t i = 0; i < kPivotNames.size(); ++i) {
    if (name == kPivotNames[i]) return static_cast<UIPivot>(i);
  }
  return std::nullopt;
}

Rect UIPanel::finalClipRegion() const {
  const Vector2 c = clipCenter + clipOffset;
  return Rect(c.x - clipSize.x * 0.5f, c.y - clipSize.y * 0.5f, clipSize.x, clipSize.y);
}

Rect UIPanel::worldClipRegion() const { return ToWorld(transform(), finalClipRegion()); }

bool UIPanel::IsVisible(Vector3 worldPoint) const {
  // A ConstrainButDontClip panel also lands here, so every point counts as visible on it. Points
  // on the region's edge are inside.
  if (!hasClipping()) return true;
  const Rect r = worldClipRegion();
  return worldPoint.x >= r.xMin() && worldPoint.x <= r.xMax() && worldPoint.y >= r.yMin() && worldPoint.y <= r.yMax();
}

UIPanel* UIPanel::Find(const GameObject* go) { return go != nullptr ? go->GetComponentInParent<UIPanel>() : nullptr; }

float UIWidget::CalculateFinalAlpha() const {
  float a = color.a;
  // The walk starts at the parent because the own colour alpha is already in the product; a panel
  // on the widget's own object is multiplied in after the loop.
  for (const GameObject* o = gameObject()->parent(); o != nullptr; o = o->parent()) {
    if (const auto* w = o->GetComponent<UIWidget>()) a *= w->color.a;
    if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha();
  }
  if (const auto* p = GetComponent<UIPanel>()) a *= p->alpha();
  return a;
}

Rect UIWidget::localRect() const {
  const Vector2 po = PivotOffset(pivot);
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  // A TopLeft widget of 100 x 40 has the offset (0, 1) and so spans x 0..100 and y -40..0.
  return Rect(-po.x * w, -po.y * h, w, h);
}

Rect UIWidget::worldRect() const { return ToWorld(transform(), localRect()); }

std::int32_t UIWidget::GetDeepestDepth(const GameObject* root) {
  std::int32_t deepest = 0;
  // Lets the first widget set the result even when its depth is negative: depths -5 and -3 give
  // -3, not 0.
  bool any = false;
  for (const UIWidget* w : root->GetComponentsInChildren<UIWidget>(true)) {
    if (!any || w->depth > deepest) deepest = w->depth;
    any = true;
  }
  return deepest;
}

bool UIAtlas::HasSprite(const std::string& name) const {
  for (const auto& s : spriteNames) {
    if (s == name) return true;
  }
  return false;
}

const UIAtlas::SpriteSize* UIAtlas::GetSpriteSize(const std::string& name) const {
  for (const auto& s : spriteSizes) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void UISprite::MakePixelPerfect() {
  if (!atlas) return;
  if (const UIAtlas::SpriteSize* size = atlas->GetSpriteSize(spriteName)) SetDimensions(size->width, size->height);
}

// The size is worked out only here, so a later change of fontSize, supportEncoding or
// overflowMethod shows in it at the next SetText.
void UILabel::SetText(std::string value) {
  text_ = std::move(value);
  if (overflowMethod == Overflow::ResizeFreely) {
    const Vector2 size = MeasureText(printedText(), fontSize);
    SetDimensions(static_cast<std::int32_t>(std::ceil(size.x)), static_cast<std::int32_t>(std::ceil(size.y)));
  } else if (overflowMethod == Overflow::ResizeHeight) {
    SetDimensions(width(), MeasureWrappedHeight(printedText(), fontSize, width()));
  }
}

std::int32_t UILabel::MeasureWrappedHeight(const std::string& printed, std::int32_t fontSize, std::int32_t width) {
  std::int32_t lines = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = printed.find('\n', start);
    const std::string line = printed.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const float w = MeasureText(line, fontSize).x;
    // Eleven ASCII characters at font size 20 measure 110, so a width of 100 needs two rows. An
    // empty line still takes one, and a width of 0 or less skips the division.
    lines += width > 0 ? std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(w / static_cast<float>(width)))) : 1;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines * fontSize;
}

Vector2 UILabel::MeasureText(const std::string& printed, std::int32_t fontSize) {
  float widest = 0.0f;
  float line = 0.0f;
  std::int32_t lines = 1;
  for (std::size_t i = 0; i < printed.size();) {
    const auto b = static_cast<unsigned char>(printed[i]);
    // The lead byte gives the length of the UTF-8 sequence; a stray byte counts as one, so the
    // loop always moves on.
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    i += len;
    if (b == '\n') {
      widest = std::max(widest, line);
      line = 0.0f;
      ++lines;
      continue;
    }
    line += static_cast<float>(fontSize) * (len <= 2 ? 0.5f : 1.0f);
  }
  return {std::max(widest, line), static_cast<float>(fontSize * lines)};
}

std::string UILabel::printedText() const { return supportEncoding ? StripSymbols(text_) : text_; }

std::string UILabel::StripSymbols(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '[') {
      // The output is not scanned again, so "[[]ff0000]" prints "[ff0000]" instead of losing it as
      // a colour code.
      if (text.compare(i, kEscapedBracket.size(), kEscapedBracket) == 0) {
        out.push_back('[');
        i += kEscapedBracket.size();
        continue;
      }
      if (const std::size_t n = SymbolLength(text, i); n > 0) {
        i += n;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

std::string UILabel::EscapeMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '[') {
      out += kEscapedBracket;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

Rect UICollider::worldRect() const {
  // Both axes must be zero to fall back on the widget; without one the result is an empty
  // rectangle at the centre.
  if (size.x == 0.0f && size.y == 0.0f) {
    if (const auto* w = GetComponent<UIWidget>()) return w->worldRect();
  }
  return ToWorld(transform(), Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y));
}

}  // namespace engine
