#pragma once
// The developer token handed to the local server and the client in one file: its first line,
// without the line end. A token is one word of the developer-command line, so a first line that is
// empty or holds a space or tab is no token. Any thread.
#include <filesystem>
#include <optional>
#include <string>

class DeveloperTokenFile {
 public:
  // None when the file is missing, unreadable or its first line is no token.
  static std::optional<std::string> Read(const std::filesystem::path& file);
};
