// The bundle cipher: any bytes deciphered under a load path either come out or throw the cipher
// error; bytes enciphered under a path read back unchanged.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "assets/bundle/asset_bundle_encryption.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte is the length of the load path taken from the front of the rest.
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string_view loadPath = rest.substr(0, std::min<std::size_t>(data[0] % 48, rest.size()));
  const std::string_view body = rest.substr(loadPath.size());
  try {
    (void)AssetBundleEncryption::DecryBytes(body, loadPath);
  } catch (const AssetBundleEncryptionError&) {
  }
  try {
    std::istringstream in{std::string(body)};
    std::ostringstream out;
    AssetBundleEncryption::DecryStream(in, loadPath, out);
  } catch (const AssetBundleEncryptionError&) {
  }
  if (!loadPath.empty()) {
    FUZZ_CHECK(AssetBundleEncryption::DecryBytes(AssetBundleEncryption::EncryBytes(body, loadPath), loadPath) == body);
  }
  return 0;
}
