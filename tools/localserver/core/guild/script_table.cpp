/*
 * Loads a script table's module, with the shared helper when that file exists, into a temporary
 * script domain and walks the manager's rows by id. Callers get the manager first and then one row
 * at a time through callbacks, and read fields with accessors that fall back to 0 or empty text.
 */
#include "tools/localserver/core/guild/script_table.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"

using engine::script::Value;

namespace {

constexpr const char* kHelper = "shared/config_table";

std::optional<std::string> Read(const std::filesystem::path& file) {
  // Binary mode hands the script over byte for byte, without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Only a stored integer counts: a float or a number written as text also gives 0, so a caller
// cannot tell these from a real 0.
std::int64_t ScriptTableRow::Int(const char* name) const {
  if (!domain.HasField(row, name)) return 0;
  const Value v = domain.GetField(row, name);
  const auto* n = v.get_if<std::int64_t>();
  return n != nullptr ? *n : 0;
}

std::string ScriptTableRow::Text(const char* name) const {
  if (!domain.HasField(row, name)) return {};
  const Value v = domain.GetField(row, name);
  const auto* s = v.get_if<std::string>();
  return s != nullptr ? *s : std::string();
}

bool LoadScriptTable(const std::filesystem::path& scriptFile, const char* module, const char* manager, const char* what,
                     const std::function<void(engine::script::ScriptDomain&, const Value&)>& onManager,
                     const std::function<void(const ScriptTableRow&)>& onRow) {
  const std::optional<std::string> text = Read(scriptFile);
  if (!text) {
    ELOG_WARN("localserver: no {} script at {}: no {} rows", what, scriptFile.string(), what);
    return false;
  }
  // The module's folder lies one below the scripts' root (guild/..., modes/...).
  const std::filesystem::path helperFile = scriptFile.parent_path().parent_path() / (std::string(kHelper) + ".lua");
  std::vector<std::pair<std::string, std::string>> modules{{module, *text}};
  if (const std::optional<std::string> helper = Read(helperFile)) modules.emplace_back(kHelper, *helper);
  try {
    engine::script::ScriptDomain domain;
    domain.LoadAssembly(engine::script::BuildAssembly(modules), scriptFile.string());
    const Value mgr = domain.GetStaticField(std::string("Hot.") + manager, "Instance");
    const auto getConfig = domain.FindMethod(mgr, "GetConfig", 1);
    if (!getConfig) throw std::runtime_error(std::string(manager) + " has no GetConfig");
    if (onManager) onManager(domain, mgr);
    // Ids must run from 1 without a gap: with rows 1, 2 and 4, the walk stops at 3 and row 4 is
    // never read.
    for (std::uint32_t id = 1;; ++id) {
      const Value args[] = {Value(id)};
      const Value row = domain.Invoke(*getConfig, mgr, args);
      if (row.IsNil()) break;
      // The row refers to the local domain and value, so the callback must copy what it wants to
      // keep.
      onRow(ScriptTableRow{domain, row, id});
    }
  } catch (const engine::script::ScriptError& e) {
    throw std::runtime_error(scriptFile.string() + ": " + e.what());
  }
  return true;
}
