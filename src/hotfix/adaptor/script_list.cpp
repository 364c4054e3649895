/*
 * Reads a script array into native values by running two small Lua functions, one for the length
 * and one for a single item. Both are compiled once per script domain and kept in caches that
 * outlive the call.
 */
#include "hotfix/adaptor/script_list.h"

#include <memory>
#include <unordered_map>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace il_adaptor_detail {

namespace {

using engine::script::ScriptDomain;
using engine::script::ScriptRef;
using engine::script::Value;

// A small script function kept per domain; made again when its domain's state is gone.
std::shared_ptr<ScriptRef> Chunk(ScriptDomain& domain, const char* source,
                                 std::unordered_map<ScriptDomain*, std::shared_ptr<ScriptRef>>& cache) {
  // A new domain gets an empty entry here. A kept function counts only while its state is alive,
  // so one left by a closed domain is compiled again.
  std::shared_ptr<ScriptRef>& fn = cache[&domain];
  if (fn != nullptr && fn->state() != nullptr) return fn;
  // This function is never called: it is made only to obtain the domain's shared state handle,
  // which the new ScriptRef needs.
  const Value probe = domain.MakeFunction([](std::span<const Value>) { return Value(); });
  lua_State* L = domain.state();
  if (luaL_loadstring(L, source) != LUA_OK) {
    // The message is copied before the pop, since Lua may free the string once it leaves the
    // stack.
    std::string msg = lua_tostring(L, -1);
    lua_pop(L, 1);
    throw engine::script::ScriptError(msg);
  }
  // luaL_ref pops the compiled function and keeps it in the registry, which leaves the stack as it
  // was.
  fn = std::make_shared<ScriptRef>((*probe.script())->state(), luaL_ref(L, LUA_REGISTRYINDEX));
  return fn;
}

}  // namespace

std::vector<Value> ScriptArrayItems(ScriptDomain& domain, const Value& array) {
  static std::unordered_map<ScriptDomain*, std::shared_ptr<ScriptRef>> lengths;
  static std::unordered_map<ScriptDomain*, std::shared_ptr<ScriptRef>> items;
  const std::shared_ptr<ScriptRef> length =
      Chunk(domain, "local t = ... if type(t) ~= 'table' then error('not a list') end return #t", lengths);
  const std::shared_ptr<ScriptRef> item = Chunk(domain, "local t, i = ... return t[i]", items);
  const Value one[] = {array};
  const auto n = engine::script::FromValue<std::int64_t>(domain.Call(*length, one));
  std::vector<Value> out;
  // Lua arrays start at 1: a length of 3 reads items 1, 2 and 3, and a length of 0 returns an
  // empty list.
  for (std::int64_t i = 1; i <= n; ++i) {
    const Value args[] = {array, Value(i)};
    out.push_back(domain.Call(*item, args));
  }
  return out;
}

}  // namespace il_adaptor_detail
