/*
 * Loads the two keys from the stored settings into static fields, using the built-in value where a
 * setting is missing or malformed.
 */
#include "core/loop/define_constants.h"
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <string>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace {

std::uint32_t ReadKey(std::string_view setting, std::uint32_t defaultValue) {
  const auto stored = engine::storage::Storage::Settings().Get(setting);
  if (!stored) return defaultValue;
  if (const auto* text = std::get_if<std::string>(&*stored)) {
    std::uint32_t v = 0;
    const char* end = text->data() + text->size();
    // The whole text must be one number in range: "12x" stops early, "-1" does not parse and
    // "4294967296" overflows, so each is logged and gives the default. A stored value of another
    // type does too.
    const auto [ptr, ec] = std::from_chars(text->data(), end, v);
    if (ec == std::errc() && ptr == end && !text->empty()) return v;
  }
  ELOG_ERROR("constants: setting {} is not an unsigned 32-bit decimal; using the built-in key", setting);
  return defaultValue;
}

}  // namespace

void DefineConstants::LoadSettings() {
  HOTFIX_STATIC_VOID(DefineConstants, LoadSettings);
  static bool resetRecorded = false;
  if (!resetRecorded) {
    resetRecorded = true;
    engine::InstanceRegistry::Record([] {
      ENCRYPT_KEY1 = DEFAULT_ENCRYPT_KEY1;
      ENCRYPT_KEY2 = DEFAULT_ENCRYPT_KEY2;
      // Clearing the flag lets the next load record its reset again.
      resetRecorded = false;
    });
  }
  ENCRYPT_KEY1 = ReadKey(ENCRYPT_KEY1_SETTING, DEFAULT_ENCRYPT_KEY1);
  ENCRYPT_KEY2 = ReadKey(ENCRYPT_KEY2_SETTING, DEFAULT_ENCRYPT_KEY2);
}
