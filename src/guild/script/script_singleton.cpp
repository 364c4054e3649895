#include "guild/script/script_singleton.h"

#include <set>

#include "engine/log/log.h"
#include "hotfix/model/il_object_model.h"

namespace {
std::set<std::string>& Logged() {
  static std::set<std::string> names;
  return names;
}
}  // namespace

void ScriptSingleton::Missing(const std::string& what, const char* why) {
  if (Logged().insert(what).second) ELOG_WARN("guild script: {} {}; the empty value stands in", what, why);
}

std::size_t ScriptSingleton::LoggedMisses() { return Logged().size(); }
void ScriptSingleton::ResetMisses() { Logged().clear(); }

ILObjectModel* ScriptSingleton::Handle() {
  if (handle != nullptr) return handle;
  try {
    handle = ILObjectModel::GetSingleInstance(name, true);
  } catch (const std::exception& e) {
    ELOG_WARN("guild script: Hot.{} unreadable: {}", name, e.what());
  }
  if (handle == nullptr) Missing("Hot." + name, "is not loaded");
  return handle;
}

std::optional<ScriptSingleton::Value> ScriptSingleton::Call(std::string_view method, Value::Kind kind,
                                                           std::span<const Value> args) {
  ILObjectModel* h = Handle();
  if (h == nullptr) return std::nullopt;
  Value result;
  try {
    if (!h->Invoke<Value>(method, result, args)) {
      MissingMethod(method, "is no method of the script");
      return std::nullopt;
    }
  } catch (const std::exception& e) {
    ELOG_WARN("guild script: {}.{} failed: {}", name, method, e.what());
    return std::nullopt;
  }
  const bool nilPasses = kind == Value::Kind::String || kind == Value::Kind::Record || kind == Value::Kind::Script;
  if (result.kind() == kind || (nilPasses && result.IsNil())) return result;
  MissingMethod(method, (std::string("answered a ") + Value::KindName(result.kind()) + ", not a " + Value::KindName(kind)).c_str());
  return std::nullopt;
}

bool ScriptSingleton::Run(std::string_view method, std::span<const Value> args) {
  ILObjectModel* h = Handle();
  if (h == nullptr) return false;
  try {
    if (h->Invoke(method, args)) return true;
    MissingMethod(method, "is no method of the script");
  } catch (const std::exception& e) {
    ELOG_WARN("guild script: {}.{} failed: {}", name, method, e.what());
  }
  return false;
}

bool ScriptSingleton::Bool(std::string_view method, std::span<const Value> args) {
  const auto v = Call(method, Value::Kind::Bool, args);
  return v && *v->get_if<bool>();
}

std::int64_t ScriptSingleton::Integer(std::string_view method, std::span<const Value> args) {
  const auto v = Call(method, Value::Kind::Int, args);
  return v ? *v->get_if<std::int64_t>() : 0;
}

std::string ScriptSingleton::Text(std::string_view method, std::span<const Value> args) {
  const auto v = Call(method, Value::Kind::String, args);
  const auto* s = v ? v->get_if<std::string>() : nullptr;
  return s != nullptr ? *s : std::string();
}

ScriptSingleton::Value ScriptSingleton::Object(std::string_view method, std::span<const Value> args) {
  const auto v = Call(method, Value::Kind::Script, args);
  return v ? *v : Value();
}
