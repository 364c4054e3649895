#pragma once
// Hook slots: one per hookable native method, addressed by class name and slot name
// ("GameMgr", "__Hotfix_Init"). A slot is a static object whose only hot field is the target
// pointer, so an empty slot costs one pointer test on entry. The script host fills slots from
// the replacement marks of a loaded assembly; native code never fills or empties one.
// Header-only: hookable code needs no link to the interpreter.
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/slot_dictionary.h"
#include "engine/script/script_value.h"

namespace engine::script {

// What a filled slot calls: the replacement, with the receiver first (instance methods) and then
// the method's arguments.
class IHookTarget {
 public:
  virtual ~IHookTarget() = default;
  virtual Value Call(std::span<const Value> args) = 0;
  // Every result in order; a replacement of a method with out or by-reference parameters returns
  // the method's result first (none for a method without one), then one value per such parameter.
  virtual std::vector<Value> CallAll(std::span<const Value> args) { return {Call(args)}; }
};

struct HookSlot {
  IHookTarget* target = nullptr;
  const char* className = "";
  const char* slotName = "";
};

class HookRegistry {
 public:
  // Every slot the linked code declares, keyed by class name then slot name.
  static HookSlot* Find(std::string_view className, std::string_view slotName) {
    auto& slots = Slots();
    auto it = slots.find(Key(className, slotName));
    return it == slots.end() ? nullptr : it->second;
  }
  static bool HasClass(std::string_view className) {
    auto& slots = Slots();
    const std::string prefix = std::string(className) + '\n';
    auto it = slots.lower_bound(prefix);
    return it != slots.end() && it->first.compare(0, prefix.size(), prefix) == 0;
  }
  // Fills the slot; the registry keeps the target until ClearAll. False for an unknown slot.
  static bool Fill(std::string_view className, std::string_view slotName, std::shared_ptr<IHookTarget> target) {
    HookSlot* slot = Find(className, slotName);
    if (slot == nullptr || target == nullptr) return false;
    slot->target = target.get();
    Owned().push_back(std::move(target));
    filled = true;
    // Moves the newest change stamp as a dictionary's change does: a cache made while no slot was
    // filled tells by the stamp alone that it may still be read.
    NextChangeStamp();
    return true;
  }
  // True while any slot is filled: code that skips repeated work must then run it all, since a
  // replacement may act on every call.
  static bool AnyFilled() { return filled; }
  // Empties every slot (the domain that filled them is going away).
  static void ClearAll() {
    for (auto& [key, slot] : Slots()) slot->target = nullptr;
    Owned().clear();
    filled = false;
    NextChangeStamp();
  }
  // Called by each slot's definition during static initialisation.
  static void Declare(HookSlot& slot) { Slots()[Key(slot.className, slot.slotName)] = &slot; }

 private:
  static std::string Key(std::string_view c, std::string_view s) {
    std::string k;
    k.reserve(c.size() + s.size() + 1);
    k.append(c).push_back('\n');
    k.append(s);
    return k;
  }
  static std::map<std::string, HookSlot*>& Slots() {
    static std::map<std::string, HookSlot*> slots;
    return slots;
  }
  // Kept beside the list: hot paths ask on every call, and a function's static costs a guard check.
  static inline bool filled = false;
  static std::vector<std::shared_ptr<IHookTarget>>& Owned() {
    static std::vector<std::shared_ptr<IHookTarget>> owned;
    return owned;
  }
};

// A compile-time name used as a template argument.
template <std::size_t N>
struct SlotLiteral {
  char text[N];
  constexpr SlotLiteral(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

struct DeclaredSlot {
  HookSlot slot;
  DeclaredSlot(const char* className, const char* slotName) {
    slot.className = className;
    slot.slotName = slotName;
    HookRegistry::Declare(slot);
  }
};

// The one slot of a class and slot name, declared once for the whole program.
template <SlotLiteral C, SlotLiteral S>
inline DeclaredSlot declaredSlot{C.text, S.text};

template <class... A>
Value CallHook(IHookTarget& target, A&&... args) {
  if constexpr (sizeof...(A) == 0) {
    return target.Call({});
  } else {
    const std::array<Value, sizeof...(A)> values{ToValue(std::forward<A>(args))...};
    return target.Call(values);
  }
}

// A parameter declared as a non-const lvalue reference to a type a script value converts back to
// is an out parameter: the replacement's value for it is stored before the method returns.
template <class D>
inline constexpr bool kIsOutParam = [] {
  if constexpr (!std::is_lvalue_reference_v<D> || std::is_const_v<std::remove_reference_t<D>>) {
    return false;
  } else {
    using T = std::remove_reference_t<D>;
    return !std::is_array_v<T> && !std::is_function_v<T> && std::is_copy_assignable_v<T> &&
           (!std::is_class_v<T> || std::is_copy_constructible_v<T>);
  }
}();

template <class D, class A>
void StoreOutParam(A& arg, const std::vector<Value>& results, std::size_t& next) {
  if constexpr (kIsOutParam<D>) {
    if (next < results.size()) arg = FromValue<std::remove_reference_t<D>>(results[next]);
    ++next;
  }
}

// CallHook with the declared parameter types D (the receiver's first for an instance method), so
// out parameters get the replacement's values back. HasResult: the method returns a value, which
// comes first among the replacement's results.
template <bool HasResult, class... D, class... A>
Value CallHookTyped(IHookTarget& target, A&&... args) {
  static_assert(sizeof...(D) == sizeof...(A), "one declared type per argument");
  constexpr std::size_t outs = (std::size_t{0} + ... + (kIsOutParam<D> ? std::size_t{1} : std::size_t{0}));
  if constexpr (outs == 0) {
    return CallHook(target, std::forward<A>(args)...);
  } else {
    const std::array<Value, sizeof...(A)> values{ToValue(args)...};
    const std::vector<Value> results = target.CallAll(values);
    std::size_t next = HasResult ? 1 : 0;
    (StoreOutParam<D>(args, results, next), ...);
    if constexpr (HasResult) return results.empty() ? Value() : results.front();
    return Value();
  }
}

// The replacement's result converted to the hooked method's result type.
struct HookReturn {
  Value value;
  template <class T>
  operator T() && {
    return FromValue<T>(value);
  }
};

}  // namespace engine::script
