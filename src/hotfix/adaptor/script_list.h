#pragma once
// Lists that scripts answer with: a script array (items 1..n), or a native list handed over
// as it was; nil for no list.
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/script/script_domain.h"

namespace il_adaptor_detail {

// The items of a script array, in order.
std::vector<engine::script::Value> ScriptArrayItems(engine::script::ScriptDomain& domain,
                                                    const engine::script::Value& array);

template <class T>
std::optional<std::vector<T>> ReadList(engine::script::ScriptDomain* domain, const engine::script::Value& v,
                                       std::string_view method) {
  using engine::script::Value;
  if (v.IsNil()) return std::nullopt;
  if (const auto* o = v.get_if<engine::script::ClientObject>()) {
    if (o->type != nullptr && *o->type == typeid(std::vector<T>)) return *static_cast<const std::vector<T>*>(o->ptr);
  }
  if (v.script() == nullptr || domain == nullptr) {
    throw engine::script::ScriptCastError(std::string(method) + " answered a " + Value::KindName(v.kind()) +
                                          ", not a list");
  }
  std::vector<T> out;
  for (const Value& item : ScriptArrayItems(*domain, v)) out.push_back(engine::script::FromValue<T>(item));
  return out;
}

}  // namespace il_adaptor_detail
