#pragma once
// The rows of a script table manager (content/scripts, built on shared/config_table), read the
// way the client reads them: the module and the shared helper it requires loaded into a domain
// of their own, then the manager's GetConfig asked for ids from 1 until the first without a row.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/script/script_domain.h"

struct ScriptTableRow {
  engine::script::ScriptDomain& domain;
  const engine::script::Value& row;
  std::uint32_t id;

  // A field of the row; 0 when it is missing or not an integer.
  std::int64_t Int(const char* name) const;
  // The empty text when it is missing or not a text.
  std::string Text(const char* name) const;
};

// Calls `onManager` once with the manager (for its own fields), then `onRow` for each row. False
// without the file (logged as having no `what`); throws std::runtime_error naming the file when
// it does not load.
bool LoadScriptTable(const std::filesystem::path& scriptFile, const char* module, const char* manager, const char* what,
                     const std::function<void(engine::script::ScriptDomain&, const engine::script::Value&)>& onManager,
                     const std::function<void(const ScriptTableRow&)>& onRow);
