/*
 * Takes the first line, strips any trailing carriage returns and returns it only if it is
 * non-empty and free of spaces and tabs.
 */
#include "core/util/developer_token_file.h"

#include <fstream>

std::optional<std::string> DeveloperTokenFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.empty() || line.find_first_of(" \t") != std::string::npos) return std::nullopt;
  return line;
}
