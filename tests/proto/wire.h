#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol_tools.h"

namespace proto_test {

// "08 ff 01" -> the three bytes; spaces are ignored.
inline std::string Hex(std::string_view text) {
  std::string out;
  int high = -1;
  for (char c : text) {
    if (c == ' ') continue;
    const int nibble = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    if (high < 0) {
      high = nibble;
    } else {
      out.push_back(static_cast<char>(high << 4 | nibble));
      high = -1;
    }
  }
  return out;
}

inline std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

// The client neither checks required fields before sending nor after receiving, so both
// directions use the partial forms.
template <class T>
std::string Encode(const T& record) {
  std::string bytes;
  EXPECT_TRUE(record.SerializePartialToString(&bytes));
  return bytes;
}

// The bytes the client's own codec writes for the record (what goes on the wire).
inline std::string Wire(const google::protobuf::Message& record) {
  const std::vector<std::uint8_t> body = ProtocolTools::Encode(record);
  return std::string(body.begin(), body.end());
}

template <class T>
T Decode(const std::string& bytes) {
  T record;
  EXPECT_TRUE(record.ParsePartialFromString(bytes)) << ToHex(bytes);
  return record;
}

// A record built in code and the bytes the record tables give for it.
struct GoldenCase {
  const char* what;
  std::function<std::string()> encode;
  const char* bytes;
};

inline void ExpectGolden(std::span<const GoldenCase> cases) {
  for (const GoldenCase& c : cases) EXPECT_EQ(ToHex(c.encode()), ToHex(Hex(c.bytes))) << c.what;
}

}  // namespace proto_test
