-- The guild's members and open applications as the server pushes them: the whole list on
-- entering the guild, then each member who joins or leaves and each change of office.
local Members = hot.class("Hot.ConsortiaMemberModule", {
  fields = { members = hot.null, applications = hot.null, tokens = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Members)

local MSG = { List = 152001, Add = 152127, Delete = 152128, ChangeDuty = 152124, Applications = 152110, Replied = 152115 }

local function Mgr() return require("guild/consortia_mgr") end

function Members:ctor()
  self.members = {}
  self.applications = {}
  self.tokens = {}
end

function Members:Init()
  self:On(MSG.List, "pb.MsgConsortiaMemberListSync", function(s)
    self.members = {}
    for _, m in ipairs(s.memberList) do table.insert(self.members, m) end
    self:Sort()
  end)
  self:On(MSG.Add, "pb.MsgConsortiaAddMemberSync", function(s)
    self:Remove(s.memberInfo.playerId)
    table.insert(self.members, s.memberInfo)
    self:Sort()
  end)
  self:On(MSG.Delete, "pb.MsgConsortiaDeleteMemberSync", function(s)
    self:Remove(s.playerId)
    Mgr():Changed()
  end)
  self:On(MSG.ChangeDuty, "pb.MsgConsortiaChangeAuthorizeSync", function(s)
    local m = self:GetMember(s.targetPlayerId)
    if m ~= nil then m.duty = s.targetDuty end
    self:Sort()
  end)
  self:On(MSG.Applications, "pb.MsgConsortiaApplyerInfoSync", function(s)
    self.applications = {}
    for _, a in ipairs(s.applyerInfo) do table.insert(self.applications, a) end
    Mgr():Changed()
  end)
  -- The applicant learns the answer: accepted or rejected.
  self:On(MSG.Replied, "pb.MsgConsortiaReplyApplyerSync", function(s)
    if not Mgr():IsJoinedConsortia() then client.guild.Hint("Consortia_Reply_" .. s.handleCode) end
  end)
end

-- By office, then by joining.
function Members:Sort()
  table.sort(self.members, function(a, b)
    if a.duty ~= b.duty then return a.duty < b.duty end
    if a.joinTime ~= b.joinTime then return a.joinTime < b.joinTime end
    return a.playerId < b.playerId
  end)
  Mgr():Changed()
end

function Members:Remove(playerId)
  for i, m in ipairs(self.members) do
    if m.playerId == playerId then
      table.remove(self.members, i)
      return
    end
  end
end

function Members:Clear()
  self.members = {}
  self.applications = {}
end

function Members:GetMember(playerId)
  for _, m in ipairs(self.members) do
    if m.playerId == playerId then return m end
  end
  return nil
end

-- The members in their order, as one record.
function Members:GetMemberList()
  local list = hot.record("pb.MsgConsortiaMemberListSync")
  list.memberList = self.members
  return list
end
function Members:GetMembers() return self.members end
function Members:GetApplications() return self.applications end

Members.Instance = hot.new("Hot.ConsortiaMemberModule")
return Members.Instance
