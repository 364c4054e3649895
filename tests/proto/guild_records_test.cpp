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

TEST(GuildRecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"standing with the 32-bit guild id at its maximum",
       [] {
         pb::MsgConsortiaPlayerBaseSync r;
         r.set_consortiaid(4294967295u);
         r.set_lastdissolveconsortiatimestamp(0);
         r.add_getdonateboxid(3);
         r.add_getdonateboxid(4);
         r.set_duty(1);
         return Encode(r);
       },
       "08 ff ff ff ff 0f 10 00 18 03 18 04 20 01"},
      {"join refused with -1 as ten bytes",
       [] {
         pb::MsgConsortiaJoinConsortiaRes r;
         r.set_errorcode(-1);
         r.set_consortiaid(7);
         return Encode(r);
       },
       "08 ff ff ff ff ff ff ff ff ff 01 10 07"},
      {"dismissal code is unsigned",
       [] {
         pb::MsgConsortiaFireMemberRes r;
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
  };
  ExpectGolden(cases);
}

TEST(GuildRecordGolden, EmptyBodiesTravelUnderTheirIds) {
  // The client's framing of a field-less request: the header alone, with the id in it.
  const std::string frame = proto_test::Wire(pb::MsgConsortiaQuitConsortiaReq());
  EXPECT_EQ(frame, "");
  int32_t len = 0;
  const auto bytes = ProtocolTools::ToByteArray(152106u, pb::MsgConsortiaQuitConsortiaReq(), len);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), static_cast<std::size_t>(ProtocolTools::HEAD_SIZE));
  const auto& b = *bytes;
  EXPECT_EQ(static_cast<std::uint32_t>(b[4] | b[5] << 8 | b[6] << 16 | b[7] << 24), 152106u);
}

TEST(GuildRecordGolden, AbsentFieldsDecodeToDefaults) {
  const auto accept = Decode<pb::MsgConsortiaAcceptApplyerRes>(Hex("08 05"));
  EXPECT_EQ(accept.errorcode(), 5u);
  EXPECT_EQ(accept.playerid(), 0u);
  EXPECT_EQ(accept.guidkey(), "");
  const auto create = Decode<pb::MsgConsortiaCreateConsortiaRes>(Hex("08 7f"));
  EXPECT_EQ(create.consortiaid(), 0u);
  EXPECT_FALSE(create.has_createinfo());
  const auto members = Decode<pb::MsgConsortiaMemberListSync>("");
  EXPECT_EQ(members.memberlist_size(), 0);
  const auto join = Decode<pb::MsgConsortiaJoinConsortiaRes>(Hex("08 ff ff ff ff ff ff ff ff ff 01 10 07"));
  EXPECT_EQ(join.errorcode(), -1);
}

TEST(GuildRecordGolden, UnknownFieldsAreKept) {
  // The dissolve answer declares nothing; the member-list push declares tag 1 only.
  for (const std::string& body : {Hex("c0 3e 07"), Hex("0a 00 c0 3e 07")}) {
    pb::MsgConsortiaMemberListSync list = Decode<pb::MsgConsortiaMemberListSync>(body);
    EXPECT_EQ(ToHex(Encode(list)), ToHex(body));
  }
  const auto dissolve = Decode<pb::MsgConsortiaDissolveConsortiaRes>(Hex("10 02"));
  EXPECT_EQ(ToHex(Encode(dissolve)), "10 02");
}

// Distinct values in every field, so a field on the wrong tag or of the wrong width shows up.
void Fill(google::protobuf::Message& m, std::uint32_t seed) {
  using google::protobuf::FieldDescriptor;
  const auto* type = m.GetDescriptor();
  const auto* r = m.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor* f = type->field(i);
    const std::uint32_t v = seed * 100 + static_cast<std::uint32_t>(f->number()) * 3 + 1;
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
      case FieldDescriptor::CPPTYPE_UINT32: rep ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v); break;
      case FieldDescriptor::CPPTYPE_UINT64: {
        const std::uint64_t big = (std::uint64_t{v} << 33) + v;
        rep ? r->AddUInt64(&m, f, big) : r->SetUInt64(&m, f, big);
        break;
      }
      case FieldDescriptor::CPPTYPE_INT32: rep ? r->AddInt32(&m, f, -static_cast<std::int32_t>(v)) : r->SetInt32(&m, f, -static_cast<std::int32_t>(v)); break;
      case FieldDescriptor::CPPTYPE_BOOL: rep ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true); break;
      case FieldDescriptor::CPPTYPE_STRING: rep ? r->AddString(&m, f, "t" + std::to_string(v)) : r->SetString(&m, f, "t" + std::to_string(v)); break;
      case FieldDescriptor::CPPTYPE_MESSAGE: Fill(rep ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), v); break;
      default: ADD_FAILURE() << f->full_name() << " has a type the guild records do not use";
    }
  }
}

TEST(GuildRecordRoundTrip, EveryRecord) {
  const auto* file = pb::MsgConsortiaBaseInfo::descriptor()->file();
  EXPECT_EQ(file->message_type_count(), 36);
  auto* factory = google::protobuf::MessageFactory::generated_factory();
  for (int i = 0; i < file->message_type_count(); ++i) {
    const auto* type = file->message_type(i);
    SCOPED_TRACE(type->name());
    std::unique_ptr<google::protobuf::Message> original(factory->GetPrototype(type)->New());
    Fill(*original, 1);
    EXPECT_TRUE(original->IsInitialized());
    const std::string bytes = Encode(*original);
    std::unique_ptr<google::protobuf::Message> decoded(original->New());
    ASSERT_TRUE(decoded->ParsePartialFromString(bytes));
    EXPECT_EQ(ToHex(Encode(*decoded)), ToHex(bytes));
    EXPECT_EQ(decoded->DebugString(), original->DebugString());
  }
}

}  // namespace
