#pragma once
// Body encoding of the bridge. A result body is read into a fresh record: each member of the text
// sets the field of the same name (case-sensitive, strictly typed: an int field takes a JSON
// integer in range, a string field a JSON string or null, a bool field a JSON boolean); members
// the text lacks keep the record's defaults and members the record lacks are ignored. Anything
// else raises TirqSDKJsonError. A request body is written as an ordered JSON object.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

class TirqSDKJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TirqSDKJsonReader {
 public:
  explicit TirqSDKJsonReader(const nlohmann::json& object) : _object(object) {
    HOTFIX_CTOR(TirqSDKJsonReader, ctor, object);
  }
  void read(const char* name, std::int32_t& field) const;
  void read(const char* name, std::int64_t& field) const;
  void read(const char* name, bool& field) const;
  void read(const char* name, std::optional<std::string>& field) const;

 private:
  const nlohmann::json* find(const char* name) const;
  const nlohmann::json& _object;
};

// The parsed body object; nullopt for an empty text or the text null. Throws TirqSDKJsonError
// for text that is not JSON or not an object.
std::optional<nlohmann::json> parseBodyObject(std::string_view text);

// A record R with `void readJson(const TirqSDKJsonReader&)` read from a body text.
template <class R>
std::optional<R> readRecord(std::string_view text) {
  std::optional<nlohmann::json> object = parseBodyObject(text);
  if (!object) return std::nullopt;
  R record;
  record.readJson(TirqSDKJsonReader(*object));
  return record;
}

// A string member of a request body: the text, or null when absent.
inline nlohmann::ordered_json jsonText(const std::optional<std::string>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// A request record: written member by member in its declared order.
class ITirqSDKRequestData {
 public:
  virtual ~ITirqSDKRequestData() = default;
  virtual nlohmann::ordered_json toJson() const = 0;
};

// Typed reads of single JSON values, reporting problems to an optional callback.
class TirqSDKAPIJsonDataGetValueMgr {
 public:
  using ErrorCallback = std::function<void(const std::string&)>;
  // The value's text form (a string's own text, else its JSON text); "jsonData = null" and the
  // default when there is no value.
  std::string getString(const nlohmann::json* value, const std::string& def, const ErrorCallback& onError = {}) const;
  // The text form parsed as a signed decimal integer; "jsonData = null" for no value or an empty
  // text, "ex:" and the parse error when it does not parse; the default in both cases.
  std::int32_t getInt(const nlohmann::json* value, std::int32_t def, const ErrorCallback& onError = {}) const;
  std::int64_t getLong(const nlohmann::json* value, std::int64_t def, const ErrorCallback& onError = {}) const;
};

}  // namespace TirqSDKFrameWork
