-- The guild gym standing as the server gives it: the current gym with the player's points on its
-- NPCs (pushed on entering the guild and after each won gym battle), and the guild's members
-- ranked by their points in that gym. The rank screen's guild gym list shows the ranking.
local Gym = hot.class("Hot.ConsortiaGymModule", {
  fields = { gymIndex = 0, npcPoints = hot.null, ranking = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Gym)

local MSG = { NpcInfo = 152700, Info = 152701, BattleReq = 152702, BattleRes = 152703,
              PointReq = 152707, PointRes = 152708 }
Gym.MSG = MSG

function Gym:ctor()
  self.npcPoints = {}
  self.ranking = {}
  self.tokens = {}
  self.listeners = {}
end

function Gym:Init()
  self:On(MSG.Info, "pb.MsgConsortiaGymInfoSync", function(s)
    self.gymIndex = s.curGymIndex
    self.npcPoints = {}
    for _, npc in ipairs(s.npcInfo) do table.insert(self.npcPoints, npc) end
    self:RankReq()
    self:Changed()
  end)
  self:On(MSG.BattleRes, "pb.MsgConsortiaGymBattleRes", function(r)
    if r.errorCode ~= 0 then client.guild.Hint("ConsortiaPvp_Error_" .. r.errorCode) end
  end)
  self:On(MSG.PointRes, "pb.MsgConsortiaGymMemberPointRes", function(r)
    if r.gymIndex ~= self.gymIndex then return end
    self.ranking = {}
    for _, p in ipairs(r.memberPoint) do table.insert(self.ranking, p) end
    self:Changed()
  end)
end

function Gym:GetRanking() return self.ranking end
function Gym:GetGymIndex() return self.gymIndex end

-- The player's place in the guild's ranking (0: not ranked) and its points in the current gym.
function Gym:GetPlayerRankIndex()
  -- The assembled client offers the player's id; a bare host does not.
  if client.guild.SelfId == nil then return 0 end
  local me = client.guild.SelfId()
  for i, p in ipairs(self.ranking) do
    if p.memberId == me then return i end
  end
  return 0
end
function Gym:GetPlayerRankPoint()
  local total = 0
  for _, npc in ipairs(self.npcPoints) do total = total + npc.point end
  return total
end

function Gym:RankReq()
  if self.gymIndex == 0 then return end
  local req = hot.record("pb.MsgConsortiaGymMemberPointReq")
  req.gymIndex = self.gymIndex
  client.net.SendMsg(MSG.PointReq, req)
end
function Gym:BattleReq(npcId, battleType)
  local req = hot.record("pb.MsgConsortiaGymBattleReq")
  req.npcId = npcId
  req.battleType = battleType
  client.net.SendMsg(MSG.BattleReq, req)
end
Gym.Instance = hot.new("Hot.ConsortiaGymModule")

-- The rank screen's guild gym list: one row per ranked member still in the guild.
local Handler = hot.class("Hot.ConsortiaGymRankUIHandler", {
  fields = { ui = hot.null },
  static = { NativeBase = "ICommonPvpRankUIHandler" },
})

-- The screen redraws the rows on each refresh; the ranking comes with the gym push and the
-- requests the screen makes once a minute.
function Handler:ctor(ui, rows)
  self.ui = ui
end

function Handler:Refresh()
  -- The rows are the assembled client's rank screen's; a bare host has none.
  if client.guild.GymRankRow == nil then return end
  local members = require("guild/consortia_member_module")
  local shown = 0
  for i, p in ipairs(Gym.Instance:GetRanking()) do
    local m = members:GetMember(p.memberId)
    if m ~= nil and client.guild.GymRankRow(self.ui, shown, p, m, i) then shown = shown + 1 end
  end
  client.guild.EndRankRows(self.ui, shown)
end

function Handler:GetRankReq() Gym.Instance:RankReq() end

return Gym.Instance
