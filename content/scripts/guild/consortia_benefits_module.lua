-- The guild's prayers, star boxes and welfare red packets as the server pushes them, with the
-- player's own values of them (the boxes claimed today, the items prayed today) and the red points
-- they raise. The server decides every outcome: a refused prayer is answered with no items, a
-- refused switch with its code, a refused claim by the boxes alone and a refused take with 0.
local Ben = hot.class("Hot.ConsortiaBenefitsModule", {
  fields = { prayers = hot.null, boxes = hot.null, ownStars = hot.null, welfare = hot.null, values = hot.null,
             boxMembers = hot.null, record = hot.null, lastPray = -1, lastSwitch = -1, lastWelfare = -1,
             tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Ben)

local MSG = {
  BoxSync = 152630, BoxOwnSync = 152631, BoxGetReq = 152632, BoxGetRes = 152633, BoxMemberReq = 152634, BoxMemberRes = 152635,
  WelfareSync = 152650, WelfareGetReq = 152651, WelfareGetRes = 152652, WelfareRecordReq = 152653, WelfareRecordRes = 152654,
  PraySync = 152680, PrayDeleteSync = 152681, PrayReq = 152682, PrayRes = 152683, SwitchReq = 152684, SwitchRes = 152685,
  Values = 213000,
}
Ben.MSG = MSG
-- The player values: the claim of star box 1 to 5 today (26 to 30), the items prayed today.
Ben.VALUE_BOX_CLAIMED = 26
Ben.VALUE_PRAYED = 34
Ben.BOX_COUNT = 5
-- The red points these features raise.
Ben.RED_BOX = 10014
Ben.RED_PRAY = 10015
Ben.RED_WELFARE = 10012

local function Mgr() return require("guild/consortia_mgr") end

function Ben:ctor()
  self:Clear()
  self.tokens = {}
  self.listeners = {}
end

function Ben:Init()
  self:On(MSG.PraySync, "pb.MsgConsortiaPrayInfoSync", function(s)
    for _, info in ipairs(s.prayInfo) do
      if self:GetPrayer(info.guidkey) == nil then table.insert(self.prayers, info) end
    end
    self:Changed()
  end)
  self:On(MSG.PrayDeleteSync, "pb.MsgConsortiaPrayDeleteSync", function(s)
    for _, key in ipairs(s.guidkey) do
      for i, p in ipairs(self.prayers) do
        if p.guidkey == key then
          table.remove(self.prayers, i)
          break
        end
      end
    end
    self:Changed()
  end)
  self:On(MSG.PrayRes, "pb.MsgConsortiaPrayRes", function(r)
    self.lastPray = r.itemNumber
    if r.itemNumber == 0 then client.guild.Hint("ConsortiaPray_Refused") end
    self:Changed()
  end)
  self:On(MSG.SwitchRes, "pb.MsgConsortiaPraySwitchRes", function(r)
    self.lastSwitch = r.errorCode
    client.guild.Hint("ConsortiaPray_Switch_" .. r.errorCode)
    self:Changed()
  end)
  self:On(MSG.BoxSync, "pb.MsgConsortiaBoxInfoSync", function(s)
    self.boxes = {}
    for _, b in ipairs(s.boxInfo) do table.insert(self.boxes, b) end
    self:Changed()
  end)
  self:On(MSG.BoxOwnSync, "pb.MsgConsortiaBoxStateInfoSync", function(s)
    self.ownStars = {}
    for _, b in ipairs(s.boxPlayerInfo) do self.ownStars[b.boxType] = b.donateStarNumber end
    self:Changed()
  end)
  self:On(MSG.BoxGetRes, "pb.MsgConsortiaBoxGetRwdRes", function() client.guild.Hint("ConsortiaBox_Claimed") end)
  self:On(MSG.BoxMemberRes, "pb.MsgConsortiaBoxMemberInfoRes", function(r)
    self.boxMembers = { boxType = r.boxType, members = {} }
    for _, m in ipairs(r.memberInfo) do table.insert(self.boxMembers.members, m) end
    self:Changed()
  end)
  self:On(MSG.WelfareSync, "pb.MsgConsortiaRPWelfareInfoSync", function(s)
    self.welfare = {}
    for _, w in ipairs(s.info) do table.insert(self.welfare, w) end
    self:Changed()
  end)
  self:On(MSG.WelfareGetRes, "pb.MsgConsortiaRPWelfareGetRes", function(r)
    self.lastWelfare = r.getCurrencyNumber
    if r.getCurrencyNumber == 0 then client.guild.Hint("Consortia_RedPocket_None") end
    self:Changed()
  end)
  self:On(MSG.WelfareRecordRes, "pb.MsgMsgConsortiaRPWelfareRecordRes", function(r)
    self.record = { type = r.type, takes = {} }
    for _, t in ipairs(r.record) do table.insert(self.record.takes, t) end
    self:Changed()
  end)
  -- Only the guild's keys of the player's values are kept here.
  self:On(MSG.Values, "pb.MsgValueInfoSync", function(s)
    local mine = false
    for _, v in ipairs(s.valueInfo) do
      if (v.valueKey >= Ben.VALUE_BOX_CLAIMED and v.valueKey < Ben.VALUE_BOX_CLAIMED + Ben.BOX_COUNT) or v.valueKey == Ben.VALUE_PRAYED then
        self.values[v.valueKey] = v.valueNumber
        mine = true
      end
    end
    if mine then self:Changed() end
  end)
  Mgr():AddListener(function()
    if not Mgr():IsJoinedConsortia() then self:Clear() end
  end)
end

function Ben:Clear()
  self.prayers = {}
  self.boxes = {}
  self.ownStars = {}
  self.welfare = {}
  self.values = {}
  self.boxMembers = nil
  self.record = nil
  self.lastPray = -1
  self.lastSwitch = -1
  self.lastWelfare = -1
end

function Ben:GetPrayer(key)
  for _, p in ipairs(self.prayers) do
    if p.guidkey == key then return p end
  end
  return nil
end
function Ben:GetPrayers() return self.prayers end
-- The newest prayer of another member, which a switch answers; nil without one.
function Ben:GetOthersPrayer(self_id)
  for i = #self.prayers, 1, -1 do
    if self.prayers[i].memberId ~= self_id then return self.prayers[i] end
  end
  return nil
end
function Ben:GetBoxes() return self.boxes end
function Ben:GetOwnStars(boxType) return self.ownStars[boxType] or 0 end
function Ben:IsBoxClaimed(boxType) return (self.values[Ben.VALUE_BOX_CLAIMED + boxType - 1] or 0) ~= 0 end
function Ben:GetPrayedToday() return self.values[Ben.VALUE_PRAYED] or 0 end
function Ben:GetBoxMembers() return self.boxMembers end
function Ben:GetWelfare() return self.welfare end
function Ben:GetRecord() return self.record end
-- The last answers: -1 before any, else the items prayed (0 refused), the switch's code and the
-- welfare share taken (0 refused).
function Ben:GetLastPray() return self.lastPray end
function Ben:GetLastSwitch() return self.lastSwitch end
function Ben:GetLastWelfare() return self.lastWelfare end

-- A box holds the day's stars between the need of the box before it and its own: full when it
-- holds all of them.
function Ben:BoxRoom(boxType)
  local below = boxType > 1 and client.guild.StarBoxNeed(boxType - 1) or 0
  return math.max(client.guild.StarBoxNeed(boxType) - below, 0)
end
function Ben:IsBoxFull(box) return box.starNumber > 0 and box.starNumber >= self:BoxRoom(box.boxType) end

-- The red points: a full box not claimed today, another member's prayer open, a welfare packet
-- with a share left that the player has not taken.
function Ben:HasRedPoint(kind, self_id)
  if kind == Ben.RED_BOX then
    for _, b in ipairs(self.boxes) do
      if self:IsBoxFull(b) and not self:IsBoxClaimed(b.boxType) then return true end
    end
    return false
  elseif kind == Ben.RED_PRAY then
    return self:GetOthersPrayer(self_id) ~= nil
  elseif kind == Ben.RED_WELFARE then
    for _, w in ipairs(self.welfare) do
      local taken = false
      for _, id in ipairs(w.getuserId) do
        if id == self_id then taken = true end
      end
      if not taken and #w.getuserId < w.totalPocketNumber then return true end
    end
    return false
  end
  return false
end

-- The requests.
function Ben:PrayReq(fromItem, toItem, number)
  local req = hot.record("pb.MsgConsortiaPrayReq")
  req.fromItemId = fromItem
  req.toItemId = toItem
  req.itemNumber = number
  client.net.SendMsg(MSG.PrayReq, req)
end
function Ben:SwitchReq(key)
  local req = hot.record("pb.MsgConsortiaPraySwitchReq")
  req.guidkey = key
  client.net.SendMsg(MSG.SwitchReq, req)
end
function Ben:BoxGetReq(boxType)
  local req = hot.record("pb.MsgConsortiaBoxGetRwdReq")
  req.boxType = boxType
  client.net.SendMsg(MSG.BoxGetReq, req)
end
function Ben:BoxMemberReq(boxType)
  local req = hot.record("pb.MsgConsortiaBoxMemberInfoReq")
  req.boxType = boxType
  client.net.SendMsg(MSG.BoxMemberReq, req)
end
function Ben:WelfareGetReq(type)
  local req = hot.record("pb.MsgConsortiaRPWelfareGetReq")
  req.type = type
  client.net.SendMsg(MSG.WelfareGetReq, req)
end
function Ben:WelfareRecordReq(type)
  local req = hot.record("pb.MsgMsgConsortiaRPWelfareRecordReq")
  req.type = type
  client.net.SendMsg(MSG.WelfareRecordReq, req)
end
Ben.Instance = hot.new("Hot.ConsortiaBenefitsModule")
return Ben.Instance
