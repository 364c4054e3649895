#pragma once
// A process-wide event bus keyed by event name. The first listener of a name fixes its
// signature; adding, removing or broadcasting with other argument types throws.
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

class ListenerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BroadcastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Event names the client uses; each value is its own field name.
struct MsgEventType {
  static constexpr std::string_view FIGHT_PET_CHANGE_HP = "FIGHT_PET_CHANGE_HP";
  static constexpr std::string_view FIGHT_PET_CHANGE_PP = "FIGHT_PET_CHANGE_PP";
  static constexpr std::string_view PLAYER_WALK_ADDSTEP = "PLAYER_WALK_ADDSTEP";
  static constexpr std::string_view PETNEWUI_BASERUNE_VISIBLE_STATE = "PETNEWUI_BASERUNE_VISIBLE_STATE";
  static constexpr std::string_view PETNEWUI_COMPUTER_VISIBLE_STATE = "PETNEWUI_COMPUTER_VISIBLE_STATE";
  static constexpr std::string_view THROW_BALL_HIT_TYPE = "THROW_BALL_HIT_TYPE";
};

// A listener: a free function, or an owner and one of its member functions. Two callbacks are
// equal when they call the same function on the same owner, so a listener can be removed by
// naming it again.
template <class... Args>
class Callback {
 public:
  Callback(void (*fn)(Args...)) : thunk_(&CallFree) { Store(fn); }  // NOLINT: implicit by design

  template <class C>
  Callback(C* owner, void (C::*method)(Args...)) : owner_(owner), thunk_(&CallMember<C, decltype(method)>) {
    Store(method);
  }
  template <class C>
  Callback(const C* owner, void (C::*method)(Args...) const)
      : owner_(owner), thunk_(&CallMember<const C, decltype(method)>) {
    Store(method);
  }

  void operator()(Args... args) const { thunk_(*this, args...); }

  bool operator==(const Callback& other) const {
    return owner_ == other.owner_ && thunk_ == other.thunk_ && target_ == other.target_;
  }

  // The short name of the callback type: "Callback", or "Callback`N" with N type parameters.
  static std::string TypeName() {
    return sizeof...(Args) == 0 ? std::string("Callback") : "Callback`" + std::to_string(sizeof...(Args));
  }

 private:
  struct Dummy {
    void F();
  };
  using Target = std::array<unsigned char, sizeof(void (Dummy::*)())>;
  using Thunk = void (*)(const Callback&, Args...);

  template <class P>
  void Store(P p) {
    static_assert(sizeof(P) <= sizeof(Target), "function pointer wider than expected");
    std::memcpy(target_.data(), &p, sizeof(P));
  }
  template <class P>
  P Load() const {
    P p;
    std::memcpy(&p, target_.data(), sizeof(P));
    return p;
  }

  static void CallFree(const Callback& self, Args... args) { self.Load<void (*)(Args...)>()(args...); }

  template <class C, class M>
  static void CallMember(const Callback& self, Args... args) {
    C* owner = static_cast<C*>(const_cast<void*>(self.owner_));
    (owner->*self.Load<M>())(args...);
  }

  const void* owner_ = nullptr;
  Thunk thunk_;
  Target target_{};
};

class Messenger {
 public:
  template <class... Args>
  static void AddListener(std::string_view eventType, Callback<Args...> handler);

  template <class... Args>
  static void RemoveListener(std::string_view eventType, Callback<Args...> handler);

  // The argument types pick the signature: name them when a literal would deduce another type
  // (Broadcast<uint32_t>(name, 1)).
  template <class... Args>
  static void Broadcast(std::string_view eventType, Args... args);

  static void MarkAsPermanent(std::string_view eventType);
  static void Cleanup();

  // Whether the table holds an entry for the name (an entry lives while it has listeners).
  static bool HasListeners(std::string_view eventType);

 private:
  struct ListenersBase {
    explicit ListenersBase(const std::type_info& t, std::string n) : type(&t), typeName(std::move(n)) {}
    virtual ~ListenersBase() = default;
    virtual bool Empty() const = 0;
    const std::type_info* type;
    std::string typeName;
  };

  template <class... Args>
  struct Listeners : ListenersBase {
    using List = std::vector<Callback<Args...>>;
    Listeners() : ListenersBase(typeid(Callback<Args...>), Callback<Args...>::TypeName()) {}
    bool Empty() const override { return !list || list->empty(); }
    // Copied on write, so a broadcast in progress keeps calling the list it started with.
    List& Mutable() {
      if (!list) {
        list = std::make_shared<List>();
      } else if (list.use_count() > 1) {
        list = std::make_shared<List>(*list);
      }
      return *list;
    }
    std::shared_ptr<List> list;
  };

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct NameEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };
  using Table = std::unordered_map<std::string, std::unique_ptr<ListenersBase>, NameHash, NameEq>;

  static Table& eventTable();
  static std::vector<std::string>& permanentMessages();

  [[noreturn]] static void ThrowAddMismatch(std::string_view eventType, const ListenersBase& held,
                                            const std::string& offered);
  [[noreturn]] static void ThrowRemoveNull(std::string_view eventType);
  [[noreturn]] static void ThrowRemoveMismatch(std::string_view eventType, const ListenersBase& held,
                                               const std::string& offered);
  [[noreturn]] static void ThrowBroadcastMismatch(std::string_view eventType);
};

template <class... Args>
void Messenger::AddListener(std::string_view eventType, Callback<Args...> handler) {
  Table& table = eventTable();
  auto it = table.find(eventType);
  if (it == table.end()) {
    it = table.emplace(std::string(eventType), std::make_unique<Listeners<Args...>>()).first;
  } else if (*it->second->type != typeid(Callback<Args...>)) {
    ThrowAddMismatch(eventType, *it->second, Callback<Args...>::TypeName());
  }
  auto* listeners = static_cast<Listeners<Args...>*>(it->second.get());
  listeners->Mutable().push_back(handler);
}

template <class... Args>
void Messenger::RemoveListener(std::string_view eventType, Callback<Args...> handler) {
  Table& table = eventTable();
  auto it = table.find(eventType);
  if (it == table.end()) return;
  if (it->second->Empty()) ThrowRemoveNull(eventType);
  if (*it->second->type != typeid(Callback<Args...>)) {
    ThrowRemoveMismatch(eventType, *it->second, Callback<Args...>::TypeName());
  }
  auto* listeners = static_cast<Listeners<Args...>*>(it->second.get());
  const auto& list = *listeners->list;
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] == handler) {
      auto& mutableList = listeners->Mutable();
      mutableList.erase(mutableList.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  if (listeners->Empty()) table.erase(it);
}

template <class... Args>
void Messenger::Broadcast(std::string_view eventType, Args... args) {
  Table& table = eventTable();
  auto it = table.find(eventType);
  if (it == table.end()) return;
  if (*it->second->type != typeid(Callback<Args...>)) ThrowBroadcastMismatch(eventType);
  const std::shared_ptr<const typename Listeners<Args...>::List> snapshot =
      static_cast<Listeners<Args...>*>(it->second.get())->list;
  if (!snapshot) return;
  // A throwing listener ends the broadcast there; the exception goes to the broadcaster.
  for (const Callback<Args...>& callback : *snapshot) callback(args...);
}
