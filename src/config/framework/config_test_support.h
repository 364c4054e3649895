#pragma once
// Table texts held in memory for tests, and a row that keeps its whole line for inspection.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_utility.h"
#include "core/util/utf8.h"

class MemoryConfigTextSource : public IConfigTextSource {
 public:
  // Bundle "config/<path>" with one asset named after the path's last part.
  void Put(const std::string& path, std::string text) { files[Utf8::ToLowerAscii(path)] = std::move(text); }
  void Remove(const std::string& path) { files.erase(Utf8::ToLowerAscii(path)); }

  std::optional<std::string> LoadConfig(std::string_view configTextName, std::string_view) override {
    requested.emplace_back(configTextName);
    auto it = files.find(Utf8::ToLowerAscii(configTextName));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  void Unload(std::string_view bundleName, bool) override { unloaded.emplace_back(bundleName); }

  std::map<std::string, std::string> files;
  std::vector<std::string> unloaded;
  std::vector<std::string> requested;
};

inline std::shared_ptr<MemoryConfigTextSource> InstallMemorySource() {
  auto source = std::make_shared<MemoryConfigTextSource>();
  ConfigUtility::SetTextSource(source);
  return source;
}

// A table text: a description line, the header, then the rows, cells joined by tabs.
inline std::string Tsv(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
  auto join = [](const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& c : cells) line += (line.empty() ? "" : "\t") + c;
    return line + "\n";
  };
  std::string text = "description\n" + join(header);
  for (const auto& r : rows) text += join(r);
  return text;
}

// Keeps every cell of its line.
class LineRow : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    for (const std::string& key : _value.Header().Keys()) cells[key] = std::string(*_value.Find(key));
  }
  std::map<std::string, std::string> cells;
};
