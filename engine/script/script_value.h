#pragma once
// Values that cross between native code and scripts: nil, booleans, 64-bit integers, floats,
// texts, protocol records, engine objects, client objects, and references to script values
// (objects, functions, classes). Header-only, so code that only forwards hooked calls needs no
// link to the interpreter.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

#include "engine/core/object.h"

namespace google::protobuf {
class Message;
}

namespace engine::script {

class ScriptRef;  // a script value kept alive by the domain (defined by the interpreter)

// A native object that stands for a script object (a cross-binding wrapper).
class IScriptBacked {
 public:
  virtual ~IScriptBacked() = default;
  virtual std::shared_ptr<ScriptRef> GetScriptObject() const = 0;
};

// A client object handed to a script: the script can only hold it and pass it back.
struct ClientObject {
  void* ptr = nullptr;
  const std::type_info* type = nullptr;
  IScriptBacked* backed = nullptr;  // set when the object wraps a script object
  bool operator==(const ClientObject& o) const { return ptr == o.ptr; }
};

using Record = std::shared_ptr<google::protobuf::Message>;
using EngineObject = ObjectRef<Object>;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// An unknown type, method or field.
class ScriptNotFound : public ScriptError {
 public:
  using ScriptError::ScriptError;
};
// A value that cannot become the native type asked for.
class ScriptCastError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Record, EngineObject,
                               ClientObject, std::shared_ptr<ScriptRef>>;
  enum class Kind : uint8_t { Nil, Bool, Int, Float, String, Record, EngineObject, ClientObject, Script };

  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
    requires std::is_same_v<T, bool>
  Value(T b) : v_(b) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  Value(T n) : v_(static_cast<int64_t>(n)) {}  // a uint64 wraps into the signed range
  template <class T>
    requires std::is_enum_v<T>
  Value(T e) : v_(static_cast<int64_t>(e)) {}
  Value(float f) : v_(static_cast<double>(f)) {}
  Value(double d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(Record r) : v_(std::move(r)) {}
  Value(EngineObject o) : v_(std::move(o)) {}
  Value(ClientObject o) : v_(o) {}
  Value(std::shared_ptr<ScriptRef> r) : v_(std::move(r)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool IsNil() const { return kind() == Kind::Nil; }
  const Storage& storage() const { return v_; }

  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&v_);
  }
  // A script value (object, function), or null.
  const std::shared_ptr<ScriptRef>* script() const { return std::get_if<std::shared_ptr<ScriptRef>>(&v_); }

  static const char* KindName(Kind k) {
    switch (k) {
      case Kind::Nil: return "nil";
      case Kind::Bool: return "bool";
      case Kind::Int: return "integer";
      case Kind::Float: return "float";
      case Kind::String: return "text";
      case Kind::Record: return "record";
      case Kind::EngineObject: return "engine object";
      case Kind::ClientObject: return "client object";
      case Kind::Script: return "script value";
    }
    return "unknown";
  }

 private:
  Storage v_;
};

// A client object by pointer; wrappers of script objects are recognised.
template <class T>
  requires(std::is_object_v<T>)
ClientObject MakeClientObject(T* p) {
  ClientObject o;
  o.ptr = const_cast<std::remove_const_t<T>*>(p);
  o.type = &typeid(std::remove_const_t<T>);
  if constexpr (std::is_base_of_v<IScriptBacked, std::remove_const_t<T>>) o.backed = const_cast<std::remove_const_t<T>*>(p);
  return o;
}

// Native argument to a value. Records are copied: the script sees the record as it was passed.
template <class T>
Value ToValue(T&& x) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<D, Value>) {
    return std::forward<T>(x);
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
    return Value(EngineObject(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(x)));
  } else if constexpr (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>) {
    return x == nullptr ? Value() : Value(MakeClientObject(x));
  } else if constexpr (std::is_same_v<D, std::optional<std::string>>) {
    return x ? Value(*x) : Value();
  } else if constexpr (std::is_class_v<D> && std::is_base_of_v<google::protobuf::Message, D>) {
    auto copy = std::make_shared<D>(x);
    return Value(Record(std::move(copy)));
  } else if constexpr (std::is_constructible_v<Value, T&&>) {
    return Value(std::forward<T>(x));
  } else if constexpr (std::is_pointer_v<D> && std::is_object_v<std::remove_pointer_t<D>>) {
    return x == nullptr ? Value() : Value(MakeClientObject(x));
  } else if constexpr (std::is_class_v<D>) {
    // Any other native value crosses as a handle to the argument, valid for the call.
    return Value(MakeClientObject(&x));
  } else {
    static_assert(sizeof(D) == 0, "this type cannot cross to a script");
  }
}

[[noreturn]] inline void ThrowCast(const Value& v, const char* wanted) {
  throw ScriptCastError(std::string("cannot convert a ") + Value::KindName(v.kind()) + " to " + wanted);
}

// A script result to a native type. Value types must be present (nil for an int is an error);
// reference-like types (texts that can be absent, records, objects) take nil as empty.
template <class T>
T FromValue(const Value& v) {
  if constexpr (std::is_same_v<T, Value>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto b = v.get_if<bool>()) return *b;
    ThrowCast(v, "bool");
  } else if constexpr (std::is_enum_v<T>) {
    if (auto n = v.get_if<int64_t>()) return static_cast<T>(*n);
    ThrowCast(v, "enumeration value");
  } else if constexpr (std::is_integral_v<T>) {
    if (auto n = v.get_if<int64_t>()) return static_cast<T>(*n);  // keeps the low bits, like a cast
    if (auto d = v.get_if<double>()) {
      if (static_cast<double>(static_cast<int64_t>(*d)) == *d) return static_cast<T>(static_cast<int64_t>(*d));
    }
    ThrowCast(v, "integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (auto d = v.get_if<double>()) return static_cast<T>(*d);
    if (auto n = v.get_if<int64_t>()) return static_cast<T>(*n);
    ThrowCast(v, "float");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto s = v.get_if<std::string>()) return *s;
    ThrowCast(v, "text");
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (v.IsNil()) return std::nullopt;
    if (auto s = v.get_if<std::string>()) return *s;
    ThrowCast(v, "text");
  } else if constexpr (std::is_same_v<T, std::shared_ptr<ScriptRef>>) {
    if (v.IsNil()) return nullptr;
    if (auto s = v.script()) return *s;
    ThrowCast(v, "script object");
  } else if constexpr (std::is_same_v<T, Record>) {
    if (v.IsNil()) return nullptr;
    if (auto r = v.get_if<Record>()) return *r;
    ThrowCast(v, "record");
  } else if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
    if (auto r = v.get_if<Record>()) {
      if (auto* typed = dynamic_cast<const T*>(r->get())) return *typed;
    }
    ThrowCast(v, "record of the expected type");
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
    if (v.IsNil()) return nullptr;
    if (auto o = v.get_if<EngineObject>()) {
      if (o->Get() == nullptr) return nullptr;
      if (auto* typed = dynamic_cast<T>(o->Get())) return typed;
    }
    ThrowCast(v, "engine object of the expected type");
  } else if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
    using C = std::remove_const_t<std::remove_pointer_t<T>>;
    if (v.IsNil()) return nullptr;
    if (auto o = v.get_if<ClientObject>()) {
      if (o->type != nullptr && *o->type == typeid(C)) return static_cast<C*>(o->ptr);
    }
    ThrowCast(v, "client object of the expected type");
  } else if constexpr (std::is_pointer_v<T> && std::is_object_v<std::remove_pointer_t<T>>) {
    using C = std::remove_const_t<std::remove_pointer_t<T>>;
    if (v.IsNil()) return nullptr;
    if (auto o = v.get_if<ClientObject>()) {
      if (o->type != nullptr && *o->type == typeid(C)) return static_cast<C*>(o->ptr);
    }
    ThrowCast(v, "client object of the expected type");
  } else if constexpr (std::is_class_v<T> && std::is_copy_constructible_v<T>) {
    // Other native values come back as a handle to a native value of the same type (copied), or
    // nil for the type's empty value.
    if (auto o = v.get_if<ClientObject>()) {
      if (o->type != nullptr && *o->type == typeid(T)) return *static_cast<const T*>(o->ptr);
    }
    if constexpr (std::is_default_constructible_v<T>) {
      if (v.IsNil()) return T{};
    }
    ThrowCast(v, "native value of the expected type");
  } else {
    static_assert(sizeof(T) == 0, "this type cannot come from a script");
  }
}

}  // namespace engine::script
