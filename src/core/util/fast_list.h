#pragma once
// A growable array whose storage and count are open to the caller, for hot paths that must not
// allocate: growth doubles from 32, Clear keeps the storage, and callers may walk buffer up to size.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class FastList {
 public:
  // The storage; its length is the capacity. Absent for a new or released list.
  std::optional<std::vector<T>> buffer;
  std::int32_t size = 0;

  std::int32_t Capacity() const { return buffer ? static_cast<std::int32_t>(buffer->size()) : 0; }

  // Any slot of the storage, also those at or beyond size; outside the storage throws.
  T& operator[](std::int32_t i) { return (*buffer)[Checked(i)]; }
  const T& operator[](std::int32_t i) const { return (*buffer)[Checked(i)]; }

  void Add(T item) {
    if (!buffer || size == Capacity()) AllocateMore();
    (*buffer)[static_cast<std::size_t>(size++)] = std::move(item);
  }

  // Inserts before index; an index at or beyond size appends. A negative index throws.
  void Insert(std::int32_t index, T item) {
    if (index < 0) throw std::out_of_range("FastList: negative index");
    if (!buffer || size == Capacity()) AllocateMore();
    if (index >= size) {
      Add(std::move(item));
      return;
    }
    std::vector<T>& b = *buffer;
    for (std::int32_t i = size; i > index; --i)
      b[static_cast<std::size_t>(i)] = std::move(b[static_cast<std::size_t>(i - 1)]);
    b[static_cast<std::size_t>(index)] = std::move(item);
    ++size;
  }

  // Removes the first element equal to item.
  bool Remove(const T& item) {
    if (!buffer) return false;
    for (std::int32_t i = 0; i < size; ++i) {
      if ((*buffer)[static_cast<std::size_t>(i)] == item) {
        RemoveAtChecked(i);
        return true;
      }
    }
    return false;
  }

  // An index at or beyond size does nothing; a negative index throws.
  void RemoveAt(std::int32_t index) {
    if (index < 0) throw std::out_of_range("FastList: negative index");
    if (buffer && index < size) RemoveAtChecked(index);
  }

  bool Contains(const T& item) const {
    if (!buffer || size == 0) return false;
    for (std::int32_t i = 0; i < size; ++i) {
      if ((*buffer)[static_cast<std::size_t>(i)] == item) return true;
    }
    return false;
  }

  // The last element, removed; the default value when the list is empty.
  T Pop() {
    if (!buffer || size == 0) return T{};
    T& slot = (*buffer)[static_cast<std::size_t>(--size)];
    T item = std::move(slot);
    slot = T{};
    return item;
  }

  void Clear() { size = 0; }

  void Release() {
    size = 0;
    buffer.reset();
  }

  // Trims the storage to exactly size elements, then returns them.
  std::vector<T> ToArray() {
    Trim();
    return *buffer;
  }

  // Stable in-place sort by a three-way comparison (negative, 0, positive); no allocation.
  template <class Compare>
  void Sort(Compare comparison) {
    if (!buffer) return;
    std::vector<T>& b = *buffer;
    for (std::int32_t i = 1; i < size; ++i) {
      std::int32_t j = i;
      if (!(comparison(b[static_cast<std::size_t>(j - 1)], b[static_cast<std::size_t>(j)]) > 0)) continue;
      T moving = std::move(b[static_cast<std::size_t>(i)]);
      while (j > 0 && comparison(b[static_cast<std::size_t>(j - 1)], moving) > 0) {
        b[static_cast<std::size_t>(j)] = std::move(b[static_cast<std::size_t>(j - 1)]);
        --j;
      }
      b[static_cast<std::size_t>(j)] = std::move(moving);
    }
  }

  // Walks positions 0.. reading size afresh before each element, so elements appended during the
  // walk are reached.
  struct Sentinel {};
  template <bool Const>
  class Iter {
   public:
    using List = std::conditional_t<Const, const FastList, FastList>;
    using Ref = std::conditional_t<Const, const T&, T&>;
    explicit Iter(List* list) : list_(list) {}
    Ref operator*() const { return (*list_->buffer)[static_cast<std::size_t>(i_)]; }
    Iter& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(Sentinel) const { return !list_->buffer || i_ >= list_->size; }

   private:
    List* list_;
    std::int32_t i_ = 0;
  };
  Iter<false> begin() { return Iter<false>(this); }
  Iter<true> begin() const { return Iter<true>(this); }
  Sentinel end() const { return {}; }

 private:
  std::size_t Checked(std::int32_t i) const {
    if (!buffer || i < 0 || i >= Capacity()) throw std::out_of_range("FastList: index outside the storage");
    return static_cast<std::size_t>(i);
  }

  void AllocateMore() {
    const std::int32_t capacity = buffer ? std::max<std::int32_t>(Capacity() * 2, 32) : 32;
    std::vector<T> grown(static_cast<std::size_t>(capacity));
    if (buffer) {
      for (std::int32_t i = 0; i < size; ++i)
        grown[static_cast<std::size_t>(i)] = std::move((*buffer)[static_cast<std::size_t>(i)]);
    }
    buffer = std::move(grown);
  }

  void Trim() {
    if (size > 0 && size < Capacity()) {
      buffer->resize(static_cast<std::size_t>(size));
      buffer->shrink_to_fit();
    } else if (size == 0) {
      buffer.emplace();  // empty storage, not absent
    }
  }

  void RemoveAtChecked(std::int32_t index) {
    std::vector<T>& b = *buffer;
    --size;
    for (std::int32_t i = index; i < size; ++i)
      b[static_cast<std::size_t>(i)] = std::move(b[static_cast<std::size_t>(i + 1)]);
    b[static_cast<std::size_t>(size)] = T{};  // drop the stale copy so it holds nothing alive
  }
};
