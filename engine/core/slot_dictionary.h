#pragma once
// A dictionary whose enumeration order is that of a slot array: entries are enumerated in slot
// order, a new key takes the most recently freed slot if there is one, otherwise the next unused
// slot at the end. So without removals the order is insertion order; after removals an insertion
// fills the newest hole first. Lookups go through a hash index: open addressing over slot numbers,
// so lookups divide nothing and insertions allocate no nodes.
#include <atomic>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A number no earlier change of any dictionary has had: a cache keyed by it cannot mistake a
// dictionary refilled (or made anew in the place of another) for the one it was built from.
inline std::atomic<std::uint64_t> lastChangeStamp{0};
inline std::uint64_t NextChangeStamp() { return lastChangeStamp.fetch_add(1, std::memory_order_relaxed) + 1; }
// The newest stamp given out. It moves with every change of any dictionary, so a cache built on
// several long-lived dictionaries tells in one read that none of them changed (a dictionary made
// anew does not move it: such a cache must also be dropped with the dictionaries' owners).
inline std::uint64_t LastChangeStamp() { return lastChangeStamp.load(std::memory_order_relaxed); }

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

  SlotDictionary() = default;
  SlotDictionary(const SlotDictionary&) = default;
  // An assignment is a change of its own (the copy does not take the source's stamp).
  SlotDictionary& operator=(const SlotDictionary& o) {
    if (this != &o) *this = SlotDictionary(o);
    return *this;
  }
  // The source is left empty.
  SlotDictionary(SlotDictionary&& o) noexcept
      : slots_(std::move(o.slots_)),
        buckets_(std::move(o.buckets_)),
        count_(std::exchange(o.count_, 0)),
        shift_(std::exchange(o.shift_, 32)),
        freeHead_(std::exchange(o.freeHead_, -1)),
        changes_(NextChangeStamp()) {
    o.slots_.clear();
    o.buckets_.clear();
    o.changes_ = NextChangeStamp();
  }
  SlotDictionary& operator=(SlotDictionary&& o) noexcept {
    if (this != &o) {
      slots_ = std::move(o.slots_);
      buckets_ = std::move(o.buckets_);
      count_ = std::exchange(o.count_, 0);
      shift_ = std::exchange(o.shift_, 32);
      freeHead_ = std::exchange(o.freeHead_, -1);
      o.slots_.clear();
      o.buckets_.clear();
      changes_ = NextChangeStamp();
      o.changes_ = NextChangeStamp();
    }
    return *this;
  }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  std::size_t Count() const { return count_; }
  // The stamp of the last addition, replacement through Set, removal or clear (0 before any; not
  // changes made through the references Find and [] hand out): what caches built on the entries
  // compare.
  std::uint64_t Changes() const { return changes_; }
  bool Empty() const { return count_ == 0; }

  bool ContainsKey(const K& key) const { return FindBucket(key, Mix(key)) != kNone; }

  V* Find(const K& key) {
    const std::size_t b = FindBucket(key, Mix(key));
    return b == kNone ? nullptr : &slots_[buckets_[b].slot].entry->second;
  }
  const V* Find(const K& key) const {
    const std::size_t b = FindBucket(key, Mix(key));
    return b == kNone ? nullptr : &slots_[buckets_[b].slot].entry->second;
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
      changes_ = NextChangeStamp();
      return *v;
    }
    return Insert(key, std::move(value));
  }

  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Insert(key, V{});
  }

  bool Remove(const K& key) {
    const std::size_t b = FindBucket(key, Mix(key));
    if (b == kNone) return false;
    const std::int32_t slot = buckets_[b].slot;
    EraseBucket(b);
    slots_[slot].entry.reset();
    slots_[slot].nextFree = freeHead_;
    freeHead_ = slot;
    changes_ = NextChangeStamp();
    return true;
  }

  void Clear() {
    buckets_.clear();
    count_ = 0;
    shift_ = 32;
    slots_.clear();
    freeHead_ = -1;
    changes_ = NextChangeStamp();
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
    InsertBucket(Mix(key), slot);
    changes_ = NextChangeStamp();
    return slots_[slot].entry->second;
  }

  // The index: linear probing, at most half full; an empty bucket has slot -1. The high bits of
  // the mixed hash pick the home bucket and are kept, so most probes compare no key.
  struct Bucket_ {
    std::uint32_t hash = 0;
    std::int32_t slot = -1;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  static std::uint32_t Mix(const K& key) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull) >> 32);
  }
  std::size_t Home(std::uint32_t hash) const { return static_cast<std::size_t>(hash >> shift_); }

  std::size_t FindBucket(const K& key, std::uint32_t hash) const {
    if (count_ == 0) return kNone;
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
      const Bucket_& b = buckets_[i];
      if (b.slot < 0) return kNone;
      if (b.hash == hash && Eq{}(slots_[b.slot].entry->first, key)) return i;
    }
  }

  void InsertBucket(std::uint32_t hash, std::int32_t slot) {
    if ((count_ + 1) * 2 > buckets_.size()) Grow();
    const std::size_t mask = buckets_.size() - 1;
    std::size_t i = Home(hash);
    while (buckets_[i].slot >= 0) i = (i + 1) & mask;
    buckets_[i] = {hash, slot};
    ++count_;
  }

  // Backward shift: entries after the hole move into it when it lies on their probe path.
  void EraseBucket(std::size_t hole) {
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t k = (hole + 1) & mask; buckets_[k].slot >= 0; k = (k + 1) & mask) {
      if (((k - Home(buckets_[k].hash)) & mask) >= ((k - hole) & mask)) {
        buckets_[hole] = buckets_[k];
        hole = k;
      }
    }
    buckets_[hole] = Bucket_{};
    --count_;
  }

  void Grow() {
    std::vector<Bucket_> old = std::move(buckets_);
    const std::size_t size = old.empty() ? 16 : old.size() * 2;
    buckets_.assign(size, Bucket_{});
    shift_ = 32;
    for (std::size_t n = size; n > 1; n >>= 1) --shift_;
    const std::size_t mask = size - 1;
    for (const Bucket_& b : old) {
      if (b.slot < 0) continue;
      std::size_t i = Home(b.hash);
      while (buckets_[i].slot >= 0) i = (i + 1) & mask;
      buckets_[i] = b;
    }
  }

  std::vector<Slot_> slots_;
  std::vector<Bucket_> buckets_;
  std::size_t count_ = 0;
  std::uint32_t shift_ = 32;
  std::int32_t freeHead_ = -1;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
