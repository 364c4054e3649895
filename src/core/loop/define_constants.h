#pragma once
// Named constants: three of a pseudo-random sequence, and two cipher keys. The keys are settings
// of the engine's stored settings (decimal texts) read at start-up; the built-in values are their
// defaults.
#include <cstdint>
#include <string_view>

class DefineConstants {
 public:
  static constexpr std::uint32_t RANDOM_A = 1103515245u;
  static constexpr std::uint32_t RANDOM_B = 12345u;
  static constexpr std::uint32_t RANDOM_C = 2147483647u;

  static constexpr std::uint32_t DEFAULT_ENCRYPT_KEY1 = 0x5A3C96E1u;
  static constexpr std::uint32_t DEFAULT_ENCRYPT_KEY2 = 0x2D7F04B9u;
  static constexpr std::string_view ENCRYPT_KEY1_SETTING = "ENCRYPT_KEY1";
  static constexpr std::string_view ENCRYPT_KEY2_SETTING = "ENCRYPT_KEY2";

  static inline std::uint32_t ENCRYPT_KEY1 = DEFAULT_ENCRYPT_KEY1;
  static inline std::uint32_t ENCRYPT_KEY2 = DEFAULT_ENCRYPT_KEY2;

  // Reads both key settings; a missing one keeps its default, a malformed one is logged and
  // keeps its default.
  static void LoadSettings();
};
