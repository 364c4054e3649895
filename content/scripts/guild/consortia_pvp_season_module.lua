-- The guild PvP season as the server tells it: the player's standing (its guild's place, its own
-- place and points), the team's search, the last match's results, the rankings and the battle
-- reports; and the claims of the season boxes and of the gym NPCs' free boxes. The server decides
-- every outcome: a refused search comes back without the team's key, a refused claim with box 0.
local Season = hot.class("Hot.ConsortiaPvpSeasonModule", {
  fields = { standing = hot.null, searching = false, matched = false, lastResult = hot.null, ranking = hot.null,
             reports = hot.null, nextBox = 1, gymNpcs = hot.null, lastClaim = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Season)

local MSG = {
  Info = 152750, ReportReq = 152769, ReportRes = 152770, BoxReq = 152771, BoxRes = 152772, RankReq = 152773,
  RankRes = 152774, SearchReq = 152790, SearchRes = 152791, CancelReq = 152792, CancelRes = 152793,
  Matched = 152794, Result = 152795, GymNpcs = 152704, GymBoxReq = 152705, GymBoxRes = 152706,
}
Season.MSG = MSG
Season.RANK_GUILDS = 1
Season.GYM_FREE_BOX = 1

function Season:ctor()
  self.reports = {}
  self.gymNpcs = {}
  self.tokens = {}
  self.listeners = {}
end

function Season:Init()
  self:On(MSG.Info, "pb.MsgConsortiaPvpInfoSync", function(s)
    self.standing = s
    self:Changed()
  end)
  self:On(MSG.SearchRes, "pb.MsgConsortiaPvpStartSearchRes", function(r)
    self.searching = r.guidKey ~= ""
    if not self.searching then client.guild.Hint("ConsortiaPvp_SearchRefused") end
    self:Changed()
  end)
  self:On(MSG.CancelRes, "pb.MsgConsortiaPvpCancelSearchRes", function(r)
    if r.errorCode ~= 0 then client.guild.Hint("ConsortiaPvp_Error_" .. r.errorCode) else self.searching = false end
    self:Changed()
  end)
  self:On(MSG.Matched, "pb.MsgConsortiaPvpMatchSuccessSync", function()
    self.searching = false
    self.matched = true
    self:Changed()
  end)
  self:On(MSG.Result, "pb.MsgConsortiaPvpBattleResultSync", function(r)
    self.matched = false
    self.lastResult = r
    self:Changed()
  end)
  self:On(MSG.RankRes, "pb.MsgConsortiaPvpRankRes", function(r)
    self.ranking = r
    self:Changed()
  end)
  self:On(MSG.ReportRes, "pb.MsgConsortiaPvpTeamBattleReportRes", function(r)
    self.reports = {}
    for _, report in ipairs(r.reportList) do table.insert(self.reports, report) end
    self:Changed()
  end)
  self:On(MSG.BoxRes, "pb.MsgConsortiaPvpGetBoxRwdRes", function(r)
    if r.cfgId ~= 0 then self.nextBox = r.cfgId + 1 end
    self.lastClaim = r.cfgId ~= 0 and "ConsortiaPvp_BoxTaken" or "ConsortiaPvp_BoxRefused"
    self:Changed()
  end)
  self:On(MSG.GymNpcs, "pb.MsgConsortiaPlayerNpcInfoSync", function(s)
    self.gymNpcs = {}
    for _, npc in ipairs(s.playerNpcInfo) do table.insert(self.gymNpcs, npc) end
    self:Changed()
  end)
  self:On(MSG.GymBoxRes, "pb.MsgConsortiaGymBoxGetRes", function(r)
    self.lastClaim = r.cfgId ~= 0 and "ConsortiaPvp_BoxTaken" or "ConsortiaPvp_BoxRefused"
    self:Changed()
  end)
end

function Season:GetStanding() return self.standing end
function Season:IsSearching() return self.searching end
function Season:IsMatched() return self.matched end
function Season:GetLastResult() return self.lastResult end
function Season:GetRanking() return self.ranking end
function Season:GetReports() return self.reports end
function Season:GetGymNpcs() return self.gymNpcs end
function Season:GetLastClaim() return self.lastClaim end
-- The season box asked for next: the first, then the one after the last paid.
function Season:NextBox() return self.nextBox end
-- The first NPC beaten whose free box is still there; nil when none.
function Season:OpenGymBox()
  for _, npc in ipairs(self.gymNpcs) do
    if npc.isWined and not npc.isGetFreeBoxRwd then return npc.cfgId end
  end
  return nil
end

-- The search record names the team's guild; the server reads the player's own team instead.
function Season:SearchReq(teamKey)
  local info = hot.record("pb.MsgConsortiaPvpConsortiaTeamInfo")
  info.guidKey = teamKey or ""
  info.serverNumber = 0
  info.consortiaId = 0
  info.consortiaName = ""
  info.chairmanId = 0
  info.chairmanName = ""
  info.consortiaLv = 0
  info.icon = 0
  local req = hot.record("pb.MsgConsortiaPvpStartSearchReq")
  req.consortiaTeamInfo = info
  client.net.SendMsg(MSG.SearchReq, req)
end
function Season:CancelReq(teamKey)
  local req = hot.record("pb.MsgConsortiaPvpCancelSearchReq")
  req.consortiaId = 0
  req.guidKey = teamKey or ""
  client.net.SendMsg(MSG.CancelReq, req)
end
function Season:RankReq()
  local req = hot.record("pb.MsgConsortiaPvpRankReq")
  req.rankType = Season.RANK_GUILDS
  client.net.SendMsg(MSG.RankReq, req)
end
function Season:ReportReq() client.net.SendMsg(MSG.ReportReq, hot.record("pb.MsgConsortiaPvpTeamBattleReportReq")) end
function Season:BoxReq(cfgId)
  local req = hot.record("pb.MsgConsortiaPvpGetBoxRwdReq")
  req.cfgId = cfgId
  client.net.SendMsg(MSG.BoxReq, req)
end
-- No beaten NPC's box is left to take: said on the panel, no request.
function Season:NoGymBox()
  self.lastClaim = "ConsortiaPvp_NoGymBox"
  self:Changed()
end
function Season:GymBoxReq(npcId)
  local req = hot.record("pb.MsgConsortiaGymBoxGetReq")
  req.cfgId = npcId
  req.getType = Season.GYM_FREE_BOX
  client.net.SendMsg(MSG.GymBoxReq, req)
end

-- The season lines of the team panel.
function Season:Lines(msg)
  local lines = {}
  local s = self.standing
  if s ~= nil then
    table.insert(lines, msg("ConsortiaPvp_Season") .. " " .. s.point .. "  " .. msg("ConsortiaPvp_GuildPlace") .. " " ..
      s.consortiaRankIndex .. "  " .. msg("ConsortiaPvp_OwnPlace") .. " " .. s.playerRankIndex)
  end
  if self.searching then
    table.insert(lines, msg("ConsortiaPvp_Searching"))
  elseif self.matched then
    table.insert(lines, msg("ConsortiaPvp_Matched"))
  else
    table.insert(lines, msg("ConsortiaPvp_NotSearching"))
  end
  local r = self.lastResult
  if r ~= nil then
    local won = 0
    for _, result in ipairs(r.resultInfo) do if result.isWin then won = won + 1 end end
    table.insert(lines, msg("ConsortiaPvp_LastMatch") .. " " .. won .. "/" .. #r.resultInfo)
  end
  if self.ranking ~= nil then
    for _, item in ipairs(self.ranking.consortiaRankItem) do
      table.insert(lines, item.rankIndex .. ". " .. item.consortiaName .. " " .. item.rankPoint)
    end
  end
  table.insert(lines, msg("ConsortiaPvp_Reports") .. " " .. #self.reports)
  if self.lastClaim ~= nil then table.insert(lines, msg(self.lastClaim)) end
  return table.concat(lines, "\n")
end
Season.Instance = hot.new("Hot.ConsortiaPvpSeasonModule")

return Season.Instance
