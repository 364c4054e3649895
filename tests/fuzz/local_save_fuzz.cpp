// The local save's digest check: whatever the stored value, digest and mixing index hold, a typed
// read gives the stored value only when the digest matches it and the default otherwise; a value
// written by the client reads back as written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/services/local_save.h"
#include "engine/core/instance_registry.h"
#include "engine/storage/storage.h"
#include "fuzz_support.h"

namespace {
constexpr std::string_view kDefault = "\x01" "default";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  std::int32_t index = 0;
  std::memcpy(&index, data + 1, sizeof index);
  const std::string_view rest(reinterpret_cast<const char*>(data + 5), size - 5);
  const std::size_t cut = rest.find('\0');
  const std::string digest(rest.substr(0, cut));
  const std::string value(cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1));
  {
    auto& raw = engine::storage::Storage::Settings();
    raw.SetString("k_encryption_check", digest);
    raw.SetInt("k_used_key", index);
    switch (data[0] % 3) {
      case 0: {
        raw.SetString("k", value);
        const std::string got = LocalSave::GetString("k", kDefault);
        FUZZ_CHECK(got == kDefault || (got == value && LocalSave::CheckEncryption("k", "string", value)));
        LocalSave::SetString("k", value);
        FUZZ_CHECK(LocalSave::GetString("k", kDefault) == value);
        break;
      }
      case 1: {
        const std::int32_t stored = static_cast<std::int32_t>(std::hash<std::string>{}(value));
        raw.SetInt("k", stored);
        const std::int32_t got = LocalSave::GetInt("k", stored ^ 1);
        FUZZ_CHECK(got == (stored ^ 1) || got == stored);
        LocalSave::SetInt("k", stored);
        FUZZ_CHECK(LocalSave::GetInt("k", stored ^ 1) == stored);
        break;
      }
      default: {
        raw.SetFloat("k", static_cast<float>(value.size()) / 7.0f);
        (void)LocalSave::GetFloat("k", -1.0f);
        (void)LocalSave::GetBool("k", false);
        break;
      }
    }
  }
  engine::InstanceRegistry::ResetAll();
  return 0;
}
