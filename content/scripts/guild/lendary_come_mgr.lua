-- The legendary pets that come to the hunting grounds: today's targets with the player's battles
-- on each (pushed on entering the world and after each battle), and the damage ranking of the
-- target the player looks at, with the player's own entry, as the server answers it.
local Mgr = hot.class("Hot.LendaryComeMgr", {
  fields = { targets = hot.null, cfgId = 0, ranking = hot.null, own = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Mgr)

local MSG = { Info = 223000, GotoReq = 223001, GotoRes = 223002, RankReq = 223003, RankRes = 223004 }
Mgr.MSG = MSG

function Mgr:ctor()
  self.targets = {}
  self.ranking = {}
  self.tokens = {}
  self.listeners = {}
end

function Mgr:Init()
  self:On(MSG.Info, "pb.MsgLendaryComeInfoSync", function(s)
    self.targets = {}
    for _, t in ipairs(s.lendaryComeInfo) do table.insert(self.targets, t) end
    -- The ranking shown stays on its target while that one still comes today.
    local kept = false
    for _, t in ipairs(self.targets) do
      if t.cfgId == self.cfgId then kept = true end
    end
    if not kept then self.cfgId = #self.targets > 0 and self.targets[1].cfgId or 0 end
    self:Changed()
  end)
  self:On(MSG.GotoRes, "pb.MsgLendaryComeGotoRes", function(r)
    self.cfgId = r.cfgId
    self:Changed()
  end)
  self:On(MSG.RankRes, "pb.MsgLendaryComeDamageRankListRes", function(r)
    if r.cfgId ~= self.cfgId then return end
    self.ranking = {}
    for _, item in ipairs(r.rankItemList) do table.insert(self.ranking, item) end
    if hot.has(r, "playerRankItem") then self.own = r.playerRankItem else self.own = nil end
    self:Changed()
  end)
end

function Mgr:GetTargets() return self.targets end
function Mgr:GetCfgId() return self.cfgId end
function Mgr:GetRanking() return self.ranking end

-- The player's place in the damage ranking (0: not ranked) and its damage, from its own entry.
function Mgr:GetPlayerRankIndex()
  if self.own == nil then return 0 end
  return self.own.rankIndex
end
function Mgr:GetPlayerDamage()
  if self.own == nil then return 0 end
  return self.own.valueNumber
end

function Mgr:RankReq()
  if self.cfgId == 0 then return end
  local req = hot.record("pb.MsgLendaryComeDamageRankListReq")
  req.cfgId = self.cfgId
  client.net.SendMsg(MSG.RankReq, req)
end
function Mgr:GotoReq(cfgId)
  local req = hot.record("pb.MsgLendaryComeGotoReq")
  req.cfgId = cfgId
  client.net.SendMsg(MSG.GotoReq, req)
end
Mgr.Instance = hot.new("Hot.LendaryComeMgr")

-- The rank screen's legendary damage list: one row per ranked player, and the player's own row.
local Handler = hot.class("Hot.LendaryDamagerRankUIHandler", {
  fields = { ui = hot.null, open = false },
  static = { NativeBase = "ICommonPvpRankUIHandler" },
})

function Handler:ctor(ui, rows)
  self.ui = ui
  -- An answer while the screen is open redraws it.
  Mgr.Instance:AddListener(function()
    if self.open then self:Refresh() end
  end)
end

function Handler:OnPreOpen()
  self.open = true
  Mgr.Instance:RankReq()
end
function Handler:OnPreClose() self.open = false end

function Handler:Refresh()
  -- The rows are the assembled client's rank screen's; a bare host has none.
  if client.guild.DamageRankRow == nil then return end
  local shown = 0
  for _, item in ipairs(Mgr.Instance:GetRanking()) do
    if client.guild.DamageRankRow(self.ui, shown, item) then shown = shown + 1 end
  end
  client.guild.EndRankRows(self.ui, shown)
  client.guild.LendaryOwnRow(self.ui)
end

function Handler:GetRankReq() Mgr.Instance:RankReq() end

return Mgr.Instance
