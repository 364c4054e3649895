// The script loader's signature check: a file that was not signed with the key never verifies,
// and a signed payload with any one byte changed is refused.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz_support.h"
#include "hotfix/loader/script_signature.h"

namespace {

const std::pair<std::string, std::string>& Keys() {
  static const std::pair<std::string, std::string> keys = ScriptSignature::GenerateKeyPair();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  (void)Keys();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const auto& [privateKey, publicKey] = Keys();
  // Fresh keys: nothing in the input can carry a valid signature.
  FUZZ_CHECK(!ScriptSignature::Verify(file, publicKey, "fuzz").has_value());
  // The input as a key text.
  (void)ScriptSignature::Verify(file, std::string(file), "fuzz");

  const std::string signedFile = ScriptSignature::Sign(file, privateKey);
  const auto payload = ScriptSignature::Verify(signedFile, publicKey, "fuzz");
  FUZZ_CHECK(payload && *payload == file);
  if (size > 0) {
    std::string tampered = signedFile;
    tampered[data[0] % tampered.size()] ^= 0x20;
    FUZZ_CHECK(!ScriptSignature::Verify(tampered, publicKey, "fuzz").has_value());
  }
  return 0;
}
