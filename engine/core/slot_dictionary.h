#pragma once
// A dictionary whose enumeration order is that of a slot array: entries are enumerated in slot
// order, a new key takes the most recently freed slot if there is one, otherwise the next unused
// slot at the end. So without removals the order is insertion order; after removals an insertion
// fills the newest hole first. Lookups go through a hash index.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class SlotDictionary {
 public:
  using value_type = std::pair<const K, V>;

 private:
  struct Slot_ {
    std::optional<value_type> entry;
    std::int32_t nextFree = -1;
  };

 public:
  template <bool Const>
  class Iter {
   public:
    using Slots = std::conditional_t<Const, const std::vector<Slot_>, std::vector<Slot_>>;
    using Ref = std::conditional_t<Const, const value_type&, value_type&>;
    using Ptr = std::conditional_t<Const, const value_type*, value_type*>;
    Iter(Slots* slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
    Ref operator*() const { return *(*slots_)[i_].entry; }
    Ptr operator->() const { return &*(*slots_)[i_].entry; }
    Iter& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }
    bool operator!=(const Iter& o) const { return i_ != o.i_; }

   private:
    void Skip() {
      while (i_ < slots_->size() && !(*slots_)[i_].entry) ++i_;
    }
    Slots* slots_;
    std::size_t i_;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  std::size_t Count() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }

  bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
  }

  // Adds a new key; false (and nothing changed) when the key is already present.
  bool Add(const K& key, V value) {
    if (ContainsKey(key)) return false;
    Insert(key, std::move(value));
    return true;
  }

  // Sets the value of a key, adding it when absent (an existing key keeps its slot).
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return *v;
    }
    return Insert(key, std::move(value));
  }

  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Insert(key, V{});
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::int32_t slot = it->second;
    index_.erase(it);
    slots_[slot].entry.reset();
    slots_[slot].nextFree = freeHead_;
    freeHead_ = slot;
    return true;
  }

  void Clear() {
    index_.clear();
    slots_.clear();
    freeHead_ = -1;
  }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Count());
    for (const auto& kv : *this) keys.push_back(kv.first);
    return keys;
  }

  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(Count());
    for (const auto& kv : *this) values.push_back(kv.second);
    return values;
  }

 private:
  V& Insert(const K& key, V value) {
    std::int32_t slot;
    if (freeHead_ >= 0) {
      slot = freeHead_;
      freeHead_ = slots_[slot].nextFree;
      slots_[slot].nextFree = -1;
    } else {
      slot = static_cast<std::int32_t>(slots_.size());
      slots_.emplace_back();
    }
    slots_[slot].entry.emplace(key, std::move(value));
    index_.emplace(key, slot);
    return slots_[slot].entry->second;
  }

  std::vector<Slot_> slots_;
  std::unordered_map<K, std::int32_t, Hash, Eq> index_;
  std::int32_t freeHead_ = -1;
};

}  // namespace engine
