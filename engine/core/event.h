#pragma once
// A multicast callback. Handlers are added and removed by owner and member function (so an
// object removes exactly what it added) or by the token returned for a lambda. Adding the same
// handler twice calls it twice; removing takes away its most recent addition. Raising walks a
// snapshot, so handlers may add or remove handlers while the event is being raised.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;
  using Handler = std::function<void(Args...)>;

  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    Entry e;
    e.owner = owner;
    e.method = KeyOf(method);
    e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
    Mutable().push_back(std::move(e));
  }

  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    if (!list_) return;
    const MethodKey key = KeyOf(method);
    for (std::size_t i = list_->size(); i-- > 0;) {
      const Entry& e = (*list_)[i];
      if (e.owner == owner && e.method == key) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  Token Add(Handler fn) {
    Entry e;
    e.token = ++lastToken_;
    e.fn = std::move(fn);
    Mutable().push_back(std::move(e));
    return lastToken_;
  }

  void Remove(Token token) {
    if (!list_ || token == 0) return;
    for (std::size_t i = 0; i < list_->size(); ++i) {
      if ((*list_)[i].token == token) {
        auto& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  // Removes every handler whose owner is this object.
  void RemoveOwner(const void* owner) {
    if (!list_) return;
    auto& list = Mutable();
    std::erase_if(list, [owner](const Entry& e) { return e.owner == owner && owner != nullptr; });
  }

  // A list no raise holds is emptied in place, so a handler set again soon allocates nothing.
  void Clear() {
    if (list_ != nullptr && list_.use_count() == 1) {
      list_->clear();
    } else {
      list_.reset();
    }
  }

  std::size_t Count() const { return list_ ? list_->size() : 0; }
  bool HasSubscribers() const { return Count() != 0; }
  explicit operator bool() const { return HasSubscribers(); }

  template <class... A>
  void Invoke(A&&... args) const {
    if (!list_ || list_->empty()) return;
    const std::shared_ptr<const std::vector<Entry>> snapshot = list_;
    for (const Entry& e : *snapshot) e.fn(args...);
  }

 private:
  struct Dummy {
    void F();
  };
  using MethodKey = std::array<unsigned char, sizeof(void (Dummy::*)())>;

  struct Entry {
    const void* owner = nullptr;
    MethodKey method{};
    Token token = 0;
    Handler fn;
  };

  template <class M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer wider than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  // Copy on write: a raise in progress keeps its own snapshot.
  std::vector<Entry>& Mutable() {
    if (!list_) {
      list_ = std::make_shared<std::vector<Entry>>();
    } else if (list_.use_count() > 1) {
      list_ = std::make_shared<std::vector<Entry>>(*list_);
    }
    return *list_;
  }

  std::shared_ptr<std::vector<Entry>> list_;
  Token lastToken_ = 0;
};

}  // namespace engine
