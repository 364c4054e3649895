#pragma once
// The cipher slot every outgoing frame body passes through. The built-in cipher keeps two key
// tables and four positions but leaves the data as it is, so bodies travel as plain encodings.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include "core/util/hotfix_hook.h"

class IEncryptor {
 public:
  virtual ~IEncryptor() = default;
  virtual std::uint32_t Release() = 0;
  virtual void Encrypt(std::span<std::uint8_t> buf, std::int32_t nBegin, std::int32_t nLen) = 0;
  virtual void Decrypt(std::span<std::uint8_t> buf, std::int32_t nBegin, std::int32_t nLen) = 0;
  virtual void Rencrypt(std::span<std::uint8_t> buf, std::int32_t nLen) = 0;
  virtual void ChangeCode(std::uint32_t ulCode) = 0;
  virtual void ChangeCode(std::string_view pszKey) = 0;
  virtual std::unique_ptr<IEncryptor> Duplicate() const = 0;
  virtual void Reset() = 0;
};

class Encryptor final : public IEncryptor {
 public:
  static constexpr std::size_t TABLE_SIZE = 256;
  using Table = std::array<std::uint8_t, TABLE_SIZE>;

  Encryptor();

  std::uint32_t Release() override {
    HOTFIX_RET(Encryptor, Release);
    return 0;
  }
  // The send path passes the whole frame's length as nLen; the data is left unchanged.
  void Encrypt(std::span<std::uint8_t>, std::int32_t, std::int32_t) override {}
  void Decrypt(std::span<std::uint8_t>, std::int32_t, std::int32_t) override {}
  void Rencrypt(std::span<std::uint8_t>, std::int32_t) override {}
  // XORs each little-endian word of the first table with dwData, of the second with dwData².
  void ChangeCode(std::uint32_t dwData) override;
  // The key as an unsigned 32-bit decimal number; an empty or unparsable key is ignored.
  void ChangeCode(std::string_view pszKey) override;
  std::unique_ptr<IEncryptor> Duplicate() const override {
    return std::make_unique<Encryptor>();
  }
  void Reset() override;

  const Table& Table1() const { return m_bufEncrypt1; }
  const Table& Table2() const { return m_bufEncrypt2; }

 private:
  void Init();

  Table m_bufEncrypt1{};
  Table m_bufEncrypt2{};
  std::int32_t m_nPos1 = 0;
  std::int32_t m_nPos2 = 0;
  std::int32_t m_nPos3 = 0;
  std::int32_t m_nPos4 = 0;
};
