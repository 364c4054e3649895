/*
 * Holds the parts of ServerTables that need no template: the start-up checks of the table files
 * and the reporting of failed or undeclared reads. CheckFiles looks at the raw text of the files,
 * while CheckDeclared loads tables through the count callbacks that Declare stored, which also
 * fills the cache Get serves from.
 */
#include "tools/localserver/core/server/server_tables.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "config/framework/config_cut_check.h"
#include "engine/log/log.h"

void ServerTables::NotLoaded(std::string_view reader, const std::string& path, const char* why) {
  {
    std::lock_guard lock(mutex);
    // The path is lowercased, so "Item" and "item" from one reader give one warning.
    if (!reported.insert(std::string(reader) + "|" + Utf8::ToLowerAscii(path)).second) return;
  }
  ELOG_WARN("localserver: {} reads no {} table: {}", reader, path, why);
}

void ServerTables::CheckFiles() const {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(source.Root(), ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".txt") continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that does not open has its fail bit set without end-of-file, and is reported here.
    if (!in.good() && !in.eof()) throw std::runtime_error("table " + it->path().string() + " cannot be read");
    if (const auto line = FindCutTableRow(text, ConfigUtility::FIELD_LINE)) {
      throw std::runtime_error("table " + it->path().string() + " line " + std::to_string(*line) +
                               ": the row's cells do not match the header's (cut short or damaged)");
    }
  }
  // An error ends the walk early, so without this check an unreadable folder would pass.
  if (ec) throw std::runtime_error("tables folder " + source.Root().string() + " cannot be read: " + ec.message());
}

std::string ServerTables::RowName(const std::type_info& row) {
  int status = 0;
  char* name = abi::__cxa_demangle(row.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name != nullptr ? name : row.name();
  // The demangled name is allocated with malloc and is the caller's to free; null is fine here.
  std::free(name);
  return out;
}

void ServerTables::CheckDeclared() {
  // Copied so the lock is released before count runs: count calls Get, which takes the same
  // non-recursive mutex.
  std::vector<Declared> all;
  {
    std::lock_guard lock(mutex);
    for (const auto& [key, d] : declared) all.push_back(d);
  }
  for (const Declared& d : all) {
    const std::filesystem::path file = source.Root() / (d.path + ".txt");
    if (!std::filesystem::exists(file)) throw std::runtime_error("table " + file.string() + " is missing");
    std::size_t rows = 0;
    try {
      rows = d.count();
    } catch (const ConfigError& e) {
      throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (rows == 0 && d.rows == TableRows::Required) throw std::runtime_error("table " + file.string() + " has no rows");
  }
}

std::vector<std::string> ServerTables::UndeclaredReads() const {
  std::lock_guard lock(mutex);
  std::vector<std::string> out;
  for (const auto& [key, name] : read) {
    // Keys include the row type, so a table declared with one type and read with another is
    // listed.
    if (!declared.contains(key)) out.push_back(name);
  }
  return out;
}
