// Bytes on the wire of the guild's records, from the record tables, and a round trip of each.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>
#include <string>

#include "proto/guild.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::Encode;
using proto_test::ExpectGolden;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::ToHex;

// A case is a label, a lambda that fills a record and returns its bytes, and the expected hex.
// Setters may be called in any order, because the output follows the tags. Most cases use Encode;
// those that end in proto_test::Wire check the client's codec, which treats defaults differently.
TEST(GuildRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"standing with the 32-bit guild id at its maximum",
       [] {
         pb::MsgConsortiaPlayerBaseSync r;
         // The largest 32-bit value takes five bytes: four groups of seven one-bits, then 0f for
         // the remaining four bits.
         r.set_consortiaid(4294967295u);
         r.set_lastdissolveconsortiatimestamp(0);
         // Each box id is written with its own key, giving 18 03 18 04. A packed list would be one
         // block, 1a 02 03 04, so this case also fixes the list as unpacked.
         r.add_getdonateboxid(3);
         r.add_getdonateboxid(4);
         r.set_duty(1);
         return Encode(r);
       },
       "08 ff ff ff ff 0f 10 00 18 03 18 04 20 01"},
      {"join refused with -1 as ten bytes",
       [] {
         pb::MsgConsortiaJoinConsortiaRes r;
         // A negative int32 is extended to 64 bits before it is written, so -1 becomes nine ff
         // bytes and a final 01.
         r.set_errorcode(-1);
         r.set_consortiaid(7);
         return Encode(r);
       },
       "08 ff ff ff ff ff ff ff ff ff 01 10 07"},
      {"dismissal code is unsigned",
       [] {
         pb::MsgConsortiaFireMemberRes r;
         // The same 32 one-bits as -1 above, but as an unsigned field they take five bytes, not
         // ten. Changing the signedness of the code would change the wire.
         r.set_errorcode(4294967295u);
         return Encode(r);
       },
       "08 ff ff ff ff 0f"},
      {"create refused carries only its code",
       [] {
         pb::MsgConsortiaCreateConsortiaRes r;
         r.set_errorcode(3);
         return Encode(r);
       },
       "08 03"},
      {"accept answer with its optionals at their defaults writes none",
       [] {
         pb::MsgConsortiaAcceptApplyerRes r;
         r.set_errorcode(0);
         r.set_playerid(0);
         r.set_guidkey("");
         // Wire leaves out optional fields that hold their default even when they were set, while
         // the required code is written at 0. Encode would write the two optionals as well,
         // because protobuf goes by presence and not by value.
         return proto_test::Wire(r);
       },
       "08 00"},
      {"office change",
       [] {
         pb::MsgConsortiaChangeAuthorizeSync r;
         r.set_handleplayerid(1);
         r.set_targetplayerid(300);
         r.set_srcduty(4);
         r.set_targetduty(3);
         r.set_time(5);
         return Encode(r);
       },
       "08 01 10 ac 02 18 04 20 03 28 05"},
      {"create request with its settings",
       [] {
         pb::MsgConsortiaCreateConsortiaReq r;
         // The pointer belongs to the request, and asking for it already marks the settings as
         // present. Their length 0c is 12 bytes: 4 for the name and 2 for each of the other four
         // fields, the empty description included.
         pb::MsgConsortiaCreateInfo* c = r.mutable_createinfo();
         c->set_name("Ab");
         c->set_icon(1);
         c->set_describe("");
         c->set_entertype(1);
         c->set_enterlevel(12);
         return Encode(r);
       },
       "0a 0c 0a 02 41 62 10 01 1a 00 20 01 28 0c"},
      {"empty member list", [] { return Encode(pb::MsgConsortiaMemberListSync()); }, ""},
      {"no guild, no base information", [] { return Encode(pb::MsgConsortiaBaseInfoSync()); }, ""},
      {"dissolve request is empty", [] { return Encode(pb::MsgConsortiaDissolveConsortiaReq()); }, ""},
      {"dissolve answer is empty", [] { return Encode(pb::MsgConsortiaDissolveConsortiaRes()); }, ""},
      {"quit request is empty", [] { return Encode(pb::MsgConsortiaQuitConsortiaReq()); }, ""},
      {"reject all request is empty", [] { return Encode(pb::MsgConsortiaRejectAllReq()); }, ""},
      {"reject all answer is empty", [] { return Encode(pb::MsgConsortiaRejectAllRes()); }, ""},
      {"the attribute record is empty", [] { return Encode(pb::MsgConsortiaAttrInfo()); }, ""},
      {"rank item without the chairman's figure",
       [] {
         pb::MsgConsortiaRankItem r;
         r.set_consortiaid(5);
         // Calling the mutable getter without setting anything is enough to make the part present,
         // which gives 12 00: a key and a length of zero. The chairman's 22 00 comes about in the
         // same way.
         r.mutable_baseinfo();
         r.set_rankindex(1);
         r.mutable_chairmanmemberinfo();
         return Encode(r);
       },
       "08 05 12 00 18 01 22 00"},
      {"rank item with the chairman's avatar and pet",
       [] {
         pb::MsgConsortiaRankItem r;
         r.set_consortiaid(5);
         // The guild level sits on tag 10 of the base information, so its key is 50, still a
         // single byte since tags up to 15 fit in one.
         r.mutable_baseinfo()->set_consortialv(3);
         r.set_rankindex(2);
         r.mutable_chairmanmemberinfo()->set_playerid(9);
         r.mutable_avatarinfo()->set_hair(3);
         r.mutable_chairmanpetinfo()->set_petcfgid(7);
         r.set_roletype(2);
         return Encode(r);
       },
       "08 05 12 02 50 03 18 02 22 02 08 09 2a 02 08 03 32 02 10 07 38 02"},
      {"chat entry with the lower-case player id on tag 3",
       [] {
         pb::MsgConsortiaChatItem r;
         r.set_guidkey("k");
         r.set_type(1);
         r.set_playerid(300);
         r.set_param1("hi");
         // Unused parameters are set to empty strings on purpose: they go out as 2a 00 and 32 00,
         // whereas an unset one would leave no bytes.
         r.set_param2("");
         r.set_param3("");
         r.set_time(7);
         return Encode(r);
       },
       "0a 01 6b 10 01 18 ac 02 22 02 68 69 2a 00 32 00 38 07"},
      {"gym standing",
       [] {
         pb::MsgConsortiaPlayerNpcInfoSync r;
         // The new row belongs to the record. Its length 0b is 11 bytes: four fields of two bytes
         // and the point limit with three, since 150 needs the two-byte varint 96 01.
         auto* n = r.add_playernpcinfo();
         n->set_cfgid(4);
         n->set_isgetfreeboxrwd(true);
         n->set_buyboxrwdcnt(2);
         n->set_iswined(false);
         n->set_npcmaxpoint(150);
         return Encode(r);
       },
       "0a 0b 08 04 10 01 18 02 20 00 28 96 01"},
      {"information refused: the code and the style alone",
       [] {
         pb::MsgConsortiaConsortiaInfoRes r;
         r.set_errorcode(7);
         // Style 0 appears as 70 00 although Wire drops optional defaults, so a refusal is four
         // bytes long and not two.
         r.set_consortiastyle(0);
         return proto_test::Wire(r);
       },
       "08 07 70 00"},
      {"information with the description beside the entry type",
       [] {
         pb::MsgConsortiaConsortiaInfoRes r;
         r.set_errorcode(0);
         r.set_consortiaid(2);
         r.set_describe("d");
         r.set_entertype(1);
         // Adds a row and fills it in one step; the row becomes 62 02 18 01, tag 12 with a
         // two-byte body.
         r.add_itemlist()->set_duty(1);
         r.set_consortiastyle(3);
         return Encode(r);
       },
       "08 00 10 02 2a 01 64 38 01 62 02 18 01 70 03"},
      {"ranking page with the own guild's place",
       [] {
         pb::MsgConsortiaRankListRes r;
         r.set_page(1);
         r.set_maxpage(1);
         // A place of 0 is set explicitly and so reaches the wire as 20 00, next to a value of 12.
         r.set_playerconsortiarankindex(0);
         r.set_playerconsortiarankvalue(12);
         return Encode(r);
       },
       "08 01 10 01 20 00 28 0c"},
      {"settings without a name",
       [] {
         pb::MsgConsortiaSettingReq r;
         r.set_icon(2);
         r.set_describe("");
         r.set_entertype(2);
         r.set_enterlevel(10);
         return Encode(r);
       },
       "08 02 12 00 18 02 20 0a"},
      {"honour change", [] { pb::MsgConsortiaHonorChangeSync r; r.set_point(500); r.set_consortialv(2); return Encode(r); },
       "08 f4 03 10 02"},
      {"style answer", [] { pb::MsgConsortiaChangeStyleRes r; r.set_style(1); return Encode(r); }, "08 01"},
      {"search by name", [] { pb::MsgConsortiaAdvanceSearchReq r; r.set_name("ab"); return Encode(r); }, "0a 02 61 62"},
      {"ranking asks page 1", [] { pb::MsgConsortiaRankListReq r; r.set_page(1); return Encode(r); }, "08 01"},
      {"list request is empty", [] { return Encode(pb::MsgConsortiaConsortiaListReq()); }, ""},
      {"recommendation request is empty", [] { return Encode(pb::MsgConsortiaRecommendReq()); }, ""},
      {"base request is empty", [] { return Encode(pb::MsgConsortiaBaseInfoReq()); }, ""},
  };
  ExpectGolden(cases);
}

// Some guild requests have no fields, so the receiver can tell them apart by the id in the header
// alone. The test checks that such a frame is exactly one header long and carries the id.
TEST(GuildRecordGolden, EmptyBodiesTravelUnderTheirIds) {
  // The client's framing of a field-less request: the header alone, with the id in it.
  const std::string frame = proto_test::Wire(pb::MsgConsortiaQuitConsortiaReq());
  EXPECT_EQ(frame, "");
  int32_t len = 0;
  const auto bytes = ProtocolTools::ToByteArray(152106u, pb::MsgConsortiaQuitConsortiaReq(), len);
  // ASSERT, since the next lines dereference the result and then index into it.
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), static_cast<std::size_t>(ProtocolTools::HEAD_SIZE));
  const auto& b = *bytes;
  // Puts the id together from bytes 4 to 7, lowest byte first: 152106 is 2a 52 02 00, that is 42 +
  // 82 * 256 + 2 * 65536.
  EXPECT_EQ(static_cast<std::uint32_t>(b[4] | b[5] << 8 | b[6] << 16 | b[7] << 24), 152106u);
}

TEST(GuildRecordGolden, AbsentFieldsDecodeToDefaults) {
  const auto accept = Decode<pb::MsgConsortiaAcceptApplyerRes>(Hex("08 05"));
  EXPECT_EQ(accept.errorcode(), 5u);
  EXPECT_EQ(accept.playerid(), 0u);
  EXPECT_EQ(accept.guidkey(), "");
  // 7f is 127, the largest value a single varint byte can hold. A refused creation has neither a
  // guild id nor settings, and both must read as absent or zero.
  const auto create = Decode<pb::MsgConsortiaCreateConsortiaRes>(Hex("08 7f"));
  EXPECT_EQ(create.consortiaid(), 0u);
  EXPECT_FALSE(create.has_createinfo());
  const auto members = Decode<pb::MsgConsortiaMemberListSync>("");
  EXPECT_EQ(members.memberlist_size(), 0);
  // The counterpart of the ten-byte case in the table: the long form must come back as -1.
  const auto join = Decode<pb::MsgConsortiaJoinConsortiaRes>(Hex("08 ff ff ff ff ff ff ff ff ff 01 10 07"));
  EXPECT_EQ(join.errorcode(), -1);
}

TEST(GuildRecordGolden, UnknownFieldsAreKept) {
  // The dissolve answer declares nothing; the member-list push declares tag 1 only.
  for (const std::string& body : {Hex("c0 3e 07"), Hex("0a 00 c0 3e 07")}) {
    // The bytes c0 3e 07 are a two-byte key, 8000 = 1000 * 8, so tag 1000 as a varint with value
    // 7. The first body holds nothing else; the second puts an empty member row before it.
    pb::MsgConsortiaMemberListSync list = Decode<pb::MsgConsortiaMemberListSync>(body);
    // The bytes match the input exactly because the unknown field already stood last, which is
    // where protobuf writes unknown fields.
    EXPECT_EQ(ToHex(Encode(list)), ToHex(body));
  }
  const auto dissolve = Decode<pb::MsgConsortiaDissolveConsortiaRes>(Hex("10 02"));
  EXPECT_EQ(ToHex(Encode(dissolve)), "10 02");
}

TEST(GuildRecordGolden, InformationKeepsAnUnassignedTagSix) {
  // Tag 6 sits between the description (5) and the entry type (7) on the wire; it is kept
  // aside and written back after the declared fields.
  const auto info = Decode<pb::MsgConsortiaConsortiaInfoRes>(Hex("08 00 2a 01 64 30 09 38 01 70 02"));
  EXPECT_EQ(info.describe(), "d");
  EXPECT_EQ(info.entertype(), 1u);
  EXPECT_EQ(info.consortiastyle(), 2u);
  // Exactly one field is set aside. Declaring tag 6 in the proto would bring this to zero and also
  // break the descriptor check at the end.
  EXPECT_EQ(info.GetReflection()->GetUnknownFields(info).field_count(), 1);
  EXPECT_EQ(ToHex(Encode(info)), "08 00 2a 01 64 38 01 70 02 30 09");
  // The client's codec has to place the kept field at the end too, so both writers give the same
  // bytes.
  EXPECT_EQ(ToHex(proto_test::Wire(info)), "08 00 2a 01 64 38 01 70 02 30 09");
  EXPECT_EQ(pb::MsgConsortiaConsortiaInfoRes::descriptor()->FindFieldByNumber(6), nullptr);
}

TEST(GuildRecordGolden, RefusalsAndEmptyPushesDecodeToDefaults) {
  const auto refused = Decode<pb::MsgConsortiaConsortiaInfoRes>(Hex("08 07 70 00"));
  EXPECT_EQ(refused.errorcode(), 7u);
  EXPECT_EQ(refused.name(), "");
  EXPECT_EQ(refused.describe(), "");
  EXPECT_EQ(refused.consortiaid(), 0u);
  EXPECT_EQ(refused.itemlist_size(), 0);
  const auto base = Decode<pb::MsgConsortiaBaseInfoSync>("");
  EXPECT_FALSE(base.has_baseinfo());
  // The base information and the chairman arrive with length zero: they are present but empty. The
  // avatar and the pet are missing altogether, which the has_ checks must tell apart.
  const auto bare = Decode<pb::MsgConsortiaRankItem>(Hex("08 05 12 00 18 01 22 00"));
  EXPECT_FALSE(bare.has_avatarinfo());
  EXPECT_FALSE(bare.has_chairmanpetinfo());
  EXPECT_EQ(bare.roletype(), 0u);
  // The same bytes as the table's full rank item, read back here to show that the nested values
  // land in the right parts.
  const auto figure = Decode<pb::MsgConsortiaRankItem>(Hex("08 05 12 02 50 03 18 02 22 02 08 09 2a 02 08 03 32 02 10 07 38 02"));
  EXPECT_EQ(figure.baseinfo().consortialv(), 3u);
  EXPECT_EQ(figure.avatarinfo().hair(), 3u);
  EXPECT_EQ(figure.chairmanpetinfo().petcfgid(), 7u);
  const auto chat = Decode<pb::MsgConsortiaChatMsgSync>("");
  EXPECT_EQ(chat.chatitems_size(), 0);
}

// Distinct values in every field, so a field on the wrong tag or of the wrong width shows up.
void Fill(google::protobuf::Message& m, std::uint32_t seed) {
  using google::protobuf::FieldDescriptor;
  // Works through reflection, so it can fill any record without knowing its type. Nested messages
  // are filled by recursion, which ends only if no record contains itself.
  const auto* type = m.GetDescriptor();
  const auto* r = m.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* f = type->field(i);
    // Fields of one record get values three apart: with seed 1, tag 1 gets 104 and tag 2 gets 107.
    // A nested record takes its parent field's value as seed, so under tag 2 its own tag 1 gets
    // 10704.
    const std::uint32_t v = seed * 100 + static_cast<std::uint32_t>(f->number()) * 3 + 1;
    // Repeated fields need the Add calls of reflection and singular ones the Set calls. A repeated
    // field gets one element.
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
      case FieldDescriptor::CPPTYPE_UINT32: rep ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v); break;
      case FieldDescriptor::CPPTYPE_UINT64: {
        // Puts bits in both halves of the number: for 107 the upper 32 bits hold 214 and the lower
        // 107. If the field were cut to 32 bits, the upper part would be lost and the value would
        // differ.
        const std::uint64_t big = (std::uint64_t{v} << 33) + v;
        rep ? r->AddUInt64(&m, f, big) : r->SetUInt64(&m, f, big);
        break;
      }
      // Negative, so that the sign and the ten-byte form are part of the round trip.
      case FieldDescriptor::CPPTYPE_INT32: rep ? r->AddInt32(&m, f, -static_cast<std::int32_t>(v)) : r->SetInt32(&m, f, -static_cast<std::int32_t>(v)); break;
      case FieldDescriptor::CPPTYPE_FLOAT: rep ? r->AddFloat(&m, f, v + 0.5f) : r->SetFloat(&m, f, v + 0.5f); break;
      // A bool has no room for distinct values; true at least differs from the default.
      case FieldDescriptor::CPPTYPE_BOOL: rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true); break;
      case FieldDescriptor::CPPTYPE_STRING: rep ? r->AddString(&m, f, "t" + std::to_string(v)) : r->SetString(&m, f, "t" + std::to_string(v)); break;
      case FieldDescriptor::CPPTYPE_MESSAGE: Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), v); break;
      // A field of a new type would otherwise stay unset without notice; here it fails the test
      // and is named.
      default: ADD_FAILURE() << f->full_name() << " has a type the guild records do not use";
    }
  }
}

// Fills every message of the guild proto, encodes it, decodes the bytes into a new record and
// compares both the second encoding and the printed text. New records are picked up by the loop
// without a row of their own.
TEST(GuildRecordRoundTrip, EveryRecord) {
  const auto* file = pb::MsgConsortiaBaseInfo::descriptor()->file();
  // Written by hand, so adding or removing a record has to be confirmed here. The loop below uses
  // the real count and runs even if this check fails.
  EXPECT_EQ(file->message_type_count(), 59);
  auto* factory = google::protobuf::MessageFactory::generated_factory();
  for (int i = 0; i < file->message_type_count(); ++i) {
    const auto* type = file->message_type(i);
    SCOPED_TRACE(type->name());
    std::unique_ptr<google::protobuf::Message> original(factory->GetPrototype(type)->New());
    Fill(*original, 1);
    // Holds because Fill sets every field at each level, the required ones included. A failure
    // points to a field that Fill left out.
    EXPECT_TRUE(original->IsInitialized());
    const std::string bytes = Encode(*original);
    // New() on a record gives an empty one of the same type, so nothing from the original can leak
    // into the comparison.
    std::unique_ptr<google::protobuf::Message> decoded(original->New());
    ASSERT_TRUE(decoded->ParsePartialFromString(bytes));
    EXPECT_EQ(ToHex(Encode(*decoded)), ToHex(bytes));
    EXPECT_EQ(decoded->DebugString(), original->DebugString());
  }
}

}  // namespace
