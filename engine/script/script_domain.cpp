/*
 * Runs Lua modules in one interpreter state and carries values between it and native code. Native
 * calls enter through entries of a host table that the prelude receives, or through a registry
 * reference to a script function; both go through PCall, which turns a script error into
 * ScriptError. Plain values are copied across, while protobuf records, client objects and engine
 * objects travel in userdata boxes, and script tables and functions as registry references. Once
 * modules are loaded, InstallHooks can point hook slots at script functions. On destruction those
 * slots are emptied before the state is closed.
 */
#include "engine/script/script_domain.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/assets/bundle_file.h"
#include "engine/log/log.h"
#include "engine/script/hook_slot.h"
#include "engine/script/script_prelude.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

namespace pb = google::protobuf;

namespace engine::script {

// The domain owns this and script references hold it weakly. Once the domain lets go, a reference
// can no longer lock it and leaves the closed interpreter alone. L stays null until the prelude
// has run.
struct DomainState {
  lua_State* L = nullptr;
};

ScriptRef::~ScriptRef() {
  if (auto s = state_.lock()) luaL_unref(s->L, LUA_REGISTRYINDEX, ref_);
}

namespace {

// Registry keys of the metatables. luaL_testudata compares metatables by these names, which is how
// To tells the box types apart.
constexpr const char* kRecordMeta = "hot.record";
constexpr const char* kClientMeta = "hot.client";
constexpr const char* kEngineMeta = "hot.engine";
constexpr const char* kNativeMeta = "hot.native";

struct RecordBox {
  Record root;       // keeps the outermost record alive
  pb::Message* msg;  // this record (the root or one nested in it)
};
struct ClientBox {
  ClientObject obj;
};
struct EngineBox {
  EngineObject ref;
};
struct NativeBox {
  ScriptDomain::NativeFunction fn;
};

// Runs the C++ destructor in place; the memory itself belongs to Lua, which frees it afterwards.
// Boxes still left at lua_close get this call then.
template <class T>
int GcBox(lua_State* L) {
  static_cast<T*>(lua_touserdata(L, 1))->~T();
  return 0;
}

// The object is constructed before the metatable is attached, so a collection cannot run the
// destructor on raw memory. The box starts out empty and is left on top of the stack for the
// caller to fill.
template <class T>
T* NewBox(lua_State* L, const char* metaName) {
  void* mem = lua_newuserdatauv(L, sizeof(T), 0);
  T* box = new (mem) T();
  luaL_setmetatable(L, metaName);
  return box;
}

}  // namespace

struct ScriptDomain::Impl {
  lua_State* L = nullptr;
  ScriptDomain* owner = nullptr;
  std::weak_ptr<DomainState> weak;
  int hostRef = LUA_NOREF;

  // Open writes the pointer into the state's extra space before it opens a library, so static
  // callbacks can get back to their domain from L alone.
  static Impl& Of(lua_State* L) { return **static_cast<Impl**>(lua_getextraspace(L)); }

  // --- values -----------------------------------------------------------------------------

  void PushRecord(Record root, pb::Message* msg) {
    RecordBox* box = NewBox<RecordBox>(L, kRecordMeta);
    box->root = std::move(root);
    box->msg = msg;
  }

  // Pushes exactly one value whatever the kind, which the callers' argument counts depend on. Null
  // records, null client objects and engine references that yield null arrive as nil, so a script
  // can test them directly.
  void Push(const Value& v) {
    std::visit(
        [this](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            lua_pushnil(L);
          } else if constexpr (std::is_same_v<T, bool>) {
            lua_pushboolean(L, x ? 1 : 0);
          } else if constexpr (std::is_same_v<T, int64_t>) {
            lua_pushinteger(L, static_cast<lua_Integer>(x));
          } else if constexpr (std::is_same_v<T, double>) {
            lua_pushnumber(L, x);
          } else if constexpr (std::is_same_v<T, std::string>) {
            lua_pushlstring(L, x.data(), x.size());
          } else if constexpr (std::is_same_v<T, Record>) {
            if (x == nullptr) {
              lua_pushnil(L);
            } else {
              PushRecord(x, x.get());
            }
          } else if constexpr (std::is_same_v<T, EngineObject>) {
            if (x.Get() == nullptr) {
              lua_pushnil(L);
            } else {
              NewBox<EngineBox>(L, kEngineMeta)->ref = x;
            }
          } else if constexpr (std::is_same_v<T, ClientObject>) {
            if (x.ptr == nullptr) {
              lua_pushnil(L);
            } else {
              NewBox<ClientBox>(L, kClientMeta)->obj = x;
            }
          } else {
            // A reference is a slot number in one state's registry and means nothing in another,
            // so the states are compared before the slot is read.
            const std::shared_ptr<DomainState> s = x ? x->state() : nullptr;
            if (s == nullptr || s->L != L) {
              lua_pushnil(L);  // a value of a domain that is gone
            } else {
              lua_rawgeti(L, LUA_REGISTRYINDEX, x->ref());
            }
          }
        },
        v.storage());
  }

  // True for the one table stored as host.null, compared by identity. A relative index is shifted
  // by two because two values have been pushed since: -1 has become -3.
  bool IsNull(int idx) {
    if (lua_type(L, idx) != LUA_TTABLE) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, hostRef);
    lua_getfield(L, -1, "null");
    const bool same = lua_rawequal(L, idx < 0 ? idx - 2 : idx, -1) != 0;
    lua_pop(L, 2);
    return same;
  }

  // Reads the value without removing it and leaves the stack as it was. Integers and floats stay
  // apart: 3 comes back as int64_t and 3.0 as double. Tables, functions and other values without a
  // native form are pinned in the registry, and the ScriptRef made here releases that slot when it
  // dies.
  Value To(int idx) {
    idx = lua_absindex(L, idx);
    switch (lua_type(L, idx)) {
      case LUA_TNONE:
      case LUA_TNIL:
        return {};
      case LUA_TBOOLEAN:
        return Value(lua_toboolean(L, idx) != 0);
      case LUA_TNUMBER:
        if (lua_isinteger(L, idx)) return Value(static_cast<int64_t>(lua_tointeger(L, idx)));
        return Value(static_cast<double>(lua_tonumber(L, idx)));
      case LUA_TSTRING: {
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        return Value(std::string(s, n));
      }
      case LUA_TUSERDATA:
        // The aliasing constructor yields a pointer to the nested message that shares ownership of
        // the root, so the outermost record lives at least as long as this value.
        if (auto* r = static_cast<RecordBox*>(luaL_testudata(L, idx, kRecordMeta))) return Value(Record(r->root, r->msg));
        if (auto* c = static_cast<ClientBox*>(luaL_testudata(L, idx, kClientMeta))) return Value(c->obj);
        if (auto* e = static_cast<EngineBox*>(luaL_testudata(L, idx, kEngineMeta))) return Value(e->ref);
        break;
      default:
        break;
    }
    if (IsNull(idx)) return {};
    lua_pushvalue(L, idx);
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return Value(std::make_shared<ScriptRef>(weak, ref));
  }

  // --- calls ------------------------------------------------------------------------------

  static int Traceback(lua_State* L) {
    // Error values need not be strings; luaL_tolstring makes text of the others. Level 1 starts
    // the trace at the function that raised the error and leaves this handler out.
    const char* msg = lua_tostring(L, 1);
    if (msg == nullptr) msg = luaL_tolstring(L, 1, nullptr);
    luaL_traceback(L, L, msg, 1);
    return 1;
  }

  // Calls the function below the nargs arguments on the stack; throws ScriptError with the
  // script's message and stack.
  void PCall(int nargs, int nresults) {
    // Index of the function. The handler is inserted there and pushes the rest up by one: with the
    // function at 1 and two arguments at 2 and 3, the handler takes 1 and the function moves to 2.
    // Removing it afterwards makes the results start where the function stood.
    const int base = lua_gettop(L) - nargs;
    lua_pushcfunction(L, &Impl::Traceback);
    lua_insert(L, base);
    const int rc = lua_pcall(L, nargs, nresults, base);
    lua_remove(L, base);
    if (rc != LUA_OK) {
      // Copied before the pop, as the text belongs to Lua and may be collected once it is off the
      // stack. After a failure the function, its arguments and the message are all gone.
      std::string msg = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "script error";
      lua_pop(L, 1);
      throw ScriptError(msg);
    }
  }

  // Leaves just the named entry on the stack, with the host table removed from beneath it. The
  // entry may be a plain table as well as a function.
  void PushHost(const char* fn) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, hostRef);
    lua_getfield(L, -1, fn);
    lua_remove(L, -2);
  }

  // Calls host.<fn>(args...) and returns its results as values.
  std::vector<Value> CallHost(const char* fn, std::initializer_list<Value> args, int nresults) {
    // Results lie from top + 1 upwards. Lua pads missing ones with nil, so the returned vector has
    // exactly nresults items and callers may index it without a size check.
    const int top = lua_gettop(L);
    PushHost(fn);
    for (const Value& a : args) Push(a);
    PCall(static_cast<int>(args.size()), nresults);
    std::vector<Value> out;
    out.reserve(static_cast<size_t>(nresults));
    for (int i = 0; i < nresults; ++i) out.push_back(To(top + 1 + i));
    lua_settop(L, top);
    return out;
  }

  Value CallRef(int ref, const Value* receiver, std::span<const Value> args) {
    std::vector<Value> r = CallRefAll(ref, receiver, args, 1);
    return std::move(r.front());
  }

  // Every result when nresults is LUA_MULTRET, otherwise exactly nresults (nil-padded).
  std::vector<Value> CallRefAll(int ref, const Value* receiver, std::span<const Value> args, int nresults) {
    const int top = lua_gettop(L);
    // The argument count comes from the caller, so room is reserved for it, and beside it for the
    // function, the receiver and the message handler.
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 4)) throw ScriptError("script stack overflow");
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    int n = 0;
    if (receiver != nullptr) {
      Push(*receiver);
      ++n;
    }
    for (const Value& a : args) Push(a);
    n += static_cast<int>(args.size());
    try {
      PCall(n, nresults);
    } catch (...) {
      lua_settop(L, top);
      throw;
    }
    std::vector<Value> r;
    // With LUA_MULTRET the number of results is known only now, from how far the stack has grown
    // past top.
    r.reserve(static_cast<std::size_t>(lua_gettop(L) - top));
    for (int i = top + 1; i <= lua_gettop(L); ++i) r.push_back(To(i));
    lua_settop(L, top);
    return r;
  }

  // --- records ----------------------------------------------------------------------------

  static void SetOne(pb::Message& m, const pb::FieldDescriptor* fd, const Value& v, bool add) {
    // The add flag picks between appending to a repeated field and setting a singular one; the
    // value is checked the same way for both. Each case checks before it touches the message, so a
    // refused value writes nothing.
    const pb::Reflection* r = m.GetReflection();
    // Takes an integer, or a float holding a whole number: 3.0 becomes 3 while 3.5 throws. The
    // bound 9.2e18 lies just under the int64_t maximum of about 9.22e18, so the cast cannot
    // overflow.
    auto integer = [&](int64_t lo, int64_t hi) -> int64_t {
      int64_t n = 0;
      if (auto i = v.get_if<int64_t>()) {
        n = *i;
      } else if (auto d = v.get_if<double>(); d && std::trunc(*d) == *d && std::abs(*d) < 9.2e18) {
        n = static_cast<int64_t>(*d);
      } else {
        throw ScriptCastError("field " + fd->full_name() + " needs an integer, not a " + Value::KindName(v.kind()));
      }
      if (n < lo || n > hi) throw ScriptCastError("value " + std::to_string(n) + " is out of range for " + fd->full_name());
      return n;
    };
    auto number = [&]() -> double {
      if (auto d = v.get_if<double>()) return *d;
      if (auto i = v.get_if<int64_t>()) return static_cast<double>(*i);
      throw ScriptCastError("field " + fd->full_name() + " needs a number, not a " + Value::KindName(v.kind()));
    };
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    switch (fd->cpp_type()) {
      case pb::FieldDescriptor::CPPTYPE_INT32: {
        const auto x = static_cast<int32_t>(integer(INT32_MIN, INT32_MAX));
        add ? r->AddInt32(&m, fd, x) : r->SetInt32(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_INT64: {
        const int64_t x = integer(kMin, kMax);
        add ? r->AddInt64(&m, fd, x) : r->SetInt64(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_UINT32: {
        const auto x = static_cast<uint32_t>(integer(0, UINT32_MAX));
        add ? r->AddUInt32(&m, fd, x) : r->SetUInt32(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_UINT64: {
        // A value of 2^64 - 1 is -1 in a script and the cast turns it back, so the range check has
        // to let negative numbers through.
        const auto x = static_cast<uint64_t>(integer(kMin, kMax));  // scripts hold it wrapped
        add ? r->AddUInt64(&m, fd, x) : r->SetUInt64(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_DOUBLE: {
        const double x = number();
        add ? r->AddDouble(&m, fd, x) : r->SetDouble(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_FLOAT: {
        const auto x = static_cast<float>(number());
        add ? r->AddFloat(&m, fd, x) : r->SetFloat(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_BOOL: {
        auto b = v.get_if<bool>();
        if (b == nullptr) throw ScriptCastError("field " + fd->full_name() + " needs a bool");
        add ? r->AddBool(&m, fd, *b) : r->SetBool(&m, fd, *b);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_ENUM: {
        const auto x = static_cast<int32_t>(integer(INT32_MIN, INT32_MAX));
        // An enum value travels as its number; a number the enum type does not declare is refused.
        if (fd->enum_type()->FindValueByNumber(x) == nullptr) {
          throw ScriptCastError(std::to_string(x) + " is not a value of " + fd->enum_type()->full_name());
        }
        add ? r->AddEnumValue(&m, fd, x) : r->SetEnumValue(&m, fd, x);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_STRING: {
        auto s = v.get_if<std::string>();
        if (s == nullptr) throw ScriptCastError("field " + fd->full_name() + " needs a text");
        add ? r->AddString(&m, fd, *s) : r->SetString(&m, fd, *s);
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
        auto rec = v.get_if<Record>();
        if (rec == nullptr || *rec == nullptr || (*rec)->GetDescriptor() != fd->message_type()) {
          throw ScriptCastError("field " + fd->full_name() + " needs a record " + fd->message_type()->full_name());
        }
        pb::Message* target = add ? r->AddMessage(&m, fd) : r->MutableMessage(&m, fd);
        // The record is copied, so later changes to the source do not show in the field. Assigning
        // a field's own record to it would be a self-copy and is skipped.
        if (target != rec->get()) target->CopyFrom(**rec);
        break;
      }
    }
  }

  void PushScalar(const pb::Message& m, const pb::FieldDescriptor* fd, int index, const Record& root) {
    const pb::Reflection* r = m.GetReflection();
    // An index below zero marks a singular field; from zero on it picks an element of a repeated
    // one.
    const bool rep = index >= 0;
    switch (fd->cpp_type()) {
      case pb::FieldDescriptor::CPPTYPE_INT32:
        lua_pushinteger(L, rep ? r->GetRepeatedInt32(m, fd, index) : r->GetInt32(m, fd));
        break;
      case pb::FieldDescriptor::CPPTYPE_INT64:
        lua_pushinteger(L, rep ? r->GetRepeatedInt64(m, fd, index) : r->GetInt64(m, fd));
        break;
      case pb::FieldDescriptor::CPPTYPE_UINT32:
        lua_pushinteger(L, rep ? r->GetRepeatedUInt32(m, fd, index) : r->GetUInt32(m, fd));
        break;
      case pb::FieldDescriptor::CPPTYPE_UINT64:
        lua_pushinteger(L, static_cast<lua_Integer>(rep ? r->GetRepeatedUInt64(m, fd, index) : r->GetUInt64(m, fd)));
        break;
      case pb::FieldDescriptor::CPPTYPE_DOUBLE:
        lua_pushnumber(L, rep ? r->GetRepeatedDouble(m, fd, index) : r->GetDouble(m, fd));
        break;
      case pb::FieldDescriptor::CPPTYPE_FLOAT:
        lua_pushnumber(L, rep ? r->GetRepeatedFloat(m, fd, index) : r->GetFloat(m, fd));
        break;
      case pb::FieldDescriptor::CPPTYPE_BOOL:
        lua_pushboolean(L, (rep ? r->GetRepeatedBool(m, fd, index) : r->GetBool(m, fd)) ? 1 : 0);
        break;
      case pb::FieldDescriptor::CPPTYPE_ENUM:
        lua_pushinteger(L, rep ? r->GetRepeatedEnumValue(m, fd, index) : r->GetEnumValue(m, fd));
        break;
      case pb::FieldDescriptor::CPPTYPE_STRING: {
        const std::string s = rep ? r->GetRepeatedString(m, fd, index) : r->GetString(m, fd);
        lua_pushlstring(L, s.data(), s.size());
        break;
      }
      case pb::FieldDescriptor::CPPTYPE_MESSAGE: {
        // A write to the nested record has to reach its parent, so the box gets a mutable pointer
        // into the message and not a copy. The root goes along so that the box shares its
        // ownership.
        pb::Message& mm = const_cast<pb::Message&>(m);
        if (rep) {
          PushRecord(root, r->MutableRepeatedMessage(&mm, fd, index));
        } else if (r->HasField(m, fd)) {
          // MutableMessage would create a missing submessage, and a mere read would then change
          // the record; hence the presence test before it.
          PushRecord(root, r->MutableMessage(&mm, fd));
        } else {
          lua_pushnil(L);  // an absent nested record; assign one to set it
        }
        break;
      }
    }
  }

  static const pb::FieldDescriptor* FieldOf(const RecordBox& box, lua_State* L, int idx) {
    // The type is tested first because lua_tostring would accept a number too and convert it in
    // place on the stack.
    if (lua_type(L, idx) != LUA_TSTRING) return nullptr;
    return box.msg->GetDescriptor()->FindFieldByName(lua_tostring(L, idx));
  }

  // Failing helpers push their message and return true; the Lua entry raises it once every
  // native object of the helper is gone.
  static bool RecordIndexImpl(lua_State* L) {
    Impl& self = Of(L);
    auto* box = static_cast<RecordBox*>(luaL_testudata(L, 1, kRecordMeta));
    const pb::FieldDescriptor* fd = box ? FieldOf(*box, L, 2) : nullptr;
    if (fd == nullptr) {
      lua_pushfstring(L, "record %s has no field %s", box ? box->msg->GetDescriptor()->full_name().c_str() : "?",
                      luaL_tolstring(L, 2, nullptr));
      return true;
    }
    try {
      if (fd->is_repeated()) {
        // Reading a repeated field builds a new table from its elements. Appending to that table
        // leaves the record as it was; the script has to assign the list back. Nested records in
        // it are live, since their boxes point into the message.
        const int n = box->msg->GetReflection()->FieldSize(*box->msg, fd);
        lua_createtable(L, n, 0);
        for (int i = 0; i < n; ++i) {
          self.PushScalar(*box->msg, fd, i, box->root);
          lua_rawseti(L, -2, i + 1);
        }
      } else {
        self.PushScalar(*box->msg, fd, -1, box->root);
      }
    } catch (const std::exception& e) {
      lua_pushstring(L, e.what());
      return true;
    }
    return false;
  }
  static int RecordIndex(lua_State* L) {
    if (RecordIndexImpl(L)) return lua_error(L);
    return 1;
  }

  static bool RecordNewIndexImpl(lua_State* L) {
    Impl& self = Of(L);
    auto* box = static_cast<RecordBox*>(luaL_testudata(L, 1, kRecordMeta));
    const pb::FieldDescriptor* fd = box ? FieldOf(*box, L, 2) : nullptr;
    if (fd == nullptr) {
      lua_pushfstring(L, "record %s has no field %s", box ? box->msg->GetDescriptor()->full_name().c_str() : "?",
                      luaL_tolstring(L, 2, nullptr));
      return true;
    }
    try {
      pb::Message& m = *box->msg;
      // Both nil and the host's null clear the field, so a repeated field becomes empty and a
      // nested record absent.
      if (lua_isnil(L, 3) || self.IsNull(3)) {
        m.GetReflection()->ClearField(&m, fd);
      } else if (fd->is_repeated()) {
        if (lua_type(L, 3) != LUA_TTABLE) throw ScriptCastError("repeated field " + fd->full_name() + " needs a list");
        // Converted first, so a bad element leaves the field as it was.
        std::vector<Value> items;
        const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, 3));
        for (lua_Integer i = 1; i <= n; ++i) {
          lua_rawgeti(L, 3, i);
          items.push_back(self.To(-1));
          lua_pop(L, 1);
        }
        // To takes any value; type and range are checked in SetOne. A trial run on an empty
        // message of the same type lets a list such as {1, 2, "x"} for an integer field throw
        // while m still has its old items.
        std::unique_ptr<pb::Message> scratch(m.New());
        for (const Value& v : items) SetOne(*scratch, fd, v, true);
        m.GetReflection()->ClearField(&m, fd);
        for (const Value& v : items) SetOne(m, fd, v, true);
      } else {
        SetOne(m, fd, self.To(3), false);
      }
    } catch (const std::exception& e) {
      lua_pushstring(L, e.what());
      return true;
    }
    return false;
  }
  static int RecordNewIndex(lua_State* L) {
    if (RecordNewIndexImpl(L)) return lua_error(L);
    return 0;
  }

  static int RecordToString(lua_State* L) {
    auto* box = static_cast<RecordBox*>(luaL_checkudata(L, 1, kRecordMeta));
    lua_pushfstring(L, "%s{%s}", box->msg->GetDescriptor()->full_name().c_str(), box->msg->ShortDebugString().c_str());
    return 1;
  }

  static bool NewRecordImpl(lua_State* L, bool parse) {
    Impl& self = Of(L);
    const char* name = lua_tostring(L, 1);
    // The generated pool knows the message types compiled into the program, by full name with the
    // package included.
    const pb::Descriptor* d = name ? pb::DescriptorPool::generated_pool()->FindMessageTypeByName(name) : nullptr;
    if (d == nullptr) {
      lua_pushfstring(L, "no record type %s", name ? name : "(none)");
      return true;
    }
    const pb::Message* proto = pb::MessageFactory::generated_factory()->GetPrototype(d);
    Record rec(proto->New());
    if (parse) {
      size_t n = 0;
      const char* bytes = lua_tolstring(L, 2, &n);
      // An unknown type name raises an error, whereas bytes that do not parse give nil and no
      // error, so a script can test the result.
      if (bytes == nullptr || !rec->ParseFromArray(bytes, static_cast<int>(n))) {
        lua_pushnil(L);  // bytes that are not such a record
        return false;
      }
    }
    pb::Message* raw = rec.get();
    self.PushRecord(std::move(rec), raw);
    return false;
  }
  static int NewRecord(lua_State* L) {
    if (NewRecordImpl(L, false)) return lua_error(L);
    return 1;
  }
  static int ParseRecord(lua_State* L) {
    if (NewRecordImpl(L, true)) return lua_error(L);
    return 1;
  }
  static bool EncodeImpl(lua_State* L, const pb::Message& m) {
    // Here true means success, the reverse of the helpers above. The buffer lives in this function
    // so that it is destroyed before the caller raises an error. The partial form also encodes a
    // record whose required fields are unset.
    std::string bytes;
    if (!m.SerializePartialToString(&bytes)) return false;
    lua_pushlstring(L, bytes.data(), bytes.size());
    return true;
  }
  static int EncodeRecord(lua_State* L) {
    auto* box = static_cast<RecordBox*>(luaL_checkudata(L, 1, kRecordMeta));
    if (!EncodeImpl(L, *box->msg)) return luaL_error(L, "record cannot be encoded");
    return 1;
  }
  static int HasRecordField(lua_State* L) {
    auto* box = static_cast<RecordBox*>(luaL_checkudata(L, 1, kRecordMeta));
    const pb::FieldDescriptor* fd = FieldOf(*box, L, 2);
    if (fd == nullptr) return luaL_error(L, "record has no field %s", luaL_tolstring(L, 2, nullptr));
    const pb::Reflection* r = box->msg->GetReflection();
    // A repeated field counts as present once it has an element; HasField works on singular fields
    // alone.
    lua_pushboolean(L, fd->is_repeated() ? r->FieldSize(*box->msg, fd) > 0 : r->HasField(*box->msg, fd));
    return 1;
  }
  static int RecordType(lua_State* L) {
    // Tests instead of checking, so a script may ask this of any value and gets nil for one that
    // is not a record.
    auto* box = static_cast<RecordBox*>(luaL_testudata(L, 1, kRecordMeta));
    if (box == nullptr) {
      lua_pushnil(L);
    } else {
      lua_pushstring(L, box->msg->GetDescriptor()->full_name().c_str());
    }
    return 1;
  }

  // --- objects and natives ----------------------------------------------------------------

  static int ClientEq(lua_State* L) {
    // Each push of the same object makes a new box, so without this comparison two of them would
    // be unequal. As table keys they stay distinct, because Lua looks keys up without __eq.
    auto* a = static_cast<ClientBox*>(luaL_testudata(L, 1, kClientMeta));
    auto* b = static_cast<ClientBox*>(luaL_testudata(L, 2, kClientMeta));
    lua_pushboolean(L, a != nullptr && b != nullptr && a->obj.ptr == b->obj.ptr);
    return 1;
  }
  static int EngineEq(lua_State* L) {
    auto* a = static_cast<EngineBox*>(luaL_testudata(L, 1, kEngineMeta));
    auto* b = static_cast<EngineBox*>(luaL_testudata(L, 2, kEngineMeta));
    lua_pushboolean(L, a != nullptr && b != nullptr && a->ref == b->ref);
    return 1;
  }
  static int EngineAlive(lua_State* L) {
    // Push turns a null reference into nil, but an object that dies later leaves its box behind,
    // so the reference is asked again on each call.
    auto* a = static_cast<EngineBox*>(luaL_testudata(L, 1, kEngineMeta));
    lua_pushboolean(L, a != nullptr && a->ref.Get() != nullptr);
    return 1;
  }

  static bool NativeCallImpl(lua_State* L) {
    Impl& self = Of(L);
    auto* box = static_cast<NativeBox*>(lua_touserdata(L, lua_upvalueindex(1)));
    // An exception from the function becomes a Lua error, since it must not unwind through the
    // interpreter's C frames. A ScriptError from a nested script call passes outward the same way.
    try {
      std::vector<Value> args;
      const int n = lua_gettop(L);
      args.reserve(static_cast<size_t>(n));
      for (int i = 1; i <= n; ++i) args.push_back(self.To(i));
      Value r = box->fn(args);
      self.Push(r);
    } catch (const std::exception& e) {
      lua_pushstring(L, e.what());
      return true;
    }
    return false;
  }
  static int NativeCall(lua_State* L) {
    if (NativeCallImpl(L)) return lua_error(L);
    return 1;
  }

  static int Log(lua_State* L) {
    const char* level = luaL_checkstring(L, 1);
    const char* text = luaL_tolstring(L, 2, nullptr);
    const std::string_view lv(level);
    if (lv == "error") {
      ELOG_ERROR("script: {}", text);
    } else if (lv == "warn") {
      ELOG_WARN("script: {}", text);
    } else {
      ELOG_INFO("script: {}", text);
    }
    return 0;
  }

  // NewBox looks the metatables up by name, so they have to exist before the first box is made;
  // Open runs this ahead of the prelude.
  void MakeMeta(const char* name, std::initializer_list<std::pair<const char*, lua_CFunction>> fns) {
    luaL_newmetatable(L, name);
    for (const auto& [k, f] : fns) {
      lua_pushcfunction(L, f);
      lua_setfield(L, -2, k);
    }
    lua_pop(L, 1);
  }

  void Open() {
    L = luaL_newstate();
    if (L == nullptr) throw ScriptError("cannot create a script state");
    *static_cast<Impl**>(lua_getextraspace(L)) = this;
    // Scripts get no file, process or module-path access.
    const std::pair<const char*, lua_CFunction> libs[] = {
        {LUA_GNAME, luaopen_base},          {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8}, {LUA_COLIBNAME, luaopen_coroutine}};
    // The last argument of luaL_requiref makes each library a global. The copy it leaves on the
    // stack is popped, so that the debug library below ends up at index 1.
    for (const auto& [name, open] : libs) {
      luaL_requiref(L, name, open, 1);
      lua_pop(L, 1);
    }
    luaL_requiref(L, LUA_DBLIBNAME, luaopen_debug, 0);  // private to the prelude, at index 1
    // The base library brings these two, which read files from disk.
    for (const char* g : {"dofile", "loadfile"}) {
      lua_pushnil(L);
      lua_setglobal(L, g);
    }

    MakeMeta(kRecordMeta, {{"__index", &Impl::RecordIndex},
                           {"__newindex", &Impl::RecordNewIndex},
                           {"__tostring", &Impl::RecordToString},
                           {"__gc", &GcBox<RecordBox>}});
    MakeMeta(kClientMeta, {{"__eq", &Impl::ClientEq}, {"__gc", &GcBox<ClientBox>}});
    MakeMeta(kEngineMeta, {{"__eq", &Impl::EngineEq}, {"__gc", &GcBox<EngineBox>}});
    MakeMeta(kNativeMeta, {{"__gc", &GcBox<NativeBox>}});

    lua_newtable(L);  // hot
    const std::pair<const char*, lua_CFunction> lib[] = {
        {"record", &Impl::NewRecord}, {"parse", &Impl::ParseRecord}, {"encode", &Impl::EncodeRecord},
        {"has", &Impl::HasRecordField}, {"recordtype", &Impl::RecordType}, {"alive", &Impl::EngineAlive},
        {"log", &Impl::Log}};
    for (const auto& [k, f] : lib) {
      lua_pushcfunction(L, f);
      lua_setfield(L, -2, k);
    }
    lua_pushvalue(L, -1);
    lua_setglobal(L, "hot");
    lua_newtable(L);
    lua_setglobal(L, "client");

    lua_newtable(L);  // host
    lua_pushvalue(L, -1);
    hostRef = luaL_ref(L, LUA_REGISTRYINDEX);

    const int debugIdx = 1;
    // The mode "t" accepts source text and refuses precompiled chunks. On failure the exception
    // leaves the open state to the constructor, which closes it.
    if (luaL_loadbufferx(L, kScriptPrelude, std::char_traits<char>::length(kScriptPrelude), "=hostprelude", "t") != LUA_OK) {
      std::string msg = lua_tostring(L, -1);
      throw ScriptError("script prelude: " + msg);
    }
    // The chunk sits above hot and host and has to go beneath its arguments. The stack is then
    // debug, prelude, hot, host, and with getinfo and getlocal on top the call takes four
    // arguments.
    lua_insert(L, -3);  // prelude, hot, host
    lua_getfield(L, debugIdx, "getinfo");
    lua_getfield(L, debugIdx, "getlocal");
    PCall(4, 0);
    lua_settop(L, 0);
  }
};

ScriptDomain::ScriptDomain() : impl_(std::make_unique<Impl>()), shared_(std::make_shared<DomainState>()) {
  impl_->owner = this;
  impl_->weak = shared_;
  // The destructor does not run for an object whose constructor threw, so the state is closed
  // here. The shared state gets L last, once Open has succeeded.
  try {
    impl_->Open();
  } catch (...) {
    if (impl_->L != nullptr) lua_close(impl_->L);
    throw;
  }
  shared_->L = impl_->L;
}

ScriptDomain::~ScriptDomain() {
  // Slot targets refer to this domain, so native methods must stop reaching them before it goes.
  // ClearAll empties the whole registry, hence the test that this domain filled a slot.
  if (hooksInstalled_) HookRegistry::ClearAll();
  lua_State* L = impl_->L;
  shared_.reset();  // references still held elsewhere stop touching the state
  // Closing finalizes the remaining boxes, and a native function in one may itself hold a script
  // reference. With the shared state already gone, such a reference skips luaL_unref on the state
  // being closed.
  lua_close(L);
}

lua_State* ScriptDomain::state() const { return impl_->L; }

void ScriptDomain::LoadAssembly(std::string_view bytes, std::string_view source) {
  const std::optional<BundleIndex> index = ParseBundleFile(bytes, source);
  if (!index) throw ScriptError("script assembly " + std::string(source) + " is not a well-formed bundle");
  std::vector<std::string> names;
  // All text modules are handed over before the first one runs, so none runs while the host knows
  // just part of the assembly. Entries of other kinds are ignored.
  for (const BundleEntryInfo& e : index->entries) {
    if (e.kind != AssetKind::Text) continue;
    const std::string text(bytes.substr(index->dataStart + e.offset, e.size));
    impl_->CallHost("addmodule", {Value(e.name), Value(text)}, 0);
    names.push_back(e.name);
  }
  // Set before the modules run, so it stays true when one of them throws.
  assemblyLoaded_ = true;
  for (const std::string& name : names) impl_->CallHost("run", {Value(name)}, 0);
  ELOG_INFO("script: assembly {} loaded, {} modules", source, names.size());
}

std::vector<std::string> ScriptDomain::TypeNames() const {
  std::vector<Value> r = impl_->CallHost("types", {}, 1);
  std::vector<std::string> out;
  lua_State* L = impl_->L;
  // The list came back as a registry reference; pushing it yields the table again.
  impl_->Push(r[0]);
  const auto n = static_cast<lua_Integer>(lua_rawlen(L, -1));
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L, -1, i);
    out.emplace_back(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return out;
}

bool ScriptDomain::HasType(std::string_view fullName) const {
  return FromValue<bool>(impl_->CallHost("hastype", {Value(fullName)}, 1)[0]);
}

bool ScriptDomain::IsEnum(std::string_view fullName) const {
  return FromValue<bool>(impl_->CallHost("isenum", {Value(fullName)}, 1)[0]);
}

std::optional<std::string> ScriptDomain::TypeNameOf(const Value& object) const {
  if (object.script() == nullptr) return std::nullopt;
  return FromValue<std::optional<std::string>>(impl_->CallHost("typeof", {object}, 1)[0]);
}

Value ScriptDomain::Instantiate(std::string_view fullName, std::span<const Value> args) {
  // Checked up front so that a wrong name gives ScriptNotFound and not a general script error. An
  // enumeration is refused in the same way.
  if (!HasType(fullName) || IsEnum(fullName)) throw ScriptNotFound("no script class " + std::string(fullName));
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  // Called by hand because CallHost takes a braced list, while the number of arguments here varies
  // at run time; the class name adds one to the count.
  impl_->PushHost("new");
  impl_->Push(Value(fullName));
  for (const Value& a : args) impl_->Push(a);
  try {
    impl_->PCall(static_cast<int>(args.size()) + 1, 1);
  } catch (...) {
    lua_settop(L, top);
    throw;
  }
  Value r = impl_->To(-1);
  lua_settop(L, top);
  return r;
}

namespace {
std::optional<ScriptMethod> MethodFrom(std::vector<Value> r, std::string_view name, bool isStatic) {
  // The host answers with the function and its parameter count; a nil function means no match.
  if (r[0].IsNil()) return std::nullopt;
  ScriptMethod m;
  m.function = FromValue<std::shared_ptr<ScriptRef>>(r[0]);
  m.name = std::string(name);
  m.paramCount = FromValue<int32_t>(r[1]);
  m.isStatic = isStatic;
  return m;
}
}  // namespace

std::optional<ScriptMethod> ScriptDomain::FindMethod(const Value& object, std::string_view name, int32_t paramCount) {
  if (object.script() == nullptr) return std::nullopt;
  return MethodFrom(impl_->CallHost("method", {object, Value(name), Value(paramCount)}, 2), name, false);
}

std::optional<ScriptMethod> ScriptDomain::FindStaticMethod(std::string_view fullName, std::string_view name,
                                                           int32_t paramCount) {
  return MethodFrom(impl_->CallHost("static", {Value(fullName), Value(name), Value(paramCount)}, 2), name, true);
}

Value ScriptDomain::Invoke(const ScriptMethod& method, const Value& receiver, std::span<const Value> args) {
  // A static method gets no receiver; for an instance method it goes in as the first argument,
  // ahead of args.
  return impl_->CallRef(method.function->ref(), method.isStatic ? nullptr : &receiver, args);
}

Value ScriptDomain::Call(const ScriptRef& function, std::span<const Value> args) {
  return impl_->CallRef(function.ref(), nullptr, args);
}

std::vector<Value> ScriptDomain::CallAll(const ScriptRef& function, std::span<const Value> args) {
  return impl_->CallRefAll(function.ref(), nullptr, args, LUA_MULTRET);
}

Value ScriptDomain::InvokeStatic(std::string_view fullName, std::string_view method, std::span<const Value> args) {
  if (!HasType(fullName)) throw ScriptNotFound("no script type " + std::string(fullName));
  // The number of arguments picks the method, so a name that exists with another parameter count
  // is reported as missing.
  const std::optional<ScriptMethod> m = FindStaticMethod(fullName, method, static_cast<int32_t>(args.size()));
  if (!m) {
    throw ScriptNotFound("script type " + std::string(fullName) + " has no static method " + std::string(method) +
                         " with " + std::to_string(args.size()) + " parameters");
  }
  return Invoke(*m, Value(), args);
}

Value ScriptDomain::GetField(const Value& object, std::string_view name) {
  // The first result says whether the field exists, the second is its value. That keeps a field
  // holding nil apart from one that is missing.
  std::vector<Value> r = impl_->CallHost("getfield", {object, Value(name)}, 2);
  if (!FromValue<bool>(r[0])) throw ScriptNotFound("script object has no field " + std::string(name));
  return r[1];
}

bool ScriptDomain::HasField(const Value& object, std::string_view name) {
  return FromValue<bool>(impl_->CallHost("getfield", {object, Value(name)}, 1)[0]);
}

void ScriptDomain::SetField(const Value& object, std::string_view name, const Value& value) {
  if (!FromValue<bool>(impl_->CallHost("setfield", {object, Value(name), value}, 1)[0])) {
    throw ScriptNotFound("script object has no field " + std::string(name));
  }
}

Value ScriptDomain::GetStaticField(std::string_view fullName, std::string_view name) {
  std::vector<Value> r = impl_->CallHost("getstatic", {Value(fullName), Value(name)}, 2);
  if (!FromValue<bool>(r[0])) {
    throw ScriptNotFound("script type " + std::string(fullName) + " has no static field " + std::string(name));
  }
  return r[1];
}

bool ScriptDomain::HasStaticField(std::string_view fullName, std::string_view name) {
  return FromValue<bool>(impl_->CallHost("getstatic", {Value(fullName), Value(name)}, 1)[0]);
}

void ScriptDomain::SetStaticField(std::string_view fullName, std::string_view name, const Value& value) {
  if (!FromValue<bool>(impl_->CallHost("setstatic", {Value(fullName), Value(name), value}, 1)[0])) {
    throw ScriptNotFound("script type " + std::string(fullName) + " has no static field " + std::string(name));
  }
}

std::vector<std::pair<std::string, int32_t>> ScriptDomain::EnumMembers(std::string_view fullName) {
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  impl_->PushHost("enum");
  impl_->Push(Value(fullName));
  impl_->PCall(1, 1);
  if (lua_isnil(L, -1)) {
    lua_settop(L, top);
    throw ScriptNotFound("no script enumeration " + std::string(fullName));
  }
  std::vector<std::pair<std::string, int32_t>> out;
  const auto n = static_cast<lua_Integer>(lua_rawlen(L, -1));
  // Each entry is a pair of name and number. With the pair, the name and the number pushed, the
  // name is at -2 and the number at -1; all three are popped so that the list is on top for the
  // next round.
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L, -1, i);
    lua_rawgeti(L, -1, 1);
    lua_rawgeti(L, -2, 2);
    out.emplace_back(lua_tostring(L, -2), static_cast<int32_t>(lua_tointeger(L, -1)));
    lua_pop(L, 3);
  }
  lua_settop(L, top);
  return out;
}

namespace {

std::optional<std::vector<std::string>> TextList(lua_State* L, int idx) {
  // No table gives no list, which Allows takes as permission for all platforms; an empty table
  // gives an empty list, which permits none.
  if (lua_type(L, idx) != LUA_TTABLE) return std::nullopt;
  std::vector<std::string> out;
  const auto n = static_cast<lua_Integer>(lua_rawlen(L, idx));
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L, idx, i);
    out.emplace_back(lua_tostring(L, -1));
    lua_pop(L, 1);
  }
  return out;
}

std::string FieldText(lua_State* L, int idx, const char* key) {
  lua_getfield(L, idx, key);
  std::string s = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  return s;
}

std::string SlotNameOf(const std::string& method) {
  // The names ctor and ctor_... have their own prefix: ctor_1 becomes _c__Hotfix_ctor_1, while
  // Init becomes __Hotfix_Init.
  if (method == "ctor" || method.starts_with("ctor_")) return "_c__Hotfix_" + method;
  return "__Hotfix_" + method;
}

bool Allows(const std::optional<std::vector<std::string>>& platforms, std::string_view platform) {
  return !platforms || std::find(platforms->begin(), platforms->end(), platform) != platforms->end();
}

// Owned by the hook registry until ClearAll. It keeps the function alive through fn_ but merely
// refers to the domain, so the domain's destructor has to clear the registry first.
class LuaHookTarget final : public IHookTarget {
 public:
  LuaHookTarget(ScriptDomain& domain, std::shared_ptr<ScriptRef> fn) : domain_(domain), fn_(std::move(fn)) {}
  Value Call(std::span<const Value> args) override { return domain_.Call(*fn_, args); }
  std::vector<Value> CallAll(std::span<const Value> args) override { return domain_.CallAll(*fn_, args); }

 private:
  ScriptDomain& domain_;
  std::shared_ptr<ScriptRef> fn_;
};

}  // namespace

std::vector<ReplacementMark> ScriptDomain::ReplacementMarks() {
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  impl_->PushHost("marks");
  impl_->PCall(0, 1);
  std::vector<ReplacementMark> out;
  const auto n = static_cast<lua_Integer>(lua_rawlen(L, -1));
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L, -1, i);
    // An absolute index, so the entry can still be addressed while fields are pushed above it.
    // Setting the top to t - 1 then drops the entry and both platform lists together.
    const int t = lua_gettop(L);
    ReplacementMark m;
    m.scriptType = FieldText(L, t, "type");
    m.scriptMethod = FieldText(L, t, "scriptMethod");
    m.patchedClass = FieldText(L, t, "class");
    m.slotName = SlotNameOf(FieldText(L, t, "method"));
    lua_getfield(L, t, "typePlatforms");
    m.typePlatforms = TextList(L, -1);
    lua_getfield(L, t, "platforms");
    m.methodPlatforms = TextList(L, -1);
    lua_settop(L, t - 1);
    out.push_back(std::move(m));
  }
  lua_settop(L, top);
  return out;
}

std::vector<std::string> ScriptDomain::AutoStartTypes() {
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  impl_->PushHost("autostart");
  impl_->PCall(0, 1);
  std::vector<std::string> out = TextList(L, -1).value_or(std::vector<std::string>{});
  lua_settop(L, top);
  return out;
}

int32_t ScriptDomain::InstallHooks(std::string_view platform) {
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  // The list is taken twice: as native data for the names and platforms, and on the stack for the
  // function itself. Mark i and entry i + 1 belong together, so the host has to return both in the
  // same order.
  const std::vector<ReplacementMark> marks = ReplacementMarks();
  impl_->PushHost("marks");
  impl_->PCall(0, 1);
  int32_t filled = 0;
  std::vector<std::string> warnedTypes;
  for (size_t i = 0; i < marks.size(); ++i) {
    const ReplacementMark& m = marks[i];
    if (!Allows(m.typePlatforms, platform)) {
      if (std::find(warnedTypes.begin(), warnedTypes.end(), m.scriptType) == warnedTypes.end()) {
        ELOG_WARN("script: type {} does not patch on platform {}; skipped", m.scriptType, platform);
        warnedTypes.push_back(m.scriptType);
      }
      continue;
    }
    if (!Allows(m.methodPlatforms, platform)) {
      ELOG_WARN("script: {}.{} does not patch on platform {}; skipped", m.scriptType, m.scriptMethod, platform);
      continue;
    }
    lua_rawgeti(L, -1, static_cast<lua_Integer>(i + 1));
    lua_getfield(L, -1, "isStatic");
    const bool isStatic = lua_toboolean(L, -1) != 0;
    // A nil isStatic stands for a marked name that no method has. The pops around it leave the
    // marks table on top again, which the next round's index -1 needs.
    const bool isFunction = !lua_isnil(L, -1);
    lua_pop(L, 1);
    lua_getfield(L, -1, "fn");
    Value fn = impl_->To(-1);
    lua_pop(L, 2);
    if (!isFunction) {
      ELOG_ERROR("script: {} marks {} for replacement but has no such method", m.scriptType, m.scriptMethod);
      continue;
    }
    if (!isStatic) {
      ELOG_ERROR("script: {}.{} is marked for replacement but is not static; skipped", m.scriptType, m.scriptMethod);
      continue;
    }
    if (m.patchedClass.empty() || HookRegistry::Find(m.patchedClass, m.slotName) == nullptr) {
      ELOG_ERROR("script: {}.{} names the slot {} of class {}, which does not exist", m.scriptType, m.scriptMethod,
                 m.slotName, m.patchedClass);
      continue;
    }
    // A later mark for the same slot takes over from an earlier one, and both are counted. The
    // flag set next makes the destructor empty the registry.
    HookRegistry::Fill(m.patchedClass, m.slotName, std::make_shared<LuaHookTarget>(*this, *fn.script()));
    hooksInstalled_ = true;
    ++filled;
  }
  lua_settop(L, top);
  return filled;
}

void ScriptDomain::RegisterNative(std::string_view library, std::string_view name, NativeFunction fn) {
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  lua_getglobal(L, "client");
  const std::string lib(library);
  // The library table is made on first use: one reference is stored in client and the other stays
  // on the stack for the entry below. Registering a name again replaces its function.
  if (lua_getfield(L, -1, lib.c_str()) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, lib.c_str());
  }
  NewBox<NativeBox>(L, kNativeMeta)->fn = std::move(fn);
  lua_pushcclosure(L, &Impl::NativeCall, 1);
  lua_setfield(L, -2, std::string(name).c_str());
  lua_settop(L, top);
}

Value ScriptDomain::MakeFunction(NativeFunction fn) {
  lua_State* L = impl_->L;
  // The returned value holds a registry reference, which keeps the closure and its box alive after
  // the stack slot is popped.
  NewBox<NativeBox>(L, kNativeMeta)->fn = std::move(fn);
  lua_pushcclosure(L, &Impl::NativeCall, 1);
  Value v = impl_->To(-1);
  lua_pop(L, 1);
  return v;
}

Value ScriptDomain::CombineDelegates(const Value& a, const Value& b) { return impl_->CallHost("combine", {a, b}, 1)[0]; }

Value ScriptDomain::RemoveDelegate(const Value& a, const Value& b) { return impl_->CallHost("uncombine", {a, b}, 1)[0]; }

bool ScriptDomain::IsCallable(const Value& v) {
  if (v.script() == nullptr) return false;
  return FromValue<bool>(impl_->CallHost("iscallable", {v}, 1)[0]);
}

void ScriptDomain::SetCounterpart(const Value& object, ClientObject wrapper) {
  if (object.script() == nullptr) throw ScriptCastError("only a script object has a native counterpart");
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  // The counterpart entry is a table keyed by the script object itself. The raw write bypasses
  // metamethods, and a wrapper with a null pointer is pushed as nil, which removes the entry.
  impl_->PushHost("counterpart");
  impl_->Push(object);
  impl_->Push(Value(wrapper));
  lua_rawset(L, -3);
  lua_settop(L, top);
}

std::optional<ClientObject> ScriptDomain::GetCounterpart(const Value& object) {
  if (object.script() == nullptr) return std::nullopt;
  lua_State* L = impl_->L;
  const int top = lua_gettop(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, impl_->hostRef);
  lua_getfield(L, -1, "counterpart");
  impl_->Push(object);
  lua_rawget(L, -2);
  // An object without an entry reads as nil, which is no ClientObject, so the result is empty.
  Value v = impl_->To(-1);
  lua_settop(L, top);
  if (auto c = v.get_if<ClientObject>()) return *c;
  return std::nullopt;
}

// The reverse of LoadAssembly: modules are written as text entries, the kind it picks out. One
// refused module fails the whole build.
std::string BuildAssembly(const std::vector<std::pair<std::string, std::string>>& modules) {
  BundleFileWriter writer;
  for (const auto& [name, source] : modules) {
    if (!writer.Add(name, AssetKind::Text, source)) throw ScriptError("script module " + name + " is refused");
  }
  return writer.Serialize();
}

}  // namespace engine::script
