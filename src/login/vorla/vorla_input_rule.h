#pragma once
// The length rules of the channel account forms, the same for login and register. Lengths count
// UTF-16 units.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class VorlaInputRule {
 public:
  static constexpr std::size_t kAccountMin = 6;
  static constexpr std::size_t kAccountMax = 32;
  static constexpr std::size_t kPasswordMin = 6;
  static constexpr std::size_t kPasswordMax = 16;

  // The hint key of the first rule broken, or none when both texts pass.
  static std::optional<std::string> Check(std::string_view account, std::string_view password);
};
