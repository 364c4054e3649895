#include "engine/script/script_domain.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/script/hook_slot.h"

namespace es = engine::script;
using es::Value;

namespace {

std::unique_ptr<es::ScriptDomain> Load(std::vector<std::pair<std::string, std::string>> modules) {
  auto d = std::make_unique<es::ScriptDomain>();
  d->LoadAssembly(es::BuildAssembly(modules), "test");
  return d;
}

const char* kShapes = R"lua(
local Base = require("base")
local Derived = hot.class("Hot.Derived", { base = "Hot.Base", fields = { tags = {}, note = hot.null },
                                           static = { Instance = hot.null, Title = "derived" } })
function Derived:ctor(a, b) Base.ctor(self, a); self.b = b end
function Derived:Sum(x) return self.a + self.b + x end
function Derived:Sum2(x, y) return x + y end
function Derived.Make(a, b) Derived.Instance = hot.new("Hot.Derived", a, b) end
hot.enum("Hot.eTab", { "Info", "Member", { "Apply", 5 }, "Next" })
)lua";
const char* kBase = R"lua(
local Base = hot.class("Hot.Base", { fields = { a = 0, count = 7 } })
function Base:ctor(a) self.a = a end
function Base:Name() return "base" end
function Base:Sum(x, y) return -1 end
return Base
)lua";

}  // namespace

TEST(ScriptDomainTest, ClassesFieldsMethodsAndEnums) {
  auto d = Load({{"shapes", kShapes}, {"base", kBase}});
  EXPECT_EQ(d->TypeNames(), (std::vector<std::string>{"Hot.Base", "Hot.Derived", "Hot.eTab"}));

  const Value args[] = {Value(2), Value(3)};
  Value obj = d->Instantiate("Hot.Derived", args);
  EXPECT_EQ(d->TypeNameOf(obj), "Hot.Derived");
  EXPECT_EQ(es::FromValue<int64_t>(d->GetField(obj, "count")), 7);  // base default
  EXPECT_TRUE(d->GetField(obj, "note").IsNil());                     // declared, empty
  EXPECT_THROW(d->GetField(obj, "missing"), es::ScriptNotFound);
  d->SetField(obj, "note", Value("x"));
  EXPECT_EQ(es::FromValue<std::string>(d->GetField(obj, "note")), "x");
  EXPECT_THROW(d->SetField(obj, "missing", Value(1)), es::ScriptNotFound);

  // By name and count: one parameter finds the derived Sum, two the base one; base methods found.
  auto sum1 = d->FindMethod(obj, "Sum", 1);
  auto sum2 = d->FindMethod(obj, "Sum", 2);
  ASSERT_TRUE(sum1 && sum2);
  const Value ten[] = {Value(10)};
  EXPECT_EQ(es::FromValue<int64_t>(d->Invoke(*sum1, obj, ten)), 15);
  const Value pair[] = {Value(1), Value(1)};
  EXPECT_EQ(es::FromValue<int64_t>(d->Invoke(*sum2, obj, pair)), -1);
  EXPECT_TRUE(d->FindMethod(obj, "Name", 0));
  EXPECT_FALSE(d->FindMethod(obj, "Name", 1));
  EXPECT_FALSE(d->FindMethod(obj, "Make", 2));  // static, not an instance method

  EXPECT_TRUE(d->GetStaticField("Hot.Derived", "Instance").IsNil());
  d->InvokeStatic("Hot.Derived", "Make", pair);
  Value inst = d->GetStaticField("Hot.Derived", "Instance");
  EXPECT_EQ(d->TypeNameOf(inst), "Hot.Derived");
  EXPECT_EQ(es::FromValue<std::string>(d->GetStaticField("Hot.Derived", "Title")), "derived");
  EXPECT_THROW(d->GetStaticField("Hot.Derived", "Nope"), es::ScriptNotFound);
  EXPECT_THROW(d->InvokeStatic("Hot.Derived", "Make", {}), es::ScriptNotFound);
  EXPECT_THROW(d->Instantiate("Hot.Nope", {}), es::ScriptNotFound);

  const auto members = d->EnumMembers("Hot.eTab");
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[2], (std::pair<std::string, int32_t>{"Apply", 5}));
  EXPECT_EQ(members[3].second, 6);
  EXPECT_THROW(d->EnumMembers("Hot.Derived"), es::ScriptNotFound);
}

TEST(ScriptDomainTest, ScriptErrorsReachTheCallerAndLoadingRefusesBadInput) {
  auto d = Load({{"m", "local C = hot.class('Hot.C')\nfunction C.Boom() error('kaboom') end\n"}});
  try {
    d->InvokeStatic("Hot.C", "Boom", {});
    FAIL();
  } catch (const es::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("kaboom"), std::string::npos);
  }
  // The state is still usable after the error.
  EXPECT_TRUE(d->HasType("Hot.C"));

  es::ScriptDomain bad;
  engine::log::Capture capture;
  EXPECT_THROW(bad.LoadAssembly("not a bundle", "junk"), es::ScriptError);
  EXPECT_FALSE(bad.HasAssembly());
  EXPECT_THROW(bad.LoadAssembly(es::BuildAssembly({{"a", "hot.class('Hot.A')\nhot.class('Hot.A')"}}), "dup"),
               es::ScriptError);
  // No file or process access.
  es::ScriptDomain sandbox;
  sandbox.LoadAssembly(es::BuildAssembly({{"s", "local C = hot.class('Hot.S')\n"
                                                "function C.Probe() return io == nil and os == nil and dofile == nil "
                                                "and debug == nil end"}}),
                       "sandbox");
  EXPECT_TRUE(es::FromValue<bool>(sandbox.InvokeStatic("Hot.S", "Probe", {})));
}

TEST(ScriptDomainTest, RecordsAreReadAndWrittenFieldByField) {
  auto d = Load({{"r", R"lua(
local R = hot.class("Hot.R")
function R.Build(name)
  local f = hot.record("google.protobuf.FileDescriptorProto")
  f.name = name
  f.dependency = { "a.proto", "b.proto" }
  local m = hot.record("google.protobuf.DescriptorProto")
  m.name = "Msg"
  f.message_type = { m }
  f.message_type[1].name = "Renamed"       -- nested records are views into the outer one
  return f
end
function R.Read(f) return f.name .. ":" .. #f.dependency .. ":" .. f.message_type[1].name .. ":" .. tostring(f.options) end
function R.Bad(f, field, v) f[field] = v end
function R.Wrap(v) local r = hot.record("google.protobuf.UInt64Value"); r.value = v; return r end
function R.Parse(bytes) local r = hot.parse("google.protobuf.UInt64Value", bytes); return r and r.value end
)lua"}});
  const Value name[] = {Value("x.proto")};
  Value rec = d->InvokeStatic("Hot.R", "Build", name);
  auto file = es::FromValue<google::protobuf::FileDescriptorProto>(rec);
  EXPECT_EQ(file.name(), "x.proto");
  ASSERT_EQ(file.dependency_size(), 2);
  EXPECT_EQ(file.dependency(1), "b.proto");
  ASSERT_EQ(file.message_type_size(), 1);
  EXPECT_EQ(file.message_type(0).name(), "Renamed");

  google::protobuf::FileDescriptorProto in;
  in.set_name("n");
  in.add_dependency("d");
  in.add_message_type()->set_name("M");
  const Value arg[] = {es::ToValue(in)};
  EXPECT_EQ(es::FromValue<std::string>(d->InvokeStatic("Hot.R", "Read", arg)), "n:1:M:nil");

  // Wrong kinds, unknown fields and out-of-range numbers are script errors; the record keeps its value.
  struct Case {
    const char* field;
    Value value;
  };
  const Case cases[] = {{"name", Value(3)}, {"nosuch", Value("v")}, {"dependency", Value("not a list")}};
  for (const Case& c : cases) {
    const Value bad[] = {rec, Value(c.field), c.value};
    EXPECT_THROW(d->InvokeStatic("Hot.R", "Bad", bad), es::ScriptError) << c.field;
  }
  EXPECT_EQ(es::FromValue<google::protobuf::FileDescriptorProto>(rec).name(), "x.proto");
  google::protobuf::Int32Value small;
  const Value overflow[] = {es::ToValue(small), Value("value"), Value(int64_t{1} << 40)};
  EXPECT_THROW(d->InvokeStatic("Hot.R", "Bad", overflow), es::ScriptError);

  // Unsigned 64-bit values cross wrapped into the signed range and come back whole.
  const Value big[] = {Value(uint64_t{0xFFFFFFFFFFFFFFFEull})};
  auto wrapped = es::FromValue<google::protobuf::UInt64Value>(d->InvokeStatic("Hot.R", "Wrap", big));
  EXPECT_EQ(wrapped.value(), 0xFFFFFFFFFFFFFFFEull);
  const Value bytes[] = {Value(wrapped.SerializeAsString())};
  EXPECT_EQ(es::FromValue<uint64_t>(d->InvokeStatic("Hot.R", "Parse", bytes)), 0xFFFFFFFFFFFFFFFEull);
  const Value junk[] = {Value(std::string("\xff\xff\xff", 3))};
  EXPECT_TRUE(d->InvokeStatic("Hot.R", "Parse", junk).IsNil());
}

namespace {
struct Counter {
  int hits = 0;
};
}  // namespace

TEST(ScriptDomainTest, NativesObjectsAndCounterparts) {
  auto d = Load({{"n", R"lua(
local N = hot.class("Hot.N")
function N.Twice(obj) return client.test.Touch(obj) + client.test.Touch(obj) end
function N.Same(a, b) return a == b end
function N.Fail() return client.test.Fail() end
)lua"}});
  Counter counter;
  d->RegisterNative("test", "Touch", [](std::span<const Value> args) {
    Counter* c = es::FromValue<Counter*>(args[0]);
    return Value(++c->hits);
  });
  d->RegisterNative("test", "Fail", [](std::span<const Value>) -> Value { throw std::runtime_error("native says no"); });
  const Value obj[] = {es::ToValue(&counter)};
  EXPECT_EQ(es::FromValue<int64_t>(d->InvokeStatic("Hot.N", "Twice", obj)), 3);
  EXPECT_EQ(counter.hits, 2);
  const Value same[] = {es::ToValue(&counter), es::ToValue(&counter)};
  EXPECT_TRUE(es::FromValue<bool>(d->InvokeStatic("Hot.N", "Same", same)));
  try {
    d->InvokeStatic("Hot.N", "Fail", {});
    FAIL();
  } catch (const es::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("native says no"), std::string::npos);
  }

  Value script = d->Instantiate("Hot.N", {});
  EXPECT_FALSE(d->GetCounterpart(script));
  d->SetCounterpart(script, es::MakeClientObject(&counter));
  ASSERT_TRUE(d->GetCounterpart(script));
  EXPECT_EQ(d->GetCounterpart(script)->ptr, &counter);
}

TEST(ScriptDomainTest, ReferencesOutliveTheirDomainSafely) {
  Value kept;
  {
    auto d = Load({{"k", "local K = hot.class('Hot.K')"}});
    kept = d->Instantiate("Hot.K", {});
  }
  EXPECT_NE(kept.script(), nullptr);  // released without touching the closed state
}

TEST(ScriptDomainTest, ReplacementsReturnEveryResultInOrder) {
  es::HookSlot& slot = es::declaredSlot<"MultiProbe", "__Hotfix_Split">.slot;
  auto d = Load({{"multi", R"lua(
local P = hot.class("Hot.MultiPatch", { patch = "MultiProbe" })
function P.Split(probe, text) return #text, "tail", nil end
hot.replace(P, "Split")
)lua"}});
  ASSERT_EQ(d->InstallHooks("LinuxPlayer"), 1);
  ASSERT_NE(slot.target, nullptr);
  const Value args[] = {Value(), Value("abcd")};
  const std::vector<Value> all = slot.target->CallAll(args);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(es::FromValue<int64_t>(all[0]), 4);
  EXPECT_EQ(es::FromValue<std::string>(all[1]), "tail");
  EXPECT_TRUE(all[2].IsNil());
  EXPECT_EQ(es::FromValue<int64_t>(slot.target->Call(args)), 4);
  es::HookRegistry::ClearAll();
}
