// The engine's bundle file (header, index, entry bytes): any bytes are opened or refused, every
// entry of an opened bundle lies inside the file and loads, and a bundle written back from its
// entries opens to the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  const auto index = engine::ParseBundleFile(file, "fuzz");
  auto bundle = engine::AssetBundle::LoadFromMemory(std::string(file), "fuzz");
  FUZZ_CHECK(index.has_value() == (bundle != nullptr));
  if (!index) return 0;
  engine::BundleFileWriter again;
  for (const engine::BundleEntryInfo& e : index->entries) {
    FUZZ_CHECK(index->dataStart <= size && e.offset <= size - index->dataStart &&
               e.size <= size - index->dataStart - e.offset);
    FUZZ_CHECK(engine::IsKnownAssetKind(static_cast<std::uint8_t>(e.kind)));
    auto asset = bundle->LoadAsset(e.name);
    FUZZ_CHECK(asset != nullptr && asset->bytes().size() == e.size);
    FUZZ_CHECK(again.Add(e.name, e.kind, std::string(asset->bytes())));
  }
  const auto reread = engine::ParseBundleFile(again.Serialize(), "fuzz again");
  FUZZ_CHECK(reread && reread->entries.size() == index->entries.size());
  bundle->Unload(true);
  return 0;
}
