-- The detective quest slots as the server pushes them, kept for the detective screen, and the
-- requests: refresh the offered quests, send pets to a slot, finish a slot's quest at once, take
-- its reward. The server decides every outcome: it answers a request with its reply and the slots,
-- or, refused, with the slots alone. A lost connection forgets the slots until the next push.
local Detective = hot.class("Hot.DetectiveModule", {
  fields = { quests = hot.null, pending = hot.null, answer = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Detective)

local MSG = { QuestSync = 218000, RefreshReq = 218001, RefreshRes = 218002, QuickFinishReq = 218003, QuickFinishRes = 218004,
              GetRwdReq = 218005, GetRwdRes = 218006, DispatchReq = 218007, DispatchRes = 218008 }
Detective.MSG = MSG

function Detective:ctor()
  self.tokens = {}
  self.listeners = {}
end

-- Tells the listeners; word names the answer to the pending request.
function Detective:Changed(word)
  self.pending = nil
  self.answer = nil
  for _, fn in ipairs(self.listeners) do fn(word) end
end

function Detective:Init()
  -- Every reply is followed by the slots: the screen shows the answer with the slots it left.
  self:On(MSG.QuestSync, "pb.MsgDetectiveQuestSync", function(s)
    self.quests = s
    local word = self.answer
    -- Slots with no reply before them: the pending request was refused.
    if word == nil and self.pending ~= nil then
      client.guild.Hint("Detective_Refused")
      word = "Refused"
    end
    self:Changed(word)
  end)
  local function Reply(id, record, word)
    self:On(id, record, function() self.answer = word end)
  end
  Reply(MSG.RefreshRes, "pb.MsgDetectiveRefreshRes", "Refreshed")
  Reply(MSG.DispatchRes, "pb.MsgDetectiveDispatchPetRes", "Sent")
  Reply(MSG.QuickFinishRes, "pb.MsgDetectiveQuickFinishRes", "Finished_Now")
  Reply(MSG.GetRwdRes, "pb.MsgDetectiveGetRwdRes", "Rewarded_Now")
  if client.guild ~= nil then
    client.guild.OnDisconnect(function()
      self.quests = nil
      self:Changed(nil)
    end)
  end
end

-- A listener is called fn(word) after each push of the slots; word names the answer to a request
-- ("Refreshed", "Sent", "Finished_Now", "Rewarded_Now" or "Refused"), nil for a push alone.

-- The slots as last pushed; nil before the first push.
function Detective:GetQuestInfo() return self.quests end
function Detective:GetSlot(index)
  if self.quests == nil then return nil end
  for _, q in ipairs(self.quests.questInfo) do
    if q.index == index then return q end
  end
  return nil
end
-- One entry of petAttr for each pet the slot's quest takes.
function Detective:PetsTaken(slot) return #slot.petAttr end

function Detective:Send(id, record)
  self.pending = id
  self.answer = nil
  client.net.SendMsg(id, record)
end
function Detective:RefreshReq() self:Send(MSG.RefreshReq, hot.record("pb.MsgDetectiveRefreshReq")) end
local function Indexed(name, index)
  local req = hot.record(name)
  req.index = index
  return req
end
function Detective:QuickFinishReq(index) self:Send(MSG.QuickFinishReq, Indexed("pb.MsgDetectiveQuickFinishReq", index)) end
function Detective:GetRwdReq(index) self:Send(MSG.GetRwdReq, Indexed("pb.MsgDetectiveGetRwdReq", index)) end
-- Sends the first pets the player holds, as many as the slot's quest takes; the server refuses
-- pets that are away on another quest.
function Detective:DispatchReq(index)
  local slot = self:GetSlot(index)
  if slot == nil then return end
  local req = Indexed("pb.MsgDetectiveDispatchPetReq", index)
  local places = {}
  for i = 1, self:PetsTaken(slot) do
    local place = client.guild.PetPlace(i)
    if place == nil then break end
    table.insert(places, place)
  end
  req.petPosInfo = places
  self:Send(MSG.DispatchReq, req)
end

Detective.Instance = hot.new("Hot.DetectiveModule")
return Detective.Instance
