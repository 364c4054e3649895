/*
 * Builds two fixed 256-byte key tables and mixes numeric keys into them by XOR. Construction fills
 * the tables, and a text key is parsed and handed to the numeric overload.
 */
#include "net/encryptor.h"
#include "core/util/hotfix_hook.h"

#include <charconv>

namespace {

// t[0] = start, t[i+1] = (a·t[i]² + b·t[i] + c) mod 256.
void FillTable(Encryptor::Table& table, std::uint32_t start, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint32_t value = start;
  for (std::uint8_t& cell : table) {
    cell = static_cast<std::uint8_t>(value);
    // Reduced each round, so the products stay far below 32 bits. With start 93, a 7, b 13, c 43:
    // 61795 mod 256 gives 99 as the second cell.
    value = (a * value * value + b * value + c) % Encryptor::TABLE_SIZE;
  }
}

void XorWords(Encryptor::Table& table, std::uint32_t word) {
  for (std::size_t at = 0; at < table.size(); at += 4) {
    for (std::size_t k = 0; k < 4; ++k) table[at + k] ^= static_cast<std::uint8_t>(word >> (8 * k));
  }
}

}  // namespace

Encryptor::Encryptor() {
  Init();
  HOTFIX_CTOR(Encryptor, ctor);
}

void Encryptor::Init() {
  Reset();
  FillTable(m_bufEncrypt1, 0x5D, 7, 13, 0x2B);
  FillTable(m_bufEncrypt2, 0x3A, 11, 17, 0x61);
}

void Encryptor::Reset() {
  HOTFIX_VOID(Encryptor, Reset);
  // Only the positions go back to zero; words mixed in by ChangeCode stay in the tables.
  m_nPos1 = m_nPos2 = m_nPos3 = m_nPos4 = 0;
}

void Encryptor::ChangeCode(std::uint32_t dwData) {
  HOTFIX_VOID(Encryptor, ChangeCode_0, dwData);
  XorWords(m_bufEncrypt1, dwData);
  // The square wraps modulo 2^32, so 0x10000 gives 0 and leaves the second table as it was.
  XorWords(m_bufEncrypt2, dwData * dwData);
}

void Encryptor::ChangeCode(std::string_view pszKey) {
  HOTFIX_VOID(Encryptor, ChangeCode_1, pszKey);
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(pszKey.data(), pszKey.data() + pszKey.size(), value);
  // The end check refuses "12x", which parses as 12 and stops early.
  if (pszKey.empty() || error != std::errc() || end != pszKey.data() + pszKey.size()) return;
  ChangeCode(value);
}
