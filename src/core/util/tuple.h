#pragma once
// Immutable groups of two, three or four values with value equality. Tuple<> (no type
// arguments) is the static helper that builds and takes them apart: Tuple<>::Create(1, "a").
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tuple_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool IsAbsent(const T& v) {
  if constexpr (IsOptional<T>::value) {
    return !v.has_value();
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    return v == nullptr;
  } else if constexpr (requires { v == nullptr; }) {
    return v == nullptr;  // smart pointers
  } else {
    return false;
  }
}

// 32-bit item hashes: integers up to 32 bits are their own value read as signed, 64-bit ones fold
// their halves, absent items hash to 0.
template <class T>
std::int32_t HashOf(const T& v) {
  if (IsAbsent(v)) return 0;
  if constexpr (IsOptional<T>::value) {
    return HashOf(*v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? 1 : 0;
  } else if constexpr (std::is_enum_v<T>) {
    return HashOf(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  } else if constexpr (std::is_integral_v<T>) {
    const auto u = static_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u) ^ static_cast<std::uint32_t>(u >> 32));
  } else if constexpr (requires { v.GetHashCode(); }) {
    return static_cast<std::int32_t>(v.GetHashCode());
  } else {
    const std::size_t h = std::hash<T>{}(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) ^ static_cast<std::uint32_t>(h >> 32));
  }
}

template <class T>
std::string TextOf(const T& v) {
  if (IsAbsent(v)) return std::string();
  if constexpr (IsOptional<T>::value) {
    return TextOf(*v);
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else if constexpr (requires { v.ToString(); }) {
    return v.ToString();
  } else if constexpr (requires { v->ToString(); }) {
    return v->ToString();
  } else {
    return fmt::format("{}", v);
  }
}

template <class T>
bool ItemEquals(const T& a, const T& b) {
  const bool absentA = IsAbsent(a);
  const bool absentB = IsAbsent(b);
  if (absentA || absentB) return absentA == absentB;
  return a == b;
}

}  // namespace tuple_detail

template <class... Ts>
class Tuple {
  static_assert(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 4, "tuples hold two, three or four items");

 public:
  template <class... Us>
    requires(sizeof...(Us) == sizeof...(Ts) && (std::is_constructible_v<Ts, Us &&> && ...))
  explicit Tuple(Us&&... items) : items_(std::forward<Us>(items)...) {}

  const auto& Item1() const { return std::get<0>(items_); }
  const auto& Item2() const { return std::get<1>(items_); }
  const auto& Item3() const requires(sizeof...(Ts) >= 3) { return std::get<2>(items_); }
  const auto& Item4() const requires(sizeof...(Ts) >= 4) { return std::get<3>(items_); }

  friend bool operator==(const Tuple& a, const Tuple& b) { return a.EqualItems(b, std::index_sequence_for<Ts...>{}); }

  // False for none and for anything that is not a tuple of the same size and element types.
  template <class O>
  bool Equals(const O& other) const {
    if constexpr (std::is_same_v<O, Tuple>) {
      return *this == other;
    } else if constexpr (std::is_same_v<O, const Tuple*> || std::is_same_v<O, Tuple*>) {
      return other != nullptr && *this == *other;
    } else {
      return false;
    }
  }

  std::int32_t GetHashCode() const {
    std::uint32_t h = 17;
    std::apply(
        [&h](const auto&... item) { ((h = h * 23u + static_cast<std::uint32_t>(tuple_detail::HashOf(item))), ...); },
        items_);
    return static_cast<std::int32_t>(h);
  }

  std::string ToString() const requires(sizeof...(Ts) == 2) {
    return "Tuple(" + tuple_detail::TextOf(Item1()) + ", " + tuple_detail::TextOf(Item2()) + ")";
  }

  // Calls the callback once with the items in order.
  template <class F>
  void Unpack(F&& callback) const {
    std::apply(std::forward<F>(callback), items_);
  }

 private:
  template <std::size_t... I>
  bool EqualItems(const Tuple& o, std::index_sequence<I...>) const {
    return (tuple_detail::ItemEquals(std::get<I>(items_), std::get<I>(o.items_)) && ...);
  }

  std::tuple<Ts...> items_;
};

template <>
class Tuple<> {
 public:
  Tuple() = delete;

  template <class... Ts>
  static Tuple<std::decay_t<Ts>...> Create(Ts&&... items) {
    return Tuple<std::decay_t<Ts>...>(std::forward<Ts>(items)...);
  }

  // Writes the items, in order, into the caller's variables.
  template <class... Ts>
  static void Unpack(const Tuple<Ts...>& tuple, Ts&... out) {
    tuple.Unpack([&out...](const Ts&... items) { ((out = items), ...); });
  }
};

template <class... Ts>
struct std::hash<Tuple<Ts...>> {
  std::size_t operator()(const Tuple<Ts...>& t) const { return static_cast<std::size_t>(t.GetHashCode()); }
};
