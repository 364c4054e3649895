#include "net/protocol_tools.h"
#include "core/util/hotfix_hook.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <vector>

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

}  // namespace

// Per declared field: the wire types the generated parser files under the field (any other
// lands among the unknown fields), the nested record to read inside a length-delimited one and,
// for enumerations, the values it keeps (others land among the unknown fields too).
class ProtocolTools::WirePlan {
 public:
  struct Field {
    bool declared = false;
    // A bit per wire type; none for fields only the walk follows (groups, maps).
    std::uint8_t wireTypes = 0;
    const WirePlan* record = nullptr;
    // Sorted; set for enumerations only.
    const std::vector<std::int32_t>* values = nullptr;
  };

  const Field* Find(std::uint32_t number) const {
    if (number < direct.size()) return direct[number].declared ? &direct[number] : nullptr;
    const auto it = far.find(number);
    return it == far.end() ? nullptr : &it->second;
  }

  // Field numbers are mostly small, so they index an array; the rest are looked up.
  std::array<Field, 64> direct{};
  std::unordered_map<std::uint32_t, Field> far;
  std::vector<std::unique_ptr<std::vector<std::int32_t>>> enumValues;
};

namespace {

using WirePlan = ProtocolTools::WirePlan;
using PlanMap = std::unordered_map<const Descriptor*, std::unique_ptr<WirePlan>>;

constexpr int kVarint = 0;
constexpr int kFixed64 = 1;
constexpr int kLengthDelimited = 2;
constexpr int kFixed32 = 5;
// The parser's own nesting limit; a body nested deeper does not decode at all.
constexpr int kMaxDepth = 100;

std::uint8_t Bit(int wireType) { return static_cast<std::uint8_t>(1u << wireType); }

// Built under the plans' lock. Records that nest each other share plans, so a cycle ends at the
// plan already begun.
WirePlan* BuildPlan(const Descriptor& d, PlanMap& plans) {
  std::unique_ptr<WirePlan>& slot = plans[&d];
  if (slot) return slot.get();
  slot = std::make_unique<WirePlan>();
  WirePlan* plan = slot.get();
  for (int i = 0; i < d.field_count(); ++i) {
    const FieldDescriptor* f = d.field(i);
    WirePlan::Field field;
    field.declared = true;
    switch (f->type()) {
      case FieldDescriptor::TYPE_DOUBLE:
      case FieldDescriptor::TYPE_FIXED64:
      case FieldDescriptor::TYPE_SFIXED64: field.wireTypes = Bit(kFixed64); break;
      case FieldDescriptor::TYPE_FLOAT:
      case FieldDescriptor::TYPE_FIXED32:
      case FieldDescriptor::TYPE_SFIXED32: field.wireTypes = Bit(kFixed32); break;
      case FieldDescriptor::TYPE_ENUM: {
        field.wireTypes = Bit(kVarint);
        auto values = std::make_unique<std::vector<std::int32_t>>();
        for (int v = 0; v < f->enum_type()->value_count(); ++v) values->push_back(f->enum_type()->value(v)->number());
        std::sort(values->begin(), values->end());
        field.values = values.get();
        plan->enumValues.push_back(std::move(values));
        break;
      }
      case FieldDescriptor::TYPE_STRING:
      case FieldDescriptor::TYPE_BYTES: field.wireTypes = Bit(kLengthDelimited); break;
      case FieldDescriptor::TYPE_MESSAGE:
        if (!f->is_map()) {
          field.wireTypes = Bit(kLengthDelimited);
          field.record = BuildPlan(*f->message_type(), plans);
        }
        break;
      case FieldDescriptor::TYPE_GROUP: break;
      default: field.wireTypes = Bit(kVarint); break;  // the integer kinds and bool
    }
    // A repeated number comes one by one or packed, whichever way it was declared.
    if (f->is_packable()) field.wireTypes |= Bit(kLengthDelimited);
    const auto number = static_cast<std::uint32_t>(f->number());
    if (number < plan->direct.size()) {
      plan->direct[number] = field;
    } else {
      plan->far[number] = field;
    }
  }
  return plan;
}

bool ReadVarint(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& value) {
  // Tags and most values take one byte.
  if (p < end && *p < 0x80u) {
    value = *p++;
    return true;
  }
  value = 0;
  for (int shift = 0; shift < 64 && p < end; shift += 7) {
    const std::uint8_t b = *p++;
    value |= static_cast<std::uint64_t>(b & 0x7Fu) << shift;
    if ((b & 0x80u) == 0) return true;
  }
  return false;
}

// The parser reads an enumeration's value as 32 bits.
bool KeepsValue(const std::vector<std::int32_t>& values, std::uint64_t raw) {
  return std::binary_search(values.begin(), values.end(), static_cast<std::int32_t>(static_cast<std::uint32_t>(raw)));
}

// False as soon as anything is not plainly right: a declared field with a wire type its parser
// does not take, an enumeration value it does not keep, a group, or bytes that do not read.
bool Fits(const std::uint8_t* p, const std::uint8_t* end, const WirePlan& plan, int depth) {
  if (depth > kMaxDepth) return false;
  while (p < end) {
    std::uint64_t tag = 0;
    if (!ReadVarint(p, end, tag) || tag > std::numeric_limits<std::uint32_t>::max()) return false;
    const auto number = static_cast<std::uint32_t>(tag >> 3);
    const int wireType = static_cast<int>(tag & 7u);
    if (number == 0) return false;
    const WirePlan::Field* f = plan.Find(number);
    if (f != nullptr && (f->wireTypes & Bit(wireType)) == 0) return false;
    switch (wireType) {
      case kVarint: {
        std::uint64_t value = 0;
        if (!ReadVarint(p, end, value)) return false;
        if (f != nullptr && f->values != nullptr && !KeepsValue(*f->values, value)) return false;
        break;
      }
      case kFixed64:
        if (end - p < 8) return false;
        p += 8;
        break;
      case kFixed32:
        if (end - p < 4) return false;
        p += 4;
        break;
      case kLengthDelimited: {
        std::uint64_t size = 0;
        if (!ReadVarint(p, end, size) || size > static_cast<std::uint64_t>(end - p)) return false;
        const std::uint8_t* inner = p;
        p += size;
        if (f == nullptr) break;
        if (f->record != nullptr && !Fits(inner, p, *f->record, depth + 1)) return false;
        if (f->values != nullptr) {
          while (inner < p) {
            std::uint64_t value = 0;
            if (!ReadVarint(inner, p, value) || !KeepsValue(*f->values, value)) return false;
          }
        }
        break;
      }
      default: return false;  // groups: only the walk follows them
    }
  }
  return true;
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

const ProtocolTools::WirePlan& ProtocolTools::PlanOf(const Descriptor& descriptor) {
  // Kept for the run: the typed decoders hold on to their plans.
  static std::mutex mutex;
  static PlanMap* plans = new PlanMap();
  std::lock_guard lock(mutex);
  return *BuildPlan(descriptor, *plans);
}

bool ProtocolTools::WireTypesFit(std::span<const std::uint8_t> frame, const WirePlan& plan) {
  if (frame.size() < static_cast<std::size_t>(HEAD_SIZE)) return false;
  return Fits(frame.data() + HEAD_SIZE, frame.data() + frame.size(), plan, 0);
}

bool ProtocolTools::ParseBody(std::span<const std::uint8_t> frame, Message& into) {
  into.Clear();
  return ParseFresh(frame, into) && !MistypedIn(into);
}
