/*
 * Checks the frame format byte by byte, and then checks the wire check against the slower walk
 * over decoded records. Encoding tests build records, run them through Encode or ToByteArray and
 * compare with literal bytes; decoding tests put hand-written bodies behind a zero header and look
 * at what ParseFrom keeps or refuses. The last tests share CheckAgainstTheWalk, which runs both
 * checks on one frame and fails if the wire check passes a body the walk refuses. It is fed a
 * table of small bodies first, then altered copies of two large ones.
 */
#include "net/protocol_tools.h"

#include <gtest/gtest.h>

#include "net_test_records.pb.h"
#include "proto/login.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Body(const google::protobuf::Message& m) { return ProtocolTools::Encode(m); }

Bytes FrameOf(std::uint32_t type, const google::protobuf::Message& m) {
  // Starts at -1 so that a length never written gives 11 below, which no frame of 12 or more bytes
  // can equal.
  std::int32_t nLen = -1;
  auto frame = ProtocolTools::ToByteArray(type, m, nLen);
  EXPECT_TRUE(frame.has_value());
  EXPECT_EQ(nLen + 12, static_cast<std::int32_t>(frame ? frame->size() : 0));
  // A missing frame becomes an empty vector, so the caller's comparison fails instead of reading
  // an empty optional.
  return frame.value_or(Bytes{});
}

TEST(ProtocolToolsTest, HeartBeatFrameIsTwelveBytes) {
  // The leading 0x0C is the total length, 12, which counts the header itself; the CRC-32 of no
  // bytes is 0.
  EXPECT_EQ(FrameOf(0, pb::HeartBeat()), (Bytes{0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // An empty body under another type keeps the type and a zero checksum.
  EXPECT_EQ(FrameOf(154000, nettest::Empty()), (Bytes{0x0C, 0, 0, 0, 0x90, 0x59, 0x02, 0, 0, 0, 0, 0}));
}

TEST(ProtocolToolsTest, OneFieldFrameByteForByte) {
  nettest::Narrow narrow;
  narrow.set_req(150);
  // Body 08 96 01; CRC-32 of those three bytes, little-endian.
  const Bytes frame = FrameOf(118000, narrow);
  // 0x08 is field 1 as a varint (1 * 8 + 0). 150 is split into groups of seven bits, low group
  // first: 22 with the continuation bit is 0x96, then 1 (22 + 128 = 150).
  const Bytes body{0x08, 0x96, 0x01};
  const std::uint32_t crc = 0xA14E95A0u;
  // Length 0x0F is 12 + 3, and F0 CC 01 00 is 118000 with its low byte first.
  EXPECT_EQ(frame, (Bytes{0x0F, 0, 0, 0, 0xF0, 0xCC, 0x01, 0, static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                          static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24), 0x08, 0x96, 0x01}));
  // Framing a body that is already encoded must give the same bytes as encoding and framing in one
  // call.
  EXPECT_EQ(ProtocolTools::MakeFrame(118000, body), frame);
}

TEST(ProtocolToolsTest, BodySizeLimit) {
  // Body = key 0x4A, a 3-byte length, then the blob: 4 + n bytes.
  nettest::AllKinds record;
  // The blob gets 819187 - 6 = 819181 bytes. With its key and length (4) and the unset but
  // required req (2) the body is exactly 819187, and the frame 819199, one below the exclusive
  // bound.
  record.set_blob(std::string(ProtocolTools::MAX_BODY_SIZE - 4 - 2, 'x'));  // 08 00 for req
  std::int32_t nLen = 0;
  auto frame = ProtocolTools::ToByteArray(7, record, nLen);
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(nLen, 819187);
  EXPECT_EQ(frame->size(), 819199u);

  // One more byte leaves the length prefix at three bytes, so the body grows by exactly one and
  // the frame would reach 819200.
  record.mutable_blob()->push_back('x');
  frame = ProtocolTools::ToByteArray(7, record, nLen);
  EXPECT_FALSE(frame.has_value());
  EXPECT_EQ(nLen, 819188);
}

// One row of the encoding table: `fill` changes a record that already has its name, and `body` is
// the whole expected encoding, not just the bytes of the changed field.
struct EncodingCase {
  const char* name;
  std::function<void(nettest::AllKinds&)> fill;
  Bytes body;
};

// A key is field number * 8 + wire type: 0x5A is field 11 with a length (88 + 2). From field 16 on
// it no longer fits seven bits: field 20 gives 160, written A0 01. The int32 -1 is sign-extended
// to 64 bits, and 64 bits in groups of seven need ten bytes.
TEST(ProtocolToolsTest, EncodingRules) {
  // Every case sets the required name "n" (5A 01 6E) after the required req (08 xx).
  const std::vector<EncodingCase> cases = {
      {"required zero is written, optional zero is not", [](auto& r) { r.set_opt(0); }, {0x08, 0x00, 0x5A, 0x01, 0x6E}},
      {"optional non-zero", [](auto& r) { r.set_opt(5); }, {0x08, 0x00, 0x10, 0x05, 0x5A, 0x01, 0x6E}},
      {"optional empty string and false and 0.0 are not written",
       [](auto& r) {
         // In proto2 these setters mark the fields as present even though the values are the
         // defaults, so a serialiser going by presence alone would write all four.
         r.set_text("");
         r.set_flag(false);
         r.set_ratio(0.0f);
         r.set_big(0);
       },
       {0x08, 0x00, 0x5A, 0x01, 0x6E}},
      {"present nested record with nothing to write",
       [](auto& r) { r.mutable_inner()->set_a(0); },
       {0x08, 0x00, 0x22, 0x00, 0x5A, 0x01, 0x6E}},
      {"int32 -1 takes ten bytes",
       [](auto& r) { r.set_signed_(-1); },
       {0x08, 0x00, 0x28, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x5A, 0x01, 0x6E}},
      {"repeated is never packed",
       [](auto& r) {
         // The key 0x30 (field 6, varint) comes before each value, and the duplicate 3 stays, in
         // order. Packed, the list would be 32 03 03 03 07.
         r.add_list(3);
         r.add_list(3);
         r.add_list(7);
       },
       {0x08, 0x00, 0x30, 0x03, 0x30, 0x03, 0x30, 0x07, 0x5A, 0x01, 0x6E}},
      {"field above 15 takes a two-byte key", [](auto& r) { r.set_far(1); }, {0x08, 0x00, 0x5A, 0x01, 0x6E, 0xA0, 0x01, 0x01}},
      {"set empty bytes differ from absent", [](auto& r) { r.set_blob(""); }, {0x08, 0x00, 0x4A, 0x00, 0x5A, 0x01, 0x6E}},
      {"nested defaults inside repeated records are dropped too",
       [](auto& r) { r.add_inners()->set_a(0); },
       {0x08, 0x00, 0x5A, 0x01, 0x6E, 0x62, 0x00}},
  };
  for (const auto& c : cases) {
    nettest::AllKinds record;
    record.set_name("n");
    c.fill(record);
    // The copy shows that dropping default values happens in the output only: a field set to its
    // default must still be present in the caller's record afterwards.
    const nettest::AllKinds before = record;
    EXPECT_EQ(Body(record), c.body) << c.name;
    // The partial form is used because req was never set, and the plain serialiser expects
    // required fields to be present.
    EXPECT_EQ(record.SerializePartialAsString(), before.SerializePartialAsString()) << c.name << ": the caller's record changed";
  }
  // A required string never set is absent and not written.
  EXPECT_EQ(Body(nettest::AllKinds()), (Bytes{0x08, 0x00}));
}

TEST(ProtocolToolsTest, DecodingRules) {
  // Twelve zero bytes will do as a header, since ParseFrom skips it without comparing length, type
  // or checksum.
  const Bytes header(12, 0);
  auto frameWith = [&](Bytes body) {
    Bytes f = header;
    f.insert(f.end(), body.begin(), body.end());
    return f;
  };

  // Zero bytes decode to the initial values.
  auto empty = ProtocolTools::ParseFrom<nettest::AllKinds>(header);
  // A frame of just a header has an empty body, which is accepted even though the required req and
  // name are missing.
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->req(), 0u);
  EXPECT_EQ(empty->text(), "");
  EXPECT_FALSE(empty->has_inner());
  EXPECT_TRUE(empty->list().empty());

  // Unknown fields are kept and written out again unchanged.
  nettest::AllKinds wide;
  wide.set_req(9);
  wide.set_name("pet");
  wide.add_list(4);
  // Gives 08 09, 30 04, then 5A 03 and the three letters. What Narrow does not declare has to come
  // back from it in the same bytes.
  const Bytes wideBody = Body(wide);
  auto narrow = ProtocolTools::ParseFrom<nettest::Narrow>(frameWith(wideBody));
  ASSERT_TRUE(narrow.has_value());
  EXPECT_EQ(narrow->req(), 9u);
  EXPECT_EQ(Body(*narrow), wideBody);

  // A bool reads true for any non-zero value; the last scalar wins; nested records merge.
  auto merged = ProtocolTools::ParseFrom<nettest::AllKinds>(frameWith({0x38, 0x05, 0x10, 0x01, 0x10, 0x02}));
  // 38 05 sets flag (field 7) from the value 5; 10 01 and 10 02 both set opt (field 2), and the
  // second stays.
  ASSERT_TRUE(merged.has_value());
  EXPECT_TRUE(merged->flag());
  EXPECT_EQ(merged->opt(), 2u);

  // The cut body promises five bytes and has two. 0x15 is field 2 as a 32-bit number (16 + 5)
  // where a varint is declared; its four bytes are all there, so the body can be read and only the
  // type check refuses it. The nested case puts 0A 00, field 1 with a length, inside field 4.
  const std::vector<std::pair<const char*, Bytes>> refused = {
      {"shorter than a header", Bytes(11, 0)},
      {"cut in the middle of a field", frameWith({0x1A, 0x05, 'a', 'b'})},
      {"declared field with the wrong wire type", frameWith({0x15, 1, 2, 3, 4})},
      {"wrong wire type inside a nested record", frameWith({0x22, 0x02, 0x0A, 0x00})},
  };
  for (const auto& [name, frame] : refused) {
    EXPECT_FALSE(ProtocolTools::ParseFrom<nettest::AllKinds>(frame).has_value()) << name;
  }
}

}  // namespace

namespace {

using WirePlan = ProtocolTools::WirePlan;

Bytes Framed(const Bytes& body) {
  Bytes f(12, 0);
  f.insert(f.end(), body.begin(), body.end());
  return f;
}

// What the wire check says of a frame, and whether it ever lets through what the walk over the
// decoded records refuses; ParseFrom must decide as the walk alone does.
template <class T>
bool CheckAgainstTheWalk(const Bytes& frame, const std::string& what) {
  // Works on the raw bytes and the plan alone, so it needs no decoded record.
  const bool fits = ProtocolTools::WireTypesFit(frame, ProtocolTools::PlanOf(*T::descriptor()));
  T record;
  // For a body that does not decode, only the refusal by ParseFrom is asserted; the wire check's
  // answer goes back to the caller untested.
  if (!ProtocolTools::ParseFresh(frame, record)) {
    EXPECT_FALSE(ProtocolTools::ParseFrom<T>(frame).has_value()) << what;
    return fits;
  }
  const bool mistyped = ProtocolTools::HasMistypedField(record);
  // The rule runs one way: the wire check may decline a body the walk accepts, which costs time
  // only, but passing a mistyped one would make ParseFrom skip the walk and accept it.
  EXPECT_FALSE(fits && mistyped) << what << ": the wire check passed a mistyped field";
  EXPECT_EQ(ProtocolTools::ParseFrom<T>(frame).has_value(), !mistyped) << what;
  return fits;
}

// A record with enumerations, repeated fields, numbers and several levels of nesting, so that
// altered bytes hit many kinds of field. The map and the group are optional because either one
// makes the wire check leave the body to the walk.
nettest::Kinds FilledKinds(bool withMapAndGroup) {
  nettest::Kinds k;
  k.set_colour(nettest::Kinds::BLUE);
  k.add_colours(nettest::Kinds::RED);
  k.add_colours(nettest::Kinds::BLUE);
  nettest::AllKinds& all = *k.add_all();
  all.set_req(3);
  all.set_name("moss");
  all.set_text("a line");
  all.mutable_inner()->set_a(7);
  all.add_inners()->set_a(8);
  all.add_list(1);
  // Takes two bytes (AC 02), which puts a continuation bit inside a nested record.
  all.add_list(300);
  all.set_ratio(0.5f);
  all.set_big(1u << 20);
  all.set_far(9);
  k.set_stamp(123456789);
  k.add_marks(4);
  k.set_weight(2.5);
  k.mutable_next()->set_colour(nettest::Kinds::BLUE);
  // mutable_next returns the record already made above, so colour and all end up in the same
  // nested record.
  k.mutable_next()->add_all()->mutable_inner()->set_a(1);
  k.set_far(77);
  if (withMapAndGroup) {
    (*k.mutable_byid())[4].set_a(2);
    k.mutable_legacy()->set_x(6);
  }
  return k;
}

TEST(ProtocolToolsTest, TheWireCheckPassesPlainBodiesAndLeavesTheRestToTheWalk) {
  // `fits` is the wire check's answer and `accepted` is ParseFrom's. False with true marks a sound
  // body the wire check leaves to the walk; true with false must not occur.
  struct Case {
    const char* name;
    Bytes body;
    bool fits;
    bool accepted;
  };
  // proto2 puts an enumeration value it lacks among the unknown fields under its declared number,
  // so 08 03 is refused like a mistyped field. E0 12 is the key 2400, field 300 as a varint; E5 12
  // is the same field as a 32-bit number. In the deep case, 4A, 2A and 22 open fields 9, 5 and 4,
  // and 0D is field 1 with wire type 5.
  const std::vector<Case> cases = {
      {"a value the enumeration has", {0x08, 0x05}, true, true},
      {"a value the enumeration lacks", {0x08, 0x03}, false, false},
      {"enumeration values one by one", {0x10, 0x01, 0x10, 0x05}, true, true},
      {"enumeration values packed", {0x12, 0x02, 0x01, 0x05}, true, true},
      {"a packed value the enumeration lacks", {0x12, 0x02, 0x01, 0x02}, false, false},
      {"fixed numbers packed", {0x3A, 0x04, 1, 0, 0, 0}, true, true},
      {"a fixed number sent as a varint", {0x30, 0x01}, false, false},
      {"a high field number with its wire type", {0xE0, 0x12, 0x07}, true, true},
      {"a high field number mistyped", {0xE5, 0x12, 1, 2, 3, 4}, false, false},
      {"a map entry, for the walk", {0x1A, 0x04, 0x08, 0x01, 0x12, 0x00}, false, true},
      {"a group, for the walk", {0x23, 0x08, 0x01, 0x24}, false, true},
      {"a mistyped field three records down", {0x4A, 0x09, 0x2A, 0x07, 0x22, 0x05, 0x0D, 1, 2, 3, 4}, false, false},
      {"the same three records down, well typed", {0x4A, 0x06, 0x2A, 0x04, 0x22, 0x02, 0x08, 0x01}, true, true},
      {"an undeclared number in a nested record", {0x2A, 0x02, 0x78, 0x01}, true, true},
      {"a mistyped field in the second of repeated records", {0x2A, 0x02, 0x08, 0x01, 0x2A, 0x05, 0x15, 1, 2, 3, 4}, false, false},
  };
  for (const Case& c : cases) {
    const Bytes frame = Framed(c.body);
    EXPECT_EQ(CheckAgainstTheWalk<nettest::Kinds>(frame, c.name), c.fits) << c.name;
    EXPECT_EQ(ProtocolTools::ParseFrom<nettest::Kinds>(frame).has_value(), c.accepted) << c.name;
  }
}

// Every one-byte change of well-formed bodies: wire types, continuation bits, lengths and values.
TEST(ProtocolToolsTest, TheWireCheckNeverPassesABodyTheWalkRefuses) {
  const Bytes plain = Body(FilledKinds(false));
  const Bytes full = Body(FilledKinds(true));
  EXPECT_TRUE(CheckAgainstTheWalk<nettest::Kinds>(Framed(plain), "the plain body"));
  EXPECT_FALSE(CheckAgainstTheWalk<nettest::Kinds>(Framed(full), "the body with a map and a group"));
  int fitting = 0;
  for (const Bytes* base : {&plain, &full}) {
    for (std::size_t i = 0; i < base->size(); ++i) {
      std::vector<std::uint8_t> variants;
      // Tries all eight values of the low three bits. In a key that is the wire type; in other
      // bytes it changes a length or a value.
      for (std::uint8_t wt = 0; wt < 8; ++wt) variants.push_back(static_cast<std::uint8_t>(((*base)[i] & ~7u) | wt));
      // Flips the continuation bit, adds one (0xFF wraps to 0), and tries zero and the largest
      // one-byte varint.
      for (std::uint8_t v : {std::uint8_t((*base)[i] ^ 0x80u), std::uint8_t((*base)[i] + 1), std::uint8_t(0x00), std::uint8_t(0x7F)}) variants.push_back(v);
      for (const std::uint8_t v : variants) {
        // One of the eight wire type variants is always the byte itself, which would be no change.
        if (v == (*base)[i]) continue;
        Bytes body = *base;
        body[i] = v;
        const std::string what = "byte " + std::to_string(i) + " as " + std::to_string(v);
        // Only the reading as Kinds is counted. The body is also read as AllKinds, which declares
        // the same numbers differently: field 9 is a nested record in one and a blob in the other.
        fitting += CheckAgainstTheWalk<nettest::Kinds>(Framed(body), what) ? 1 : 0;
        (void)CheckAgainstTheWalk<nettest::AllKinds>(Framed(body), what + " read as AllKinds");
      }
    }
  }
  // The shortcut is taken for changed bodies too, not only refused for all of them.
  EXPECT_GT(fitting, 0);
}

}  // namespace
