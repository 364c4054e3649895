#pragma once
// A record kept in a TEXT column: its encoded bytes as lower-case hex, so the column holds no NUL
// and reads back byte for byte.
#include <string>

#include <google/protobuf/message_lite.h>

namespace StoredRecord {

std::string ToHex(const std::string& bytes);
std::string FromHex(const std::string& hex);

inline std::string Write(const google::protobuf::MessageLite& record) { return ToHex(record.SerializePartialAsString()); }
// False when the text does not decode into the record.
inline bool Read(const std::string& text, google::protobuf::MessageLite& record) {
  return record.ParsePartialFromString(FromHex(text));
}

}  // namespace StoredRecord
