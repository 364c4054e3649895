/*
 * Keeps the text in one process-wide Held; GetText returns a reference, so a later SetText changes
 * what it shows.
 */
#include "engine/core/clipboard.h"

#include "engine/core/process_global.h"

namespace engine {

namespace {
struct Held {
  std::string text;
};
}  // namespace

void Clipboard::SetText(std::string text) { ProcessGlobal<Held>().text = std::move(text); }

const std::string& Clipboard::GetText() { return ProcessGlobal<Held>().text; }

}  // namespace engine
