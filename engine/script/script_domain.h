#pragma once
// The application domain of hot-loaded script code, on Lua 5.4. An assembly is an engine bundle
// whose text entries are Lua modules; loading runs every module once (a module may `require`
// another first). Scripts define their types through the `hot` library:
//
//   local Base = hot.class("Hot.Base", { fields = { count = 0, owner = hot.null } })
//   local App  = hot.class("Hot.HotApp", { base = "Hot.Base", static = { Instance = hot.null } })
//   function App:ctor(n) self.count = n end          -- constructor, instance fields
//   function App:Show(a, b) end                      -- instance method: first parameter `self`
//   function App.Init() App.Instance = hot.new("Hot.HotApp", 1) end   -- static method
//   hot.enum("Hot.eTab", { "Info", "Member", { "Apply", 5 } })
//   local Fix = hot.class("Hot.GameMgrFix", { patch = { class = "GameMgr", platforms = { "Android" } } })
//   function Fix.Init(mgr) end
//   hot.replace(Fix, "Init", { method = "Init" })      -- fills GameMgr / __Hotfix_Init
//   hot.class("Hot.Starter", { autostart = true })   -- its static Init runs after loading
//
// Methods are found by name and parameter count, base classes included. Values cross as
// engine::script::Value; protocol records are read and written field by field (`rec.level = 3`,
// `hot.record("pb.MsgX")`, `hot.parse`, `hot.encode`, `hot.has`). Native functions are offered
// to scripts as `client.<library>.<name>`. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/script_value.h"

struct lua_State;

namespace engine::script {

struct DomainState;

// A script value (object, function, class table) kept alive while the reference lives.
class ScriptRef {
 public:
  ScriptRef(std::weak_ptr<DomainState> state, int ref) : state_(std::move(state)), ref_(ref) {}
  ~ScriptRef();
  ScriptRef(const ScriptRef&) = delete;
  ScriptRef& operator=(const ScriptRef&) = delete;
  int ref() const { return ref_; }
  // The domain's state, or null once the domain is gone.
  std::shared_ptr<DomainState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<DomainState> state_;
  int ref_;
};

struct ScriptMethod {
  std::shared_ptr<ScriptRef> function;
  std::string name;
  int32_t paramCount = 0;
  bool isStatic = false;
};

// A replacement mark of one script method, after the type's own mark has been applied.
struct ReplacementMark {
  std::string scriptType;
  std::string scriptMethod;
  std::string patchedClass;
  std::string slotName;  // "__Hotfix_<method>" or "_c__Hotfix_<ctor...>"
  std::optional<std::vector<std::string>> typePlatforms;
  std::optional<std::vector<std::string>> methodPlatforms;
};

class ScriptDomain {
 public:
  using NativeFunction = std::function<Value(std::span<const Value>)>;

  ScriptDomain();
  ~ScriptDomain();
  ScriptDomain(const ScriptDomain&) = delete;
  ScriptDomain& operator=(const ScriptDomain&) = delete;

  // Runs every module of the assembly. Throws ScriptError for a malformed bundle or a module
  // that fails; types defined before the failure stay.
  void LoadAssembly(std::string_view bytes, std::string_view source);
  bool HasAssembly() const { return assemblyLoaded_; }

  // Full names of the loaded types (classes and enumerations), in definition order.
  std::vector<std::string> TypeNames() const;
  bool HasType(std::string_view fullName) const;
  bool IsEnum(std::string_view fullName) const;
  // The type's full name of a script object; none for any other value.
  std::optional<std::string> TypeNameOf(const Value& object) const;

  // A new object of the type made with the arguments; ScriptNotFound for an unknown type.
  Value Instantiate(std::string_view fullName, std::span<const Value> args);
  // An instance method of the object's class (base classes included) with exactly that many
  // parameters; none when there is none.
  std::optional<ScriptMethod> FindMethod(const Value& object, std::string_view name, int32_t paramCount);
  std::optional<ScriptMethod> FindStaticMethod(std::string_view fullName, std::string_view name, int32_t paramCount);
  // Calls the method (receiver ignored for a static one); the first result, nil for none.
  // ScriptError carries an error raised by the script.
  Value Invoke(const ScriptMethod& method, const Value& receiver, std::span<const Value> args);
  // Calls any script function value.
  Value Call(const ScriptRef& function, std::span<const Value> args);
  // The same, keeping every result in order (none for a function that returns nothing).
  std::vector<Value> CallAll(const ScriptRef& function, std::span<const Value> args);
  // Finds and calls a static method by its argument count; ScriptNotFound when there is none.
  Value InvokeStatic(std::string_view fullName, std::string_view method, std::span<const Value> args);

  // Instance fields: a field exists when its class declares it or the object holds a value under
  // the name. ScriptNotFound for a missing field.
  Value GetField(const Value& object, std::string_view name);
  void SetField(const Value& object, std::string_view name, const Value& value);
  bool HasField(const Value& object, std::string_view name);
  Value GetStaticField(std::string_view fullName, std::string_view name);
  void SetStaticField(std::string_view fullName, std::string_view name, const Value& value);
  bool HasStaticField(std::string_view fullName, std::string_view name);

  // Members of a script enumeration in declaration order; ScriptNotFound for an unknown one.
  std::vector<std::pair<std::string, int32_t>> EnumMembers(std::string_view fullName);

  // Replacement marks of the loaded types and the types marked for automatic start.
  std::vector<ReplacementMark> ReplacementMarks();
  std::vector<std::string> AutoStartTypes();
  // Fills the hook slots named by the marks that apply on `platform`; returns how many slots
  // were filled. Skipped marks and missing slots are logged.
  int32_t InstallHooks(std::string_view platform);

  // Offers a native function to scripts as client.<library>.<name>.
  void RegisterNative(std::string_view library, std::string_view name, NativeFunction fn);

  // A native function as a script value (it can be stored in a script's delegate field).
  Value MakeFunction(NativeFunction fn);
  // Delegate combination: `a` followed by `b`; removal takes out the last occurrence of `b`.
  Value CombineDelegates(const Value& a, const Value& b);
  Value RemoveDelegate(const Value& a, const Value& b);
  bool IsCallable(const Value& v);

  // The native object that wraps a script object, and back.
  void SetCounterpart(const Value& object, ClientObject wrapper);
  std::optional<ClientObject> GetCounterpart(const Value& object);

  lua_State* state() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::shared_ptr<DomainState> shared_;
  bool assemblyLoaded_ = false;
  bool hooksInstalled_ = false;
};

// Builds an assembly (an engine bundle of Lua text entries) from module names and their sources.
std::string BuildAssembly(const std::vector<std::pair<std::string, std::string>>& modules);

}  // namespace engine::script
