/*
 * Counts out a label's text by code points, at a rate per second of unscaled time. Update takes a
 * copy of the printed text, starts over when the label's text no longer matches it, and moves the
 * count on; revealedText cuts the copy at that count. The label itself is not changed here.
 */
#include "engine/ui/ui_typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

// In UTF-8 a byte of the form 10xxxxxx continues a character, so counting the other bytes counts
// code points.
std::int32_t CodePoints(const std::string& s) {
  std::int32_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Bytes of the first `count` code points.
std::size_t PrefixBytes(const std::string& s, std::int32_t count) {
  std::size_t i = 0;
  for (std::int32_t n = 0; i < s.size(); ++i) {
    // Stops at the lead byte of the first character not wanted, so no character is split; a count
    // past the end gives the whole size.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return i;
}

}  // namespace

void TypewriterEffect::ResetToBeginning() {
  revealed_ = 0;
  carry_ = 0.0f;
  active_ = true;
  captured_ = false;
}

void TypewriterEffect::Capture() {
  const auto* label = GetComponent<UILabel>();
  fullText_ = label != nullptr ? label->printedText() : std::string();
  total_ = CodePoints(fullText_);
  captured_ = true;
}

void TypewriterEffect::Finish() {
  // Before the first frame total_ isn't known yet.
  if (!captured_) Capture();
  revealed_ = total_;
  if (!active_) return;
  // Cleared before the callback, so a callback that calls Finish doesn't run itself again, and one
  // that restarts the reveal isn't undone.
  active_ = false;
  if (onFinished_) onFinished_();
}

std::string TypewriterEffect::revealedText() const {
  return captured_ ? fullText_.substr(0, PrefixBytes(fullText_, revealed_)) : std::string();
}

void TypewriterEffect::Update() {
  const auto* label = GetComponent<UILabel>();
  if (!captured_) {
    Capture();
  } else if (label != nullptr && label->printedText() != fullText_) {
    ResetToBeginning();  // a new text types from its start
    Capture();
  }
  if (!active_) return;
  carry_ += Time::unscaledDeltaTime() * static_cast<float>(charsPerSecond);
  const auto step = static_cast<std::int32_t>(std::floor(carry_));
  // The fraction carries over: at 2.5 characters a frame, the steps are 2, 3, 2, 3.
  carry_ -= static_cast<float>(step);
  revealed_ = std::min(total_, revealed_ + step);
  if (revealed_ >= total_) {
    active_ = false;
    if (onFinished_) onFinished_();
  }
}

}  // namespace engine
