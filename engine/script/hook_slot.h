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
#include <utility>
#include <vector>

#include "engine/script/script_value.h"

namespace engine::script {

// What a filled slot calls: the replacement, with the receiver first (instance methods) and then
// the method's arguments.
class IHookTarget {
 public:
  virtual ~IHookTarget() = default;
  virtual Value Call(std::span<const Value> args) = 0;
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
    return true;
  }
  // Empties every slot (the domain that filled them is going away).
  static void ClearAll() {
    for (auto& [key, slot] : Slots()) slot->target = nullptr;
    Owned().clear();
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

// The replacement's result converted to the hooked method's result type.
struct HookReturn {
  Value value;
  template <class T>
  operator T() && {
    return FromValue<T>(value);
  }
};

}  // namespace engine::script
