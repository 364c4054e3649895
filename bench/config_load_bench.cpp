// Loading a 20 MB table of 50 mixed columns into typed rows, beside a bare split of the same bytes
// at tabs and line feeds. The loader aims to stay within 4x of the bare split.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/framework/config_mgr_template.h"
#include "config/framework/reward_config_mgr.h"

namespace {

constexpr int kColumns = 50;

// Ten groups of five columns: unsigned, signed, float, text, list of unsigned.
class WideRow : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    const std::vector<std::string>& keys = Keys();
    for (std::size_t g = 0; g < kColumns / 5; ++g) {
      u[g] = GetUInt(keys[g * 5]);
      i[g] = GetInt(keys[g * 5 + 1]);
      f[g] = GetRequiredValue<float>(keys[g * 5 + 2]);
      s[g] = GetString(keys[g * 5 + 3]).value_or("");
      l[g] = GetList<uint32_t>(keys[g * 5 + 4]);
    }
  }
  // Column keys in reading order, made once as a row class's literals would be.
  static const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
      std::vector<std::string> v;
      for (const std::string& base : Names()) {
        for (const char* kind : {"U", "I", "F", "S", "L"}) v.push_back(base + kind);
      }
      return v;
    }();
    return keys;
  }
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> v;
      for (int g = 0; g < kColumns / 5; ++g) v.push_back("Col" + std::to_string(g));
      return v;
    }();
    return names;
  }

  uint32_t u[kColumns / 5]{};
  int32_t i[kColumns / 5]{};
  float f[kColumns / 5]{};
  std::string s[kColumns / 5];
  std::vector<uint32_t> l[kColumns / 5];
};

const std::string& Text() {
  static const std::string text = [] {
    std::string t = "generated table\nID";
    for (const std::string& base : WideRow::Names()) {
      for (const char* kind : {"U", "I", "F", "S", "L"}) t += "\t" + base + kind;
    }
    t += "\n";
    for (uint32_t row = 1; t.size() < 20u * 1024u * 1024u; ++row) {
      t += std::to_string(row);
      for (int g = 0; g < kColumns / 5; ++g) {
        t += "\t" + std::to_string(row * 7 + static_cast<uint32_t>(g));
        t += "\t-" + std::to_string(row % 1000);
        t += "\t" + std::to_string(g) + ".25";
        t += "\tname_" + std::to_string(row);
        t += "\t1001;1002;" + std::to_string(g);
      }
      t += "\n";
    }
    return t;
  }();
  return text;
}

void BM_LoadTypedRows(benchmark::State& state) {
  const std::string& text = Text();
  ConfigTable<uint32_t, WideRow> table;
  for (auto _ : state) {
    ConfigUtility::FilleConfig<uint32_t, WideRow>(text, table, "wide");
    benchmark::DoNotOptimize(table.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadTypedRows)->Unit(benchmark::kMillisecond);

void BM_BareSplit(benchmark::State& state) {
  const std::string& text = Text();
  std::vector<std::string_view> cells;
  for (auto _ : state) {
    cells.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\t' || text[i] == '\n') {
        cells.emplace_back(text.data() + start, i - start);
        start = i + 1;
      }
    }
    benchmark::DoNotOptimize(cells.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareSplit)->Unit(benchmark::kMillisecond);

}  // namespace
