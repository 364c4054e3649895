#pragma once
// Handles on script objects, the static side of script classes and script enumerations. Native
// code reaches script code only by names through these.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/script/script_domain.h"

class ILObjectModel {
 public:
  using Value = engine::script::Value;
  using ScriptDomain = engine::script::ScriptDomain;

  ILObjectModel() = default;
  // A new object of "Hot." + name made with the arguments, in ILApp's domain.
  ILObjectModel(std::string_view name, std::span<const Value> args);
  explicit ILObjectModel(Value script);
  ILObjectModel(ScriptDomain* domain, Value script);

  const Value& Instance() const { return instance; }
  void SetInstance(Value v) { instance = std::move(v); }
  ScriptDomain* AppDomain() const { return appDomain; }
  void SetAppDomain(ScriptDomain* d) { appDomain = d; }

  // The handle of a script class's single instance (its static Instance), cached for the run
  // once found; null while the script has none.
  static ILObjectModel* GetSingleInstance(std::string_view name, bool withHot);
  // Its native counterpart when that is a T.
  template <class T>
  static T* GetSingleInstance(std::string_view name, bool withHot) {
    ILObjectModel* m = GetSingleInstance(name, withHot);
    return m == nullptr ? nullptr : m->AsCLR<T>();
  }

  // The core call: true when a method of that name and parameter count was called.
  bool Invoke(std::string_view method, int32_t paramCount, std::span<const Value> args);
  bool Invoke(std::string_view method, std::span<const Value> args = {}) {
    return Invoke(method, static_cast<int32_t>(args.size()), args);
  }
  bool InvokeSingleArg(std::string_view method, const Value& arg);

  template <class T>
  bool Invoke(std::string_view method, int32_t paramCount, T& out, std::span<const Value> args) {
    Value r;
    if (!CoreInvoke(method, paramCount, args, &r)) {
      out = T{};
      return false;
    }
    out = engine::script::FromValue<T>(r);
    return true;
  }
  template <class T>
  bool Invoke(std::string_view method, T& out, std::span<const Value> args = {}) {
    return Invoke<T>(method, static_cast<int32_t>(args.size()), out, args);
  }
  template <class T>
  bool InvokeSingleArg(std::string_view method, const Value& arg, T& out) {
    singleArgCache[0] = arg;
    return Invoke<T>(method, 1, out, singleArgCache);
  }
  template <class T>
  T GetMethodReturn(std::string_view method) {
    T out{};
    Invoke<T>(method, 0, out, {});
    return out;
  }
  template <class T>
  T GetMethodReturn(std::string_view method, const Value& arg) {
    T out{};
    InvokeSingleArg<T>(method, arg, out);
    return out;
  }
  template <class T>
  T GetMethodReturn(std::string_view method, std::span<const Value> args) {
    T out{};
    Invoke<T>(method, out, args);
    return out;
  }
  template <class T>
  T GetMethodReturnWithMutilArgs(std::string_view method, std::span<const Value> args) {
    return GetMethodReturn<T>(method, args);
  }
  int32_t GetMethodEnumValueReturn(std::string_view method) { return GetMethodReturn<int32_t>(method); }
  int32_t GetMethodEnumValueReturn(std::string_view method, const Value& arg) {
    return GetMethodReturn<int32_t>(method, arg);
  }
  int32_t GetMethodEnumValueReturn(std::string_view method, std::span<const Value> args) {
    return GetMethodReturn<int32_t>(method, args);
  }

  // Fields by name; a missing field throws engine::script::ScriptNotFound.
  Value GetFieldValue(std::string_view name) const;
  template <class T>
  T GetFieldValue(std::string_view name) const {
    return engine::script::FromValue<T>(GetFieldValue(name));
  }
  void SetFieldValue(std::string_view name, const Value& value);

  // The read accessor "get_" + name, looked up on every call.
  template <class T>
  bool GetPropertyValue(std::string_view name, T& out) {
    Value r;
    if (!CallProperty(name, &r)) {
      out = T{};
      return false;
    }
    out = engine::script::FromValue<T>(r);
    return true;
  }
  template <class T>
  T GetPropertyValue(std::string_view name) {
    T out{};
    GetPropertyValue<T>(name, out);
    return out;
  }

  // Adds a callable to (or removes it from) the script's delegate field; nothing happens when the
  // value is not callable or the field does not exist.
  void AddDelegate(std::string_view field, const Value& callable);
  void RemoveDelegate(std::string_view field, const Value& callable);

  // The native counterpart of the script object when it is a T.
  template <class T>
  T* AsCLR() const {
    if (appDomain == nullptr) return nullptr;
    std::optional<engine::script::ClientObject> c = appDomain->GetCounterpart(instance);
    if (!c || c->type == nullptr || *c->type != typeid(T)) return nullptr;
    return static_cast<T*>(c->ptr);
  }

 private:
  bool CoreInvoke(std::string_view method, int32_t paramCount, std::span<const Value> args, Value* result);
  bool CallProperty(std::string_view name, Value* result);
  ScriptDomain& Domain() const;

  Value instance;
  ScriptDomain* appDomain = nullptr;
  // Keyed by name and parameter count, so calls with different counts never share an answer.
  std::unordered_map<std::string, std::optional<engine::script::ScriptMethod>> methodDict;
  std::unordered_map<std::string, bool> methodInvokingDict;
  std::vector<Value> singleArgCache = std::vector<Value>(1);
};

class ILObjectModelExtensions {
 public:
  // A new handle on a script object or on the script object behind a wrapper; std::invalid_argument
  // for anything else.
  static ILObjectModel AsILModel(const engine::script::Value& obj);
  template <class T>
  static T* AsCLR(const ILObjectModel& handle) {
    return handle.AsCLR<T>();
  }
  template <class T>
  static T* AsCLR(const engine::script::Value& script) {
    return ILObjectModel(script).AsCLR<T>();
  }
};

class ILStaticClassModel {
 public:
  using Value = engine::script::Value;

  // The model of "Hot." + name, made once for the run.
  static ILStaticClassModel& Get(std::string_view name);
  // Takes the loaded type of that full name; ScriptNotFound when it is not loaded.
  explicit ILStaticClassModel(std::string fullName);

  // A static text field, cached after the first read; the empty text when there is no such field.
  const std::string& GetValue(std::string_view field);
  const std::string& operator[](std::string_view field) { return GetValue(field); }
  Value GetFieldValue(std::string_view field) const;
  template <class T>
  T GetFieldValue(std::string_view field) const {
    return engine::script::FromValue<T>(GetFieldValue(field));
  }

  template <class T>
  bool GetILPropertyValue(std::string_view name, T& out) {
    Value r;
    if (!CallStatic("get_" + std::string(name), 0, {}, &r, false)) {
      out = T{};
      return false;
    }
    out = engine::script::FromValue<T>(r);
    return true;
  }
  template <class T>
  T GetILPropertyValue(std::string_view name) {
    T out{};
    GetILPropertyValue<T>(name, out);
    return out;
  }

  bool Invoke(std::string_view method, std::span<const Value> args = {}) {
    return CallStatic(method, static_cast<int32_t>(args.size()), args, nullptr, true);
  }
  bool InvokeSingleArg(std::string_view method, const Value& arg) {
    singleArgCache[0] = arg;
    return Invoke(method, std::span<const Value>(singleArgCache));
  }
  template <class T>
  bool Invoke(std::string_view method, T& out, std::span<const Value> args = {}) {
    Value r;
    if (!CallStatic(method, static_cast<int32_t>(args.size()), args, &r, true)) {
      out = T{};
      return false;
    }
    out = engine::script::FromValue<T>(r);
    return true;
  }
  template <class T>
  bool InvokeSingleArg(std::string_view method, const Value& arg, T& out) {
    singleArgCache[0] = arg;
    return Invoke<T>(method, out, std::span<const Value>(singleArgCache));
  }
  template <class T>
  T GetMethodReturn(std::string_view method, std::span<const Value> args = {}) {
    T out{};
    Invoke<T>(method, out, args);
    return out;
  }
  template <class T>
  T GetMethodReturn(std::string_view method, const Value& arg) {
    T out{};
    InvokeSingleArg<T>(method, arg, out);
    return out;
  }
  int32_t GetMethodEnumValueReturn(std::string_view method) { return GetMethodReturn<int32_t>(method); }

  void AddDelegate(std::string_view field, const Value& callable);
  void RemoveDelegate(std::string_view field, const Value& callable);

  const std::string& ToString() const { return type; }

 private:
  bool CallStatic(std::string_view method, int32_t count, std::span<const Value> args, Value* result, bool cached);
  engine::script::ScriptDomain& Domain() const;

  std::string type;
  std::unordered_map<std::string, std::string> defCache;
  std::unordered_map<std::string, std::optional<engine::script::ScriptMethod>> methodDict;
  std::vector<Value> singleArgCache = std::vector<Value>(1);
};

class ILEnumModel {
 public:
  // The model of the enumeration "Hot." + name, made once for the run; ScriptNotFound when it is
  // not loaded.
  static ILEnumModel& Get(std::string_view name);
  explicit ILEnumModel(std::string fullName);

  // The member's value; -1 when there is no such member. Answers are cached, misses included.
  int32_t GetValue(std::string_view member);
  int32_t operator[](std::string_view member) { return GetValue(member); }

 private:
  std::string enumType;
  std::vector<std::pair<std::string, int32_t>> fields;
  std::unordered_map<std::string, int32_t> cache;
};
