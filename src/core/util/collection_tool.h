#pragma once
// Helpers over lists and dictionaries for managers that keep server-pushed records by id: an
// update never fails because the key is present, a delete never fails because it is missing.
// The dictionary forms take the client's SlotDictionary or a standard map.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/event.h"

namespace collection_detail {

template <class D>
using KeyOf = std::remove_cv_t<typename D::value_type::first_type>;

template <class D>
concept Slot = requires(D& d, const typename D::value_type::first_type& k) {
  d.Find(k);
  d.ContainsKey(k);
};

template <class D, class K>
bool Has(const D& d, const K& key) {
  if constexpr (Slot<D>) {
    return d.ContainsKey(key);
  } else {
    return d.find(key) != d.end();
  }
}

template <class D, class K>
void Erase(D& d, const K& key) {
  if constexpr (Slot<D>) {
    d.Remove(key);
  } else {
    d.erase(key);
  }
}

template <class D, class K, class V>
void Put(D& d, const K& key, V&& value) {
  if constexpr (Slot<D>) {
    d.Set(key, std::forward<V>(value));
  } else {
    d.insert_or_assign(key, std::forward<V>(value));
  }
}

template <class D, class K>
auto* Lookup(D& d, const K& key) {
  if constexpr (Slot<D>) {
    return d.Find(key);
  } else {
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
  }
}

}  // namespace collection_detail

class CollectionTool {
 public:
  CollectionTool() = delete;

  // Stores the value under the key, replacing any value already there (the key keeps its place).
  template <class D, class K, class V>
  static void AddOrUpdate(D& dict, const K& key, V&& value) {
    collection_detail::Put(dict, key, std::forward<V>(value));
  }

  // Appends unless an equal value is already listed; the list behaves as an ordered set.
  template <class T, class V>
  static void AddOrUpdate(std::vector<T>& list, V&& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(std::forward<V>(value));
  }

  template <class D, class K>
  static void Delete(D& dict, const K& key) {
    collection_detail::Erase(dict, key);
  }

  // Removes every key that the key list does not hold; an absent key list changes nothing.
  template <class D, class K>
  static void DeleteNoInList(D& dict, const std::vector<K>* keys) {
    if (keys == nullptr) return;
    std::vector<collection_detail::KeyOf<D>> doomed;
    for (const auto& kv : dict) {
      if (std::find(keys->begin(), keys->end(), kv.first) == keys->end()) doomed.push_back(kv.first);
    }
    for (const auto& key : doomed) Delete(dict, key);
  }

  // The first key, in enumeration order, whose value equals the given one; the default key if none.
  template <class D, class V>
  static auto GetKeyByValue(const D& dict, const V& value) {
    using Key = std::remove_cvref_t<decltype(dict.begin()->first)>;
    for (const auto& kv : dict) {
      if (kv.second == value) return Key(kv.first);
    }
    return Key{};
  }

  // The value under the key, or the default value when the key is missing.
  template <class D, class K>
  static auto SafeGetValue(const D& dict, const K& key) {
    using Value = std::remove_cvref_t<decltype(dict.begin()->second)>;
    const auto* found = collection_detail::Lookup(dict, key);
    return found != nullptr ? Value(*found) : Value{};
  }

  // Copies dict2's pairs into dict1. Without useDict2, dict1 keeps its values for shared keys and
  // those keys are first removed from dict2 (the caller's object changes).
  template <class D>
  static void Merge(D& dict1, D* dict2, bool useDict2) {
    if (dict2 == nullptr || std::begin(*dict2) == std::end(*dict2)) return;
    if (!useDict2) {
      std::vector<collection_detail::KeyOf<D>> shared;
      for (const auto& kv : *dict2) {
        if (collection_detail::Has(dict1, kv.first)) shared.push_back(kv.first);
      }
      for (const auto& key : shared) Delete(*dict2, key);
    }
    for (const auto& kv : *dict2) AddOrUpdate(dict1, kv.first, kv.second);
  }
};
