#pragma once
// Random numbers, list elements, dictionary keys and values, subsets and shuffles, all drawn from
// RandomSource.
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "core/util/random_source.h"

class RandomTool {
 public:
  // Uniform integer from min to max, both included; min itself when min >= max.
  // max must be below INT32_MAX.
  static int32_t GetRandValue(int32_t min, int32_t max) {
    HOTFIX_STATIC_RET(RandomTool, GetRandValue, min, max);
    if (min >= max) return min;
    return RandomSource::Range(min, max + 1);
  }

  // A uniformly chosen element; T{} for an absent or empty list.
  template <class T>
  static T GetListValue(const std::vector<T>* list) {
    if (list == nullptr || list->empty()) return T{};
    return (*list)[static_cast<std::size_t>(RandomSource::Range(0, static_cast<int32_t>(list->size())))];
  }
  template <class T>
  static T GetListValue(const std::vector<T>& list) {
    return GetListValue(&list);
  }

  // A uniformly chosen key (value) in the dictionary's enumeration order; the default for an absent
  // or empty dictionary. Works on any map whose elements have first/second.
  template <class Dict>
  static auto GetDictKey(const Dict* dict) -> std::decay_t<decltype(dict->begin()->first)> {
    using K = std::decay_t<decltype(dict->begin()->first)>;
    if (dict == nullptr) return K{};
    std::vector<K> keys;
    for (const auto& kv : *dict) keys.push_back(kv.first);
    return GetListValue(keys);
  }
  template <class Dict>
    requires(!std::is_pointer_v<Dict>)
  static auto GetDictKey(const Dict& dict) {
    return GetDictKey(&dict);
  }
  template <class Dict>
  static auto GetDictValue(const Dict* dict) -> std::decay_t<decltype(dict->begin()->second)> {
    using V = std::decay_t<decltype(dict->begin()->second)>;
    if (dict == nullptr) return V{};
    std::vector<V> values;
    for (const auto& kv : *dict) values.push_back(kv.second);
    return GetListValue(values);
  }
  template <class Dict>
    requires(!std::is_pointer_v<Dict>)
  static auto GetDictValue(const Dict& dict) {
    return GetDictValue(&dict);
  }

  // A random subset of at most number elements in their input order; number 0, or one at least
  // the list's size, gives a full copy. The input is not changed.
  template <class T>
  static std::vector<T> GetListNumberValue(const std::vector<T>& list, uint32_t number) {
    std::vector<T> copy = list;
    if (number != 0 && number < copy.size()) {
      while (copy.size() > number) {
        const int32_t at = GetRandValue(0, static_cast<int32_t>(copy.size()) - 1);
        copy.erase(copy.begin() + at);
      }
    }
    return copy;
  }

  // Fisher-Yates shuffle in place.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      const auto k = static_cast<std::size_t>(RandomSource::Range(0, static_cast<int32_t>(n)));
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }
};
