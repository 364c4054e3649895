#pragma once
// The script object behind one forwarding room module: "Hot." + its class name, made with the
// module's constructor arguments in the hot-fix host's domain when that domain has loaded the
// class. Calls go by method name and argument count; a method that is missing or still running
// is skipped (false, no result) and a script error is logged and skipped the same way. Main
// thread only.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/script_value.h"
#include "hotfix/model/il_object_model.h"

namespace engine {
class GameObject;
}

class FightShowScript {
 public:
  using Value = engine::script::Value;

  // None when no domain is loaded, it holds no such class, or making the object fails (logged).
  static std::unique_ptr<FightShowScript> Make(std::string_view _className, std::span<const Value> _args);
  // What Make would find; tests may point it at their own domain. Null restores the hot-fix host.
  static void SetDomainSource(std::function<engine::script::ScriptDomain*()> _source);
  // A native step as a script function of the domain Make would use; none without a domain.
  static Value Step(std::function<void()> _step);

  FightShowScript(std::string _className, ILObjectModel _proxy);

  bool Call(std::string_view _method, std::span<const Value> _args = {});
  bool Call(std::string_view _method, const Value& _arg);
  bool Call(std::string_view _method, const Value& _arg1, const Value& _arg2);
  // False when the method is missing, skipped or gives no bool.
  bool CallBool(std::string_view _method);
  // None when the method is missing, skipped or gives no scene object.
  engine::GameObject* CallObject(std::string_view _method, const Value& _arg);

  // A completion as a script function: it runs once at most, and never after Forget.
  Value Completion(std::function<void()> _done);
  // Completions handed out so far do nothing from now on (the room is going).
  void Forget();

 private:
  bool Invoke(std::string_view _method, std::span<const Value> _args, Value* _result);

  std::string className;
  ILObjectModel proxy;
  std::vector<Value> args2 = std::vector<Value>(2);
  bool args2InUse = false;
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
