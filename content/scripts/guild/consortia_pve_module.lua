-- The guild cities as the server pushes them (each city's boss, the player's guild's place there
-- and the guild holding it), the player's city battles of today and the cities whose rewards it
-- took (its values), the guild ranking and the member damage of the city last asked for, and the
-- requests: fight a city, ask its ranking and member damage, take its reward. The server decides
-- every outcome; an answer naming no city is a refusal and shows its hint.
local Pve = hot.class("Hot.ConsortiaPveModule", {
  fields = { cities = hot.null, ranking = hot.null, members = hot.null, battles = 0, taken = hot.null,
             tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Pve)

local MSG = { CitySync = 152720, BattleReq = 152721, BattleRes = 152722, RankReq = 152723, RankRes = 152724,
              MemberReq = 152725, MemberRes = 152726, RewardReq = 152727, RewardRes = 152728, Values = 213000 }
Pve.MSG = MSG
-- The value keys: battles of today, rewards taken, then the taken cities' slots.
local VALUE_BATTLES = 38
local VALUE_FIRST_TAKEN = 46
local VALUE_LAST_TAKEN = 50

local function Config() return require("guild/consortia_pve_config") end
local function Mgr() return require("guild/consortia_mgr") end

function Pve:ctor()
  self:Clear()
  self.tokens = {}
  self.listeners = {}
end

function Pve:Clear()
  self.cities = {}
  self.ranking = {}
  self.members = {}
  self.battles = 0
  self.taken = {}
end

function Pve:Init()
  self:On(MSG.CitySync, "pb.MsgConsortiaPveCityInfoSync", function(s)
    self.cities = {}
    for _, c in ipairs(s.cityInfo) do table.insert(self.cities, c) end
    self:Changed()
  end)
  self:On(MSG.BattleRes, "pb.MsgConsortiaPveBattleRes", function(r)
    if r.cfgId == 0 then client.guild.Hint("ConsortiaPve_Refused") end
  end)
  self:On(MSG.RankRes, "pb.MsgConsortiaPveCityInfoRes", function(r)
    self.ranking = { cfgId = r.cfgId, self = r.selfConsortiaRankItem, items = {} }
    for _, item in ipairs(r.totalRankItem) do table.insert(self.ranking.items, item) end
    self:Changed()
  end)
  self:On(MSG.MemberRes, "pb.MsgConsortiaPveCityMemberInfoRes", function(r)
    self.members = { cfgId = r.cfgId, items = {} }
    for _, item in ipairs(r.totalMemberInfo) do table.insert(self.members.items, item) end
    self:Changed()
  end)
  self:On(MSG.RewardRes, "pb.MsgConsortiaPveCityGetRwdRes", function(r)
    client.guild.Hint(r.cfgId ~= 0 and "ConsortiaPve_RewardTaken" or "ConsortiaPve_RewardRefused")
  end)
  -- The values push carries other features' keys too: only the city keys are read.
  self:On(MSG.Values, "pb.MsgValueInfoSync", function(s)
    local seen = false
    for _, v in ipairs(s.valueInfo) do
      if v.valueKey == VALUE_BATTLES then
        self.battles = v.valueNumber
        seen = true
      elseif v.valueKey >= VALUE_FIRST_TAKEN and v.valueKey <= VALUE_LAST_TAKEN then
        self.taken[v.valueKey - VALUE_FIRST_TAKEN + 1] = v.valueNumber
        seen = true
      end
    end
    if seen then self:Changed() end
  end)
  Mgr():AddListener(function()
    if not Mgr():IsJoinedConsortia() then self:Clear() end
  end)
end

function Pve:GetCities() return self.cities end
function Pve:GetCity(cfgId)
  for _, c in ipairs(self.cities) do
    if c.cfgId == cfgId then return c end
  end
  return nil
end
function Pve:GetRanking() return self.ranking end
function Pve:GetMembers() return self.members end
function Pve:BattlesLeft() return math.max(0, Config().BattlesPerDay - self.battles) end
function Pve:IsTaken(cfgId)
  for _, id in pairs(self.taken) do
    if id == cfgId then return true end
  end
  return false
end
-- A reward is offered where the player's guild ranks and the player took none yet; the server
-- still asks for the player's own damage there.
function Pve:CanTake(city) return city ~= nil and city.rankIndex > 0 and not self:IsTaken(city.cfgId) end
function Pve:CityName(cfgId)
  local row = Config():GetConfig(cfgId)
  if row == hot.null or row == nil then return tostring(cfgId) end
  return row.Name
end

local function Send(id, record, cfgId)
  local req = hot.record(record)
  req.cfgId = cfgId
  client.net.SendMsg(id, req)
end
function Pve:BattleReq(cfgId) Send(MSG.BattleReq, "pb.MsgConsortiaPveBattleReq", cfgId) end
-- The ranking and the member damage come together.
function Pve:RankReq(cfgId)
  Send(MSG.RankReq, "pb.MsgConsortiaPveCityInfoReq", cfgId)
  Send(MSG.MemberReq, "pb.MsgConsortiaPveCityMemberInfoReq", cfgId)
end
function Pve:RewardReq(cfgId) Send(MSG.RewardReq, "pb.MsgConsortiaPveCityGetRwdReq", cfgId) end

Pve.Instance = hot.new("Hot.ConsortiaPveModule")
return Pve.Instance
