/*
 * Turns JSON text and values into typed C++ data in two ways. The record path is strict:
 * parseBodyObject yields the object, TirqSDKJsonReader looks up each member, and a wrong type or
 * range throws. The getter path is lenient: it reduces a value to text, parses that, and answers
 * problems with the caller's default and an optional report.
 */
#include "sdk/framework/tirq_sdk_json.h"
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <limits>

namespace TirqSDKFrameWork {

namespace {

// The message names the member and the JSON type it found, but not the value.
[[noreturn]] void typeError(const char* name, const char* expected, const nlohmann::json& got) {
  throw TirqSDKJsonError(std::string("member \"") + name + "\": expected " + expected + ", got " + got.type_name());
}

template <class Int>
Int readInteger(const char* name, const nlohmann::json& v) {
  // Unsigned has to be tested first: is_number_integer is also true for unsigned values, and
  // reading one above the int64 maximum as signed would turn it negative.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    // 3000000000 read as int32 fails this test and drops to the range error at the end.
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(u);
  } else if (v.is_number_integer()) {
    const auto s = v.get<std::int64_t>();
    if (s >= std::numeric_limits<Int>::min() && s <= std::numeric_limits<Int>::max()) return static_cast<Int>(s);
  } else {
    typeError(name, "an integer", v);
  }
  throw TirqSDKJsonError(std::string("member \"") + name + "\": integer out of range");
}

// The text form of a value, as the typed getters read it.
std::string textForm(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

template <class Int>
Int parseInteger(const nlohmann::json* value, Int def, const TirqSDKAPIJsonDataGetValueMgr::ErrorCallback& onError) {
  // A null pointer, a JSON null and an empty string all become empty text and share one report.
  const std::string text = value == nullptr || value->is_null() ? std::string() : textForm(*value);
  if (text.empty()) {
    if (onError) onError("jsonData = null");
    return def;
  }
  Int result{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars does not accept a leading plus, so "+5" is parsed from the 5. A lone "+" and "+-5"
  // keep the sign and fail as badly formed.
  if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
  const auto [end, ec] = std::from_chars(first, last, result);
  if (ec == std::errc::result_out_of_range) {
    if (onError) onError("ex:value was either too large or too small: " + text);
    return def;
  }
  // from_chars stops at the first character it cannot use: "1x" gives 1 with end before the x, so
  // the end check is what rejects it.
  if (ec != std::errc() || end != last) {
    if (onError) onError("ex:input string was not in a correct format: " + text);
    return def;
  }
  return result;
}

}  // namespace

// The pointer refers into the document the reader was built on and is valid only as long as that
// document.
const nlohmann::json* TirqSDKJsonReader::find(const char* name) const {
  const auto it = _object.find(name);
  return it == _object.end() ? nullptr : &*it;
}

void TirqSDKJsonReader::read(const char* name, std::int32_t& field) const {
  HOTFIX_VOID(TirqSDKJsonReader, read_0, name, field);
  if (const nlohmann::json* v = find(name)) field = readInteger<std::int32_t>(name, *v);
}

void TirqSDKJsonReader::read(const char* name, std::int64_t& field) const {
  HOTFIX_VOID(TirqSDKJsonReader, read_1, name, field);
  if (const nlohmann::json* v = find(name)) field = readInteger<std::int64_t>(name, *v);
}

void TirqSDKJsonReader::read(const char* name, bool& field) const {
  HOTFIX_VOID(TirqSDKJsonReader, read_2, name, field);
  const nlohmann::json* v = find(name);
  if (v == nullptr) return;
  if (!v->is_boolean()) typeError(name, "a boolean", *v);
  field = v->get<bool>();
}

void TirqSDKJsonReader::read(const char* name, std::optional<std::string>& field) const {
  HOTFIX_VOID(TirqSDKJsonReader, read_3, name, field);
  const nlohmann::json* v = find(name);
  if (v == nullptr) return;
  // An explicit null clears the field, whereas a missing member leaves its default.
  if (v->is_null()) {
    field.reset();
  } else if (v->is_string()) {
    field = v->get<std::string>();
  } else {
    typeError(name, "a string", *v);
  }
}

std::optional<nlohmann::json> parseBodyObject(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // With exceptions turned off the parser returns a discarded value, so the error raised below has
  // a fixed text that does not quote the body.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) throw TirqSDKJsonError("body is not JSON");
  // Has to come before the object check, which null would fail.
  if (j.is_null()) return std::nullopt;
  if (!j.is_object()) throw TirqSDKJsonError(std::string("body is not a JSON object but ") + j.type_name());
  return j;
}

std::string TirqSDKAPIJsonDataGetValueMgr::getString(const nlohmann::json* value, const std::string& def,
                                                     const ErrorCallback& onError) const {
  HOTFIX_RET(TirqSDKAPIJsonDataGetValueMgr, getString, value, def, onError);
  // Unlike the integer getters, an empty string counts as a value here and is returned as it is.
  if (value == nullptr || value->is_null()) {
    if (onError) onError("jsonData = null");
    return def;
  }
  return textForm(*value);
}

std::int32_t TirqSDKAPIJsonDataGetValueMgr::getInt(const nlohmann::json* value, std::int32_t def,
                                                   const ErrorCallback& onError) const {
  HOTFIX_RET(TirqSDKAPIJsonDataGetValueMgr, getInt, value, def, onError);
  return parseInteger<std::int32_t>(value, def, onError);
}

std::int64_t TirqSDKAPIJsonDataGetValueMgr::getLong(const nlohmann::json* value, std::int64_t def,
                                                    const ErrorCallback& onError) const {
  HOTFIX_RET(TirqSDKAPIJsonDataGetValueMgr, getLong, value, def, onError);
  return parseInteger<std::int64_t>(value, def, onError);
}

}  // namespace TirqSDKFrameWork
