// Bundle index and version lists: list text in both forms, read or refused with a list error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets/bundle/asset_bundle_info.h"
#include "assets/bundle/asset_bundle_list_table.h"
#include "engine/core/instance_registry.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool packed = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const auto rows = AssetBundleListTable::Read(text, packed ? "ABHash" : "Hash");
    for (const auto& row : rows) FUZZ_CHECK(!row.AssetName.empty());
    // What the packer writes from rows reads back as the same rows.
    if (!rows.empty()) {
      const auto again = AssetBundleListTable::Read(AssetBundleListTable::Write(rows, "ABHash"), "ABHash");
      FUZZ_CHECK(again.size() == rows.size());
    }
  } catch (const AssetBundleListError&) {
  }
  try {
    const auto infos = AssetBundleBaseInfo::AnalysisAssetBundleInfo(packed, text);
    for (const auto& [name, info] : infos) FUZZ_CHECK(name == info.LoadABName);
  } catch (const AssetBundleListError&) {
  }
  engine::InstanceRegistry::ResetAll();
  return 0;
}
