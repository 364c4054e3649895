#pragma once
// A view that hands a dictionary out without letting the receiver change it. It shares the
// dictionary with its owner, so the owner's later changes show through at once.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/util/event.h"

class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class TKey, class TValue>
class ReadOnlyDictionary {
 public:
  using Dictionary = SlotDictionary<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;

  explicit ReadOnlyDictionary(std::shared_ptr<Dictionary> dictionary) : _dictionary(std::move(dictionary)) {
    if (!_dictionary) throw std::invalid_argument("ReadOnlyDictionary: no dictionary to view");
  }

  std::int32_t Count() const { return static_cast<std::int32_t>(_dictionary->Count()); }
  std::vector<TKey> Keys() const { return _dictionary->Keys(); }
  std::vector<TValue> Values() const { return _dictionary->Values(); }
  bool ContainsKey(const TKey& key) const { return _dictionary->ContainsKey(key); }
  bool IsReadOnly() const { return true; }

  bool TryGetValue(const TKey& key, TValue& value) const {
    const TValue* found = _dictionary->Find(key);
    if (found == nullptr) {
      value = TValue{};
      return false;
    }
    value = *found;
    return true;
  }

  // A missing key throws, as the viewed dictionary's indexer does.
  const TValue& operator[](const TKey& key) const {
    const TValue* found = _dictionary->Find(key);
    if (found == nullptr) throw std::out_of_range("ReadOnlyDictionary: the key is not present");
    return *found;
  }

  bool Contains(const Pair& item) const {
    const TValue* found = _dictionary->Find(item.first);
    return found != nullptr && *found == item.second;
  }

  void CopyTo(std::span<Pair> array, std::int32_t arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < _dictionary->Count()) {
      throw std::out_of_range("ReadOnlyDictionary: the array is too small for the pairs");
    }
    std::size_t i = static_cast<std::size_t>(arrayIndex);
    for (const auto& kv : *_dictionary) array[i++] = Pair(kv.first, kv.second);
  }

  auto begin() const { return std::as_const(*_dictionary).begin(); }
  auto end() const { return std::as_const(*_dictionary).end(); }

  // Writes are refused and change nothing.
  [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
  [[noreturn]] void Add(const Pair&) { Refuse(); }
  [[noreturn]] bool Remove(const TKey&) { Refuse(); }
  [[noreturn]] bool Remove(const Pair&) { Refuse(); }
  [[noreturn]] void Clear() { Refuse(); }
  [[noreturn]] void Set(const TKey&, const TValue&) { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw NotSupportedError("This dictionary is read-only"); }

  std::shared_ptr<Dictionary> _dictionary;
};
