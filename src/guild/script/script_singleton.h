#pragma once
// One script singleton of the hot-loaded code, reached by its name with the "Hot." prefix. The
// handle is taken once it exists and kept for the run. A typed call checks the type of the
// script's answer and gives the caller's empty value when the type, the method or the right
// answer is missing, with one log line per missing name; it never throws and never waits.
// Main thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/script/script_value.h"

class ILObjectModel;

class ScriptSingleton {
 public:
  using Value = engine::script::Value;

  explicit ScriptSingleton(std::string typeName) : name(std::move(typeName)) {}

  // The handle, or null (logged once) while the script has no such singleton.
  ILObjectModel* Handle();
  // The method's answer when it is of `kind` (nil passes for a text or a record); none otherwise.
  std::optional<Value> Call(std::string_view method, Value::Kind kind, std::span<const Value> args = {});
  // Whether the method ran.
  bool Run(std::string_view method, std::span<const Value> args = {});

  bool Bool(std::string_view method, std::span<const Value> args = {});
  std::int64_t Integer(std::string_view method, std::span<const Value> args = {});
  // The text, or the empty text for null.
  std::string Text(std::string_view method, std::span<const Value> args = {});
  // A script object or nil.
  Value Object(std::string_view method, std::span<const Value> args = {});
  template <class T>
  std::optional<T> Record(std::string_view method, std::span<const Value> args = {}) {
    const std::optional<Value> v = Call(method, Value::Kind::Record, args);
    if (!v || v->IsNil()) return std::nullopt;
    const auto* r = v->get_if<engine::script::Record>();
    const auto* typed = r != nullptr ? dynamic_cast<const T*>(r->get()) : nullptr;
    if (typed == nullptr) {
      MissingMethod(method, "answered a record of another type");
      return std::nullopt;
    }
    return *typed;
  }

  const std::string& Name() const { return name; }

  // Logs the first time a name misses; tests read the count of lines.
  static void Missing(const std::string& what, const char* why);
  static std::size_t LoggedMisses();
  // Forgets every logged name (a new script domain may have them).
  static void ResetMisses();

 protected:
  // The key of a missing method in the log.
  void MissingMethod(std::string_view method, const char* why) { Missing(name + "." + std::string(method), why); }

 private:
  std::string name;
  ILObjectModel* handle = nullptr;
};
