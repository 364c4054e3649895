// The table parser and every cell kind. The first byte picks the row class: a row reading one
// column of each kind, or the item table's own row. Input that is not a table must be refused
// with a load error (or read as fewer rows), never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "engine/core/instance_registry.h"
#include "fuzz_support.h"

namespace {

// One column of every kind a row can read.
class EveryKindRow : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& line) override {
    ConfigBase::LoadByLine(line);
    (void)GetValue<int32_t>("I");
    (void)GetValue<uint32_t>("U");
    (void)GetValue<int64_t>("L");
    (void)GetValue<int16_t>("S16");
    (void)GetValue<uint16_t>("U16");
    (void)GetValue<std::int8_t>("I8");
    (void)GetValue<float>("F");
    (void)GetValue<double>("D");
    (void)GetValue<bool>("B");
    (void)GetValue<eItemType>("E");
    (void)GetString("T");
    (void)GetList<int32_t>("IL");
    (void)GetList<float>("FL");
    (void)GetList<std::string>("TL");
    (void)GetList<eItemType>("EL");
    if (IsContainKey("LL")) (void)GetListList<int32_t>("LL");
    (void)GetVector3("V");
    (void)GetVector3List("VL");
    (void)ParseIntPair("P");
    (void)ParseUIntPair("UP");
    (void)ParseStringIntPair("SP");
    (void)GetLangString("N");
    (void)GetLangStrList("N");
    (void)GetLangValue<int32_t>("N");
  }
};

template <ConfigKey K, class V>
void Fill(std::string_view text) {
  ConfigTable<K, V> table;
  try {
    ConfigUtility::FilleConfig<K, V>(text, table, "FuzzTable");
  } catch (const ConfigError&) {
    // Refused: the rows read before the bad line stay.
  }
  for (const auto& [key, row] : table) FUZZ_CHECK(row != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: Fill<int32_t, EveryKindRow>(text); break;
    case 1: Fill<std::string, EveryKindRow>(text); break;
    case 2: Fill<uint32_t, ItemConfig>(text); break;
    default:
      try {
        const ConfigCellTable cells =
            ConfigUtility::ParseFileToConfigDataDict(text, ConfigUtility::FIELD_LINE, "FuzzTable");
        for (std::size_t i = 0; i < cells.Count(); ++i) FUZZ_CHECK(cells.LineAt(i).LineNumber() > 2);
      } catch (const ConfigError&) {
      }
  }
  engine::InstanceRegistry::ResetAll();
  return 0;
}
