#pragma once
// Game-server frames: a 12-byte little-endian header (total length, message type, CRC-32 of the
// body) and the record's proto2 encoding behind it.
//
// Encoding follows the protocol's rules rather than plain field presence: an optional field
// holding its declared default is not written, a required number or bool is always written (0
// and false included), repeated fields are never packed and unknown fields go out as they came.
// Decoding keeps unknown fields, checks no required field, and refuses a body in which a declared
// field arrives with the wrong wire type.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ProtocolTools {
 public:
  static constexpr std::int32_t HEAD_SIZE = 12;
  // Exclusive upper bound of a frame's length.
  static constexpr std::int32_t MAX_PACKET_SIZE = 819200;
  static constexpr std::int32_t MAX_BODY_SIZE = MAX_PACKET_SIZE - HEAD_SIZE - 1;

  // The frame of `instance` under `uiType`, or nothing when the body is longer than MAX_BODY_SIZE.
  // nLen receives the body length in both cases. A record the serialiser cannot write throws.
  static std::optional<std::vector<std::uint8_t>> ToByteArray(std::uint32_t uiType,
                                                              const google::protobuf::Message& instance,
                                                              std::int32_t& nLen);

  // The record read from the body of `data` (a whole frame; the header is not examined), or
  // nothing when the frame is shorter than a header or the body does not decode. Never throws.
  template <class T>
  static std::optional<T> ParseFrom(std::span<const std::uint8_t> data) {
    // One named result, so it is built in place and never moved.
    std::optional<T> record(std::in_place);
    if (!ParseInto(data, *record)) record.reset();
    return record;
  }

  // As ParseFrom, into a record the caller keeps (cleared first; its repeated records' storage is
  // reused). False, leaving `into` unspecified, where ParseFrom gives nothing.
  template <class T>
  static bool ParseInto(std::span<const std::uint8_t> data, T& into) {
    // Mistyped fields land among the unknown ones; only records with nested records need a look
    // when there are none at the top. The body's wire types answer most bodies at once; the walk
    // over the decoded records decides the rest.
    static const bool nested = HasNestedRecords(*T::descriptor());
    static const WirePlan& plan = PlanOf(*T::descriptor());
    return ParseFresh(data, into) && !((nested || !into.unknown_fields().empty()) && !WireTypesFit(data, plan) && HasMistypedField(into));
  }

  // Decodes the body of `frame` into `into` (cleared first). False when it does not decode.
  static bool ParseBody(std::span<const std::uint8_t> frame, google::protobuf::Message& into);

  // The body bytes exactly as ToByteArray writes them.
  static std::vector<std::uint8_t> Encode(const google::protobuf::Message& instance);

  // Parts of ParseFrom: decoding into an empty record, and the check for declared fields that
  // arrived with the wrong wire type.
  static bool ParseFresh(std::span<const std::uint8_t> frame, google::protobuf::Message& into);
  static bool HasMistypedField(const google::protobuf::Message& record);
  static bool HasNestedRecords(const google::protobuf::Descriptor& descriptor);

  // What each field number of a record type (and of the records nested in it) accepts on the
  // wire; made once per type and kept for the run.
  class WirePlan;
  static const WirePlan& PlanOf(const google::protobuf::Descriptor& descriptor);
  // True when the body of `frame`, read with the plan, shows every declared field, in every
  // nested record, with a wire type and value its parser takes: then no record of it holds a
  // mistyped field. False when only HasMistypedField on the decoded record can tell.
  static bool WireTypesFit(std::span<const std::uint8_t> frame, const WirePlan& plan);

  // Writes a frame header for `body` in front of it.
  static std::vector<std::uint8_t> MakeFrame(std::uint32_t uiType, std::span<const std::uint8_t> body);
};
