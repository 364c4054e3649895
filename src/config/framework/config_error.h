#pragma once
// Errors of table data. A bad cell throws ConfigError from inside a row's load step; the loader
// adds the table and the line and passes ConfigLoadError on to whoever started the load.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include "core/util/hotfix_hook.h"

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigLoadError : public ConfigError {
 public:
  ConfigLoadError(std::string_view tableName, uint32_t lineNumber, std::string_view reason);
  const std::string& TableName() const { return tableName_; }
  uint32_t LineNumber() const {
    HOTFIX_RET(ConfigLoadError, LineNumber);
    return lineNumber_;
  }
  const std::string& Reason() const { return reason_; }

 private:
  std::string tableName_;
  uint32_t lineNumber_;
  std::string reason_;
};

// A cell text shortened for an error line, so a runaway cell cannot flood the log.
std::string ConfigErrorQuote(std::string_view text);
