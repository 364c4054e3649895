#include "engine/script/script_prelude.h"

namespace engine::script {

const char* const kScriptPrelude = R"lua(
local hot, host, debug_getinfo, debug_getlocal = ...
local types, order = {}, {}
local meta = {}
local marks, autostart = {}, {}
local modules, loaded = {}, {}
local null = setmetatable({}, { __name = "hot.null", __tostring = function() return "hot.null" end })
hot.null = null
host.null = null
host.counterpart = setmetatable({}, { __mode = "k" })

local function define(name, t, m)
  if type(name) ~= "string" or name == "" then error("a script type needs a full name", 3) end
  if types[name] ~= nil then error("script type " .. name .. " is defined twice", 3) end
  types[name] = t
  meta[t] = m
  order[#order + 1] = name
end

local function textList(l, owner)
  if l == nil then return nil end
  if type(l) ~= "table" then error("the platforms of " .. owner .. " must be a list", 4) end
  local r = {}
  for i, v in ipairs(l) do r[i] = tostring(v) end
  return r
end

function hot.class(name, spec)
  spec = spec or {}
  local base = spec.base
  if type(base) == "string" then
    base = types[base]
    if base == nil or meta[base].enum then
      error("base class " .. spec.base .. " of " .. tostring(name) .. " is not loaded", 2)
    end
  elseif base ~= nil and (type(base) ~= "table" or meta[base] == nil or meta[base].enum) then
    error("the base of " .. tostring(name) .. " is not a script class", 2)
  end
  local cls = {}
  local m = { name = name, base = base, fields = {}, static = {}, inst = { __index = cls, __name = name } }
  for k, v in pairs(spec.fields or {}) do m.fields[k] = v end
  for k, v in pairs(spec.static or {}) do
    m.static[k] = true
    if v ~= null then rawset(cls, k, v) end
  end
  if spec.patch ~= nil then
    local p = spec.patch
    if type(p) == "string" then p = { class = p } end
    m.patch = { class = p.class, platforms = textList(p.platforms, name) }
  end
  if base ~= nil then setmetatable(cls, { __index = base }) end
  define(name, cls, m)
  if spec.autostart then autostart[#autostart + 1] = name end
  return cls
end

function hot.enum(name, members)
  local e, list, nextValue = {}, {}, 0
  for _, item in ipairs(members or {}) do
    local n, v = item, nil
    if type(item) == "table" then n, v = item[1], item[2] end
    if type(n) ~= "string" then error("enumeration " .. tostring(name) .. " has a member without a name", 2) end
    if v == nil then v = nextValue end
    if math.type(v) ~= "integer" then error("member " .. n .. " of " .. tostring(name) .. " needs an integer", 2) end
    list[#list + 1] = { n, v }
    e[n] = v
    nextValue = v + 1
  end
  define(name, e, { name = name, enum = true, members = list })
  return e
end

function hot.replace(cls, scriptMethod, mark)
  local m = meta[cls]
  if m == nil or m.enum then error("hot.replace needs a script class", 2) end
  if type(scriptMethod) ~= "string" then error("hot.replace needs the script method's name", 2) end
  mark = mark or {}
  marks[#marks + 1] = { type = m.name, scriptMethod = scriptMethod, method = mark.method or scriptMethod,
                        class = mark.class, platforms = textList(mark.platforms, m.name) }
end

local function initFields(obj, cls)
  local m = meta[cls]
  if m.base ~= nil then initFields(obj, m.base) end
  for k, v in pairs(m.fields) do
    if v ~= null then
      if type(v) == "table" then
        local c = {}
        for a, b in pairs(v) do c[a] = b end
        v = c
      end
      rawset(obj, k, v)
    end
  end
end

local function new(name, ...)
  local cls = types[name]
  local m = cls and meta[cls]
  if m == nil or m.enum then error("no script class " .. tostring(name), 2) end
  local obj = setmetatable({}, m.inst)
  initFields(obj, cls)
  local ctor = cls.ctor
  if type(ctor) == "function" then ctor(obj, ...) end
  return obj
end
hot.new = new

local function classOf(obj)
  if type(obj) ~= "table" then return nil end
  local mt = getmetatable(obj)
  if type(mt) ~= "table" then return nil end
  local cls = rawget(mt, "__index")
  local m = type(cls) == "table" and meta[cls]
  if m and m.inst == mt then return cls, m end
  return nil
end

function hot.typeof(obj)
  local _, m = classOf(obj)
  return m and m.name
end

function hot.is(obj, name)
  local cls = classOf(obj)
  while cls ~= nil do
    if meta[cls].name == name then return true end
    cls = meta[cls].base
  end
  return false
end

-- Instance methods take `self` first (the colon form); the count is of the other parameters.
local function shape(f)
  local info = debug_getinfo(f, "u")
  local first = info.nparams > 0 and debug_getlocal(f, 1) or nil
  local isInstance = first == "self"
  return isInstance, info.nparams - (isInstance and 1 or 0), info.isvararg
end

local function findIn(cls, name, count, wantStatic)
  while cls ~= nil do
    local f = rawget(cls, name)
    if type(f) == "function" then
      local isInstance, n, vararg = shape(f)
      if isInstance ~= wantStatic and (n == count or (vararg and count >= n)) then return f, n end
    end
    cls = meta[cls].base
  end
  return nil
end

local function classNamed(name)
  local cls = types[name]
  if cls == nil or meta[cls].enum then return nil end
  return cls
end

function host.new(name, ...) return new(name, ...) end
function host.hastype(name) return types[name] ~= nil end
function host.isenum(name) local t = types[name]; return t ~= nil and meta[t].enum == true end
function host.types() return order end
function host.typeof(obj) return hot.typeof(obj) end

function host.method(obj, name, count)
  local cls = classOf(obj)
  if cls == nil then return nil end
  return findIn(cls, name, count, false)
end

function host.static(tname, name, count)
  local cls = classNamed(tname)
  if cls == nil then return nil end
  return findIn(cls, name, count, true)
end

local function declares(cls, name)
  while cls ~= nil do
    if meta[cls].fields[name] ~= nil then return true end
    cls = meta[cls].base
  end
  return false
end

function host.getfield(obj, name)
  local cls = classOf(obj)
  if cls == nil then return false end
  local v = rawget(obj, name)
  if v ~= nil or declares(cls, name) then return true, v end
  return false
end

function host.setfield(obj, name, v)
  local cls = classOf(obj)
  if cls == nil then return false end
  if rawget(obj, name) == nil and not declares(cls, name) then return false end
  rawset(obj, name, v)
  return true
end

local function staticHolder(tname, name)
  local c = classNamed(tname)
  while c ~= nil do
    local v = rawget(c, name)
    if (v ~= nil and type(v) ~= "function") or meta[c].static[name] then return c end
    c = meta[c].base
  end
  return nil
end

function host.getstatic(tname, name)
  local c = staticHolder(tname, name)
  if c == nil then return false end
  return true, rawget(c, name)
end

function host.setstatic(tname, name, v)
  local c = staticHolder(tname, name)
  if c == nil then return false end
  rawset(c, name, v)
  return true
end

function host.enum(name)
  local t = types[name]
  if t == nil or not meta[t].enum then return nil end
  return meta[t].members
end

function host.marks()
  local r = {}
  for i, mk in ipairs(marks) do
    local m = meta[types[mk.type]]
    local f = rawget(types[mk.type], mk.scriptMethod)
    local isStatic = nil
    if type(f) == "function" then isStatic = not shape(f) end
    r[i] = { type = mk.type, scriptMethod = mk.scriptMethod, method = mk.method,
             class = mk.class or (m.patch and m.patch.class), typePlatforms = m.patch and m.patch.platforms,
             platforms = mk.platforms, fn = f, isStatic = isStatic }
  end
  return r
end

function host.autostart() return autostart end

function host.addmodule(name, source) modules[string.lower(name)] = source end

local function require(name)
  local key = string.lower(tostring(name))
  local v = loaded[key]
  if v ~= nil then return v end
  local src = modules[key]
  if src == nil then error("no script module " .. tostring(name), 2) end
  loaded[key] = true
  local chunk, err = load(src, "@" .. key, "t", _ENV)
  if chunk == nil then error(err, 0) end
  local r = chunk(key)
  if r == nil then r = true end
  loaded[key] = r
  return r
end
_ENV.require = require

function host.run(name) return require(name) end

-- Multicast callables: what a delegate field holds once native code adds to it.
local Multicast = { __name = "hot.delegate" }
Multicast.__call = function(self, ...)
  local r
  for i = 1, #self do r = self[i](...) end
  return r
end
local function parts(d)
  if getmetatable(d) == Multicast then return d end
  return { d }
end
function hot.combine(a, b)
  if a == nil then return b end
  if b == nil then return a end
  local d = setmetatable({}, Multicast)
  for _, f in ipairs(parts(a)) do d[#d + 1] = f end
  for _, f in ipairs(parts(b)) do d[#d + 1] = f end
  return d
end
function hot.uncombine(a, b)
  if a == nil or b == nil then return a end
  local list = parts(a)
  local keep, removed = {}, false
  for i = #list, 1, -1 do
    if not removed and rawequal(list[i], b) then removed = true else table.insert(keep, 1, list[i]) end
  end
  if #keep == 0 then return nil end
  if #keep == 1 then return keep[1] end
  return setmetatable(keep, Multicast)
end
function host.combine(a, b) return hot.combine(a, b) end
function host.uncombine(a, b) return hot.uncombine(a, b) end
function host.iscallable(v) return type(v) == "function" or getmetatable(v) == Multicast end
)lua";

}  // namespace engine::script
