-- The player's guild standing, the guild's base information with its honour and the guild
-- requests. The server
-- decides every outcome; a refused request comes back as a code, shown as the hint
-- "Consortia_Error_{code}".
local Mgr = hot.class("Hot.ConsortiaMgr", {
  fields = { consortiaId = 0, duty = 0, lastDissolve = 0, baseInfo = hot.null, honorPoint = 0, tokens = hot.null,
             listeners = hot.null, takenBoxes = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Mgr)

local MSG = {
  BaseInfo = 152000, Standing = 208000,
  CreateReq = 152100, CreateRes = 152101, DissolveReq = 152102, DissolveRes = 152103,
  JoinReq = 152104, JoinRes = 152105, QuitReq = 152106, QuitRes = 152107,
  InviteReq = 152108, InviteRes = 152109,
  AcceptReq = 152111, AcceptRes = 152112, RejectReq = 152113, RejectRes = 152114,
  RejectAllReq = 152116, RejectAllRes = 152117, FireReq = 152118, FireRes = 152119,
  AuthorizeReq = 152120, AuthorizeRes = 152121, DeauthorizeReq = 152122, DeauthorizeRes = 152123,
  HonorChange = 152002, BaseInfoReq = 152136, SettingReq = 152125, SettingRes = 152126,
  StyleReq = 152143, StyleRes = 152144,
}
Mgr.MSG = MSG
-- The code of a stored application: not a refusal.
local APPLIED = 17

local function Members() return require("guild/consortia_member_module") end

function Mgr:ctor()
  self.tokens = {}
  self.listeners = {}
  self.takenBoxes = {}
end

-- A reply's code: nothing for success, else its hint.
function Mgr.ShowCode(code)
  if code ~= 0 then client.guild.Hint("Consortia_Error_" .. code) end
end

function Mgr:Init()
  self:On(MSG.Standing, "pb.MsgConsortiaPlayerBaseSync", function(s) self:OnStanding(s) end)
  self:On(MSG.BaseInfo, "pb.MsgConsortiaBaseInfoSync", function(s)
    if hot.has(s, "baseInfo") then self.baseInfo = s.baseInfo else self.baseInfo = nil end
    self:Changed()
  end)
  -- The honour push carries the level too; the rest of the base information stays.
  self:On(MSG.HonorChange, "pb.MsgConsortiaHonorChangeSync", function(s)
    self.honorPoint = s.point
    if self.baseInfo ~= nil then self.baseInfo.consortiaLv = s.consortiaLv end
    self:Changed()
  end)
  self:On(MSG.SettingRes, "pb.MsgConsortiaSettingRes", function(r) Mgr.ShowCode(r.errorCode) end)
  -- The style set comes back; the base push that follows carries it.
  self:On(MSG.StyleRes, "pb.MsgConsortiaChangeStyleRes", function() end)
  self:On(MSG.CreateRes, "pb.MsgConsortiaCreateConsortiaRes", function(r) Mgr.ShowCode(r.errorCode) end)
  self:On(MSG.JoinRes, "pb.MsgConsortiaJoinConsortiaRes", function(r)
    if r.errorCode == APPLIED then client.guild.Hint("Consortia_Applied") else Mgr.ShowCode(r.errorCode) end
  end)
  for _, pair in ipairs({ { MSG.QuitRes, "pb.MsgConsortiaQuitConsortiaRes" }, { MSG.InviteRes, "pb.MsgConsortiaInviteMemberRes" },
                          { MSG.AcceptRes, "pb.MsgConsortiaAcceptApplyerRes" }, { MSG.RejectRes, "pb.MsgConsortiaRejectApplyerRes" },
                          { MSG.FireRes, "pb.MsgConsortiaFireMemberRes" }, { MSG.AuthorizeRes, "pb.MsgConsortiaAuthorizeRes" },
                          { MSG.DeauthorizeRes, "pb.MsgConsortiaDeauthorizeRes" } }) do
    self:On(pair[1], pair[2], function(r) Mgr.ShowCode(r.errorCode) end)
  end
  -- Without the client's guild host (a bare script host) the standing simply stays.
  if client.guild ~= nil then client.guild.OnDisconnect(function() self:Clear() end) end
end

function Mgr:OnStanding(s)
  local left = self.consortiaId ~= 0 and s.consortiaId == 0
  -- Entering the world (or a guild) in a guild: ask for its base information.
  local entered = s.consortiaId ~= 0 and self.consortiaId ~= s.consortiaId
  self.consortiaId = s.consortiaId
  self.duty = s.duty
  self.lastDissolve = s.lastDissolveConsortiaTimeStamp
  self.takenBoxes = {}
  for _, id in ipairs(s.getDonateBoxId) do table.insert(self.takenBoxes, id) end
  if s.consortiaId == 0 then self.baseInfo = nil end
  if left then Members():Clear() end
  if left then self.honorPoint = 0 end
  if entered then client.net.SendMsg(MSG.BaseInfoReq, hot.record("pb.MsgConsortiaBaseInfoReq")) end
  self:Changed()
end

-- The standing as it was before the first push: a lost connection forgets it.
function Mgr:Clear()
  self.consortiaId = 0
  self.duty = 0
  self.lastDissolve = 0
  self.baseInfo = nil
  self.honorPoint = 0
  self.takenBoxes = {}
  Members():Clear()
end

-- The four queries the compiled client asks.
function Mgr:IsJoinedConsortia() return self.consortiaId ~= 0 end
function Mgr:GetConsortiaBaseInfo() return self.baseInfo end
function Mgr:GetConsortiaLv()
  if self.baseInfo == nil then return 0 end
  return self.baseInfo.consortiaLv
end
function Mgr:GetConsortiaName()
  if self.baseInfo == nil then return nil end
  return self.baseInfo.name
end
function Mgr:GetConsortiaId() return self.consortiaId end
function Mgr:GetHonorPoint() return self.honorPoint end
function Mgr:GetDuty() return self.duty end
-- The donation boxes taken today.
function Mgr:GetTakenBoxes() return self.takenBoxes end
-- Whether the player's office has the right ("Accept", "Invite", "Dismiss", "Grant", "Settings", "Dissolve",
-- "SciTech").
function Mgr:HasRight(right) return self.consortiaId ~= 0 and client.guild.Right(self.duty, right) end

-- The requests.
function Mgr:CreateReq(name, describe, enterType, enterLevel)
  local info = hot.record("pb.MsgConsortiaCreateInfo")
  info.name = name
  info.icon = 1
  info.describe = describe
  info.enterType = enterType
  info.enterLevel = enterLevel
  local req = hot.record("pb.MsgConsortiaCreateConsortiaReq")
  req.createInfo = info
  client.net.SendMsg(MSG.CreateReq, req)
end
function Mgr:DissolveReq() client.net.SendMsg(MSG.DissolveReq, hot.record("pb.MsgConsortiaDissolveConsortiaReq")) end
function Mgr:JoinReq(consortiaId, joinString)
  local req = hot.record("pb.MsgConsortiaJoinConsortiaReq")
  req.consortiaId = consortiaId
  req.joinString = joinString
  client.net.SendMsg(MSG.JoinReq, req)
end
function Mgr:QuitReq() client.net.SendMsg(MSG.QuitReq, hot.record("pb.MsgConsortiaQuitConsortiaReq")) end
function Mgr:InviteReq(playerId)
  local req = hot.record("pb.MsgConsortiaInviteMemberReq")
  req.playerId = playerId
  client.net.SendMsg(MSG.InviteReq, req)
end
function Mgr:AcceptReq(playerId, guidKey)
  local req = hot.record("pb.MsgConsortiaAcceptApplyerReq")
  req.playerId = playerId
  req.guidKey = guidKey
  client.net.SendMsg(MSG.AcceptReq, req)
end
function Mgr:RejectReq(playerId, guidKey)
  local req = hot.record("pb.MsgConsortiaRejectApplyerReq")
  req.playerId = playerId
  req.guidKey = guidKey
  client.net.SendMsg(MSG.RejectReq, req)
end
function Mgr:RejectAllReq() client.net.SendMsg(MSG.RejectAllReq, hot.record("pb.MsgConsortiaRejectAllReq")) end
function Mgr:FireReq(playerId)
  local req = hot.record("pb.MsgConsortiaFireMemberReq")
  req.firePlayerId = playerId
  client.net.SendMsg(MSG.FireReq, req)
end
function Mgr:AuthorizeReq(playerId, duty)
  local req = hot.record("pb.MsgConsortiaAuthorizeReq")
  req.playerId = playerId
  req.duty = duty
  client.net.SendMsg(MSG.AuthorizeReq, req)
end
function Mgr:DeauthorizeReq(playerId)
  local req = hot.record("pb.MsgConsortiaDeauthorizeReq")
  req.playerId = playerId
  client.net.SendMsg(MSG.DeauthorizeReq, req)
end
-- The settings keep the guild's badge; the server checks the office again.
function Mgr:SettingReq(describe, enterType, enterLevel)
  local req = hot.record("pb.MsgConsortiaSettingReq")
  req.icon = self.baseInfo ~= nil and self.baseInfo.icon or 1
  req.describe = describe
  req.enterType = enterType
  req.enterLevel = enterLevel
  client.net.SendMsg(MSG.SettingReq, req)
end
function Mgr:StyleReq(style)
  local req = hot.record("pb.MsgConsortiaChangeStyleReq")
  req.style = style
  client.net.SendMsg(MSG.StyleReq, req)
end

Mgr.Instance = hot.new("Hot.ConsortiaMgr")
return Mgr.Instance
