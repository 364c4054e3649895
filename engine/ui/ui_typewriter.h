#pragma once
// Reveals the printed text of the label on its object a few characters at a time. A new text on
// the label starts the reveal again; once the whole text shows, the finished callback runs once.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {

class TypewriterEffect : public Behaviour {
 public:
  std::int32_t charsPerSecond = 20;

  // Starts over from no character; the label's text is read again on the next frame.
  void ResetToBeginning();
  // Shows the whole text now; the finished callback runs if the reveal was still going.
  void Finish();
  // Still revealing.
  bool isActive() const { return active_; }
  // The single finished callback; setting one replaces the earlier.
  void SetOnFinished(std::function<void()> fn) { onFinished_ = std::move(fn); }
  // The part of the label's printed text shown so far.
  std::string revealedText() const;
  std::int32_t revealedCount() const { return revealed_; }

 protected:
  void Update() override;

 private:
  void Capture();

  std::string fullText_;
  std::int32_t total_ = 0;
  std::int32_t revealed_ = 0;
  float carry_ = 0.0f;
  bool active_ = true;
  bool captured_ = false;
  std::function<void()> onFinished_;
};

}  // namespace engine
