#pragma once
// The system clipboard as the headless engine holds it: one text, set and read by the app (or a
// developer tool) and by tests. Main thread only.
#include <string>

namespace engine {

class Clipboard {
 public:
  static void SetText(std::string text);
  // The empty text until something was copied.
  static const std::string& GetText();
};

}  // namespace engine
