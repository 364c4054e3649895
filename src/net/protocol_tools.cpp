#include "net/protocol_tools.h"
#include "core/util/hotfix_hook.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "core/util/crc32_utils.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

void PutUInt(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
  at[2] = static_cast<std::uint8_t>(value >> 16);
  at[3] = static_cast<std::uint8_t>(value >> 24);
}

// Required numbers and bools count as written even when never set; strings, bytes and records
// of required fields start absent.
bool IsValueField(const FieldDescriptor* f) {
  return f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE && f->cpp_type() != FieldDescriptor::CPPTYPE_STRING;
}

// An optional bytes field defaults to absent, so any set value differs from it.
bool EqualsDefault(const Message& m, const Reflection* r, const FieldDescriptor* f) {
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return r->GetInt32(m, f) == f->default_value_int32();
    case FieldDescriptor::CPPTYPE_INT64: return r->GetInt64(m, f) == f->default_value_int64();
    case FieldDescriptor::CPPTYPE_UINT32: return r->GetUInt32(m, f) == f->default_value_uint32();
    case FieldDescriptor::CPPTYPE_UINT64: return r->GetUInt64(m, f) == f->default_value_uint64();
    case FieldDescriptor::CPPTYPE_FLOAT: return r->GetFloat(m, f) == f->default_value_float();
    case FieldDescriptor::CPPTYPE_DOUBLE: return r->GetDouble(m, f) == f->default_value_double();
    case FieldDescriptor::CPPTYPE_BOOL: return r->GetBool(m, f) == f->default_value_bool();
    case FieldDescriptor::CPPTYPE_ENUM: return r->GetEnumValue(m, f) == f->default_value_enum()->number();
    case FieldDescriptor::CPPTYPE_STRING:
      return f->type() != FieldDescriptor::TYPE_BYTES && r->GetString(m, f) == f->default_value_string();
    case FieldDescriptor::CPPTYPE_MESSAGE: return false;
  }
  return false;
}

void SetToDefault(Message& m, const Reflection* r, const FieldDescriptor* f) {
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&m, f, f->default_value_int32()); break;
    case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&m, f, f->default_value_int64()); break;
    case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&m, f, f->default_value_uint32()); break;
    case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&m, f, f->default_value_uint64()); break;
    case FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(&m, f, f->default_value_float()); break;
    case FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&m, f, f->default_value_double()); break;
    case FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&m, f, f->default_value_bool()); break;
    case FieldDescriptor::CPPTYPE_ENUM: r->SetEnumValue(&m, f, f->default_value_enum()->number()); break;
    default: break;
  }
}

// Walks a record and its nested records. With `fix` null it only answers whether anything would
// change; otherwise it changes `fix` (the same record, writable).
bool Normalize(const Message& m, Message* fix) {
  const Descriptor* d = m.GetDescriptor();
  const Reflection* r = m.GetReflection();
  bool changes = false;
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      if (f->is_repeated()) {
        for (int j = 0; j < r->FieldSize(m, f); ++j) {
          changes |= Normalize(r->GetRepeatedMessage(m, f, j), fix ? r->MutableRepeatedMessage(fix, f, j) : nullptr);
          if (changes && !fix) return true;
        }
      } else if (r->HasField(m, f)) {
        changes |= Normalize(r->GetMessage(m, f), fix ? r->MutableMessage(fix, f) : nullptr);
      }
    } else if (f->is_repeated()) {
      continue;
    } else if (f->is_required()) {
      if (!r->HasField(m, f) && IsValueField(f)) {
        changes = true;
        if (fix) SetToDefault(*fix, r, f);
      }
    } else if (r->HasField(m, f) && EqualsDefault(m, r, f)) {
      changes = true;
      if (fix) r->ClearField(fix, f);
    }
    if (changes && !fix) return true;
  }
  return changes;
}

// The parser files a declared field that came with the wrong wire type among the unknown
// fields; such a body is not an encoding of the record.
bool MistypedIn(const Message& m) {
  const Descriptor* d = m.GetDescriptor();
  const Reflection* r = m.GetReflection();
  const google::protobuf::UnknownFieldSet& unknown = r->GetUnknownFields(m);
  for (int i = 0; i < unknown.field_count(); ++i) {
    if (d->FindFieldByNumber(unknown.field(i).number()) != nullptr) return true;
  }
  for (int i = 0; i < d->field_count(); ++i) {
    const FieldDescriptor* f = d->field(i);
    if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
    if (f->is_repeated()) {
      for (int j = 0; j < r->FieldSize(m, f); ++j) {
        if (MistypedIn(r->GetRepeatedMessage(m, f, j))) return true;
      }
    } else if (r->HasField(m, f) && MistypedIn(r->GetMessage(m, f))) {
      return true;
    }
  }
  return false;
}

void Serialize(const Message& m, std::uint8_t* out, std::size_t size) {
  if (!m.SerializePartialToArray(out, static_cast<int>(size))) {
    throw std::runtime_error("ProtocolTools: cannot serialise " + m.GetTypeName());
  }
}

// Runs `write` on the record as the wire rules see it: the record itself when it already follows
// them, else a corrected copy (the caller's record is never changed).
template <class Write>
auto WithWireForm(const Message& instance, Write write) {
  if (!Normalize(instance, nullptr)) return write(instance);
  std::unique_ptr<Message> copy(instance.New());
  copy->CopyFrom(instance);
  Normalize(*copy, copy.get());
  return write(*copy);
}

}  // namespace

std::vector<std::uint8_t> ProtocolTools::Encode(const Message& instance) {
  return WithWireForm(instance, [](const Message& m) {
    std::vector<std::uint8_t> body(m.ByteSizeLong());
    if (!body.empty()) Serialize(m, body.data(), body.size());
    return body;
  });
}

std::optional<std::vector<std::uint8_t>> ProtocolTools::ToByteArray(std::uint32_t uiType, const Message& instance,
                                                                    std::int32_t& nLen) {
  return WithWireForm(instance, [&](const Message& m) -> std::optional<std::vector<std::uint8_t>> {
    const std::size_t size = m.ByteSizeLong();
    nLen = size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(size);
    if (size > static_cast<std::size_t>(MAX_BODY_SIZE)) return std::nullopt;
    std::vector<std::uint8_t> frame(size + HEAD_SIZE);
    if (size != 0) Serialize(m, frame.data() + HEAD_SIZE, size);
    PutUInt(frame.data(), static_cast<std::uint32_t>(frame.size()));
    PutUInt(frame.data() + 4, uiType);
    PutUInt(frame.data() + 8, size == 0 ? 0u : CRC32Utils::Compute(std::span<const std::uint8_t>(frame).subspan(HEAD_SIZE)));
    return frame;
  });
}

std::vector<std::uint8_t> ProtocolTools::MakeFrame(std::uint32_t uiType, std::span<const std::uint8_t> body) {
  HOTFIX_STATIC_RET(ProtocolTools, MakeFrame, uiType, body);
  std::vector<std::uint8_t> frame(body.size() + HEAD_SIZE);
  PutUInt(frame.data(), static_cast<std::uint32_t>(frame.size()));
  PutUInt(frame.data() + 4, uiType);
  PutUInt(frame.data() + 8, body.empty() ? 0u : CRC32Utils::Compute(body));
  if (!body.empty()) std::memcpy(frame.data() + HEAD_SIZE, body.data(), body.size());
  return frame;
}

bool ProtocolTools::ParseFresh(std::span<const std::uint8_t> frame, Message& into) {
  if (frame.size() < static_cast<std::size_t>(HEAD_SIZE)) return false;
  const std::size_t bodySize = frame.size() - HEAD_SIZE;
  if (bodySize > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  return into.ParsePartialFromArray(frame.data() + HEAD_SIZE, static_cast<int>(bodySize));
}

bool ProtocolTools::HasMistypedField(const Message& record) {
  return MistypedIn(record);
}

bool ProtocolTools::HasNestedRecords(const Descriptor& descriptor) {
  HOTFIX_STATIC_RET(ProtocolTools, HasNestedRecords, descriptor);
  for (int i = 0; i < descriptor.field_count(); ++i) {
    if (descriptor.field(i)->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) return true;
  }
  return false;
}

bool ProtocolTools::ParseBody(std::span<const std::uint8_t> frame, Message& into) {
  into.Clear();
  return ParseFresh(frame, into) && !MistypedIn(into);
}
