-- The guild's PvP teams as the server pushes them: the guild's open teams (on request), the
-- player's own team (pushed on each change, emptied when the player leaves it) and the
-- invitations received. The server checks every step against the guild membership; a refusal
-- shows its code's message and changes nothing here.
local Pvp = hot.class("Hot.ConsortiaPvpTeamModule", {
  fields = { team = hot.null, teams = hot.null, invitations = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Pvp)

local MSG = {
  ListReq = 152751, ListRes = 152752, CreateReq = 152753, CreateRes = 152754, EnterReq = 152755, EnterRes = 152756,
  TeamSync = 152757, StateSync = 152758, ActionReq = 152760, ActionRes = 152761,
  InviteReq = 152764, InviteRes = 152765, InviteNotify = 152766, AnswerReq = 152767, AnswerRes = 152768,
}
Pvp.MSG = MSG
Pvp.ACTION_LEAVE = 1
Pvp.ACTION_DISMISS = 2
Pvp.ANSWER_ACCEPT = 1

local function Failed(code)
  if code ~= 0 then client.guild.Hint("ConsortiaPvp_Error_" .. code) end
end

function Pvp:ctor()
  self.teams = {}
  self.invitations = {}
  self.tokens = {}
  self.listeners = {}
end

function Pvp:Init()
  self:On(MSG.ListRes, "pb.MsgConsortiaPvpTeamListInfoRes", function(r)
    self.teams = {}
    for _, t in ipairs(r.pvpTeamInfo) do table.insert(self.teams, t) end
    self:Changed()
  end)
  self:On(MSG.CreateRes, "pb.MsgConsortiaPvpTeamCreateRes", function(r)
    if r.teamGuidKey == "" then client.guild.Hint("ConsortiaPvp_CreateRefused") end
  end)
  self:On(MSG.EnterRes, "pb.MsgConsortiaPvpTeamEnterRes", function(r) Failed(r.errorCode) end)
  self:On(MSG.ActionRes, "pb.MsgConsortiaPvpTeamActionRes", function(r) Failed(r.errorCode) end)
  self:On(MSG.InviteRes, "pb.MsgConsortiaPvpTeamInviteRes", function(r) Failed(r.errorCode) end)
  self:On(MSG.AnswerRes, "pb.MsgConsortiaPvpTeamInviteResponseRes", function(r) Failed(r.errorCode) end)
  self:On(MSG.TeamSync, "pb.MsgConsortiaPvpTeamInfoSync", function(s)
    if s.teamGuidKey == "" then self.team = nil else self.team = s end
    self:Changed()
  end)
  self:On(MSG.StateSync, "pb.MsgConsortiaPvpTeamStateSync", function(s)
    if self.team ~= nil then self.team.teamState = s.teamState end
    self:Changed()
  end)
  self:On(MSG.InviteNotify, "pb.MsgConsortiaPvpTeamInviteNotify", function(n)
    table.insert(self.invitations, n)
    self:Changed()
  end)
end

function Pvp:GetTeam() return self.team end
function Pvp:GetTeams() return self.teams end
function Pvp:GetLatestInvitation() return self.invitations[#self.invitations] end

function Pvp:ListReq() client.net.SendMsg(MSG.ListReq, hot.record("pb.MsgConsortiaPvpTeamListInfoReq")) end
function Pvp:CreateReq() client.net.SendMsg(MSG.CreateReq, hot.record("pb.MsgConsortiaPvpTeamCreateReq")) end
function Pvp:EnterReq(key)
  local req = hot.record("pb.MsgConsortiaPvpTeamEnterReq")
  req.teamGuidKey = key
  client.net.SendMsg(MSG.EnterReq, req)
end
function Pvp:ActionReq(actionType, memberId)
  local req = hot.record("pb.MsgConsortiaPvpTeamActionReq")
  req.actionType = actionType
  if memberId ~= nil then req.memberId = memberId end
  client.net.SendMsg(MSG.ActionReq, req)
end
function Pvp:InviteReq(memberId)
  local req = hot.record("pb.MsgConsortiaPvpTeamInviteReq")
  req.memberId = memberId
  client.net.SendMsg(MSG.InviteReq, req)
end
function Pvp:AnswerReq(key, action)
  local req = hot.record("pb.MsgConsortiaPvpTeamInviteResponseReq")
  req.teamGuidKey = key
  req.action = action
  table.remove(self.invitations)
  client.net.SendMsg(MSG.AnswerReq, req)
end
Pvp.Instance = hot.new("Hot.ConsortiaPvpTeamModule")

return Pvp.Instance
