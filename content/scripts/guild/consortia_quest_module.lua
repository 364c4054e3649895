-- The guild quests as the server pushes them: the guild's list (each quest with the member's own
-- state and target counts when taken), the member's completions and used-up rewards per quest and
-- the guild's count of claimed quests. The requests refresh the list, take, give up and claim a
-- quest and hand pets and items in; every outcome comes back in the pushes, a refusal in none.
local Q = hot.class("Hot.ConsortiaQuestModule", {
  fields = { quests = hot.null, data = hot.null, completed = 0, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Q)

local MSG = {
  InfoSync = 152300, RefreshReq = 152301, RefreshRes = 152302, ActionReq = 152303, ActionRes = 152304,
  SubmitReq = 152307, SubmitRes = 152308, ListSync = 152309, TargetSync = 152310, StateSync = 152311,
  AcceptRes = 152312, CancelRes = 152313, PlayerSync = 152350,
}
Q.MSG = MSG
Q.LIST = 1
Q.ACCEPT = 1
Q.CANCEL = 2
Q.CLAIM = 3
-- Quest states of the quest records.
Q.AVAILABLE = 1
Q.COMPLETE = 3
Q.IN_PROGRESS = 4
Q.OVER = 6
-- The children of the guild quest red point (10005), which follows them.
local RED_CAN_ACCEPT, RED_CAN_CLAIM = 10006, 10007

local function Mgr() return require("guild/consortia_mgr") end

function Q:ctor()
  self.quests = {}
  self.data = {}
  self.tokens = {}
  self.listeners = {}
end

function Q:Init()
  self:On(MSG.ListSync, "pb.MsgConsortiaQuestAcceptedQuestSync", function(s)
    self.quests = {}
    for _, q in ipairs(s.questInfoList) do table.insert(self.quests, q) end
    self:Changed()
  end)
  self:On(MSG.TargetSync, "pb.MsgConsortiaQuestTargetStateSync", function(s)
    local q = self:Find(s.questId)
    if q ~= nil then
      local targets = {}
      for i, t in ipairs(q.questTarget) do targets[i] = t end
      if targets[s.index + 1] ~= nil then targets[s.index + 1] = s.targetStatus end
      q.questTarget = targets
    end
    self:Changed()
  end)
  self:On(MSG.StateSync, "pb.MsgConsortiaQuestStateSync", function(s)
    local q = self:Find(s.questNpcInfo.questId)
    if q ~= nil then q.baseInfo = s.questNpcInfo end
    self:Changed()
  end)
  self:On(MSG.PlayerSync, "pb.MsgConsortiaQuestPlayerDataSync", function(s)
    self.data = {}
    for _, d in ipairs(s.questPlayerData) do self.data[d.questId] = d end
    self:Changed()
  end)
  self:On(MSG.InfoSync, "pb.MsgConsortiaQuestInfoSync", function(s)
    self.completed = s.completeQuest
    self:Changed()
  end)
  self:On(MSG.AcceptRes, "pb.MsgConsortiaQuestAcceptQuestRes", function() client.guild.Hint("ConsortiaQuest_Accepted") end)
  self:On(MSG.CancelRes, "pb.MsgConsortiaQuestCancelQuestRes", function() end)
  self:On(MSG.RefreshRes, "pb.MsgConsortiaRefreshQuestRes", function() end)
  self:On(MSG.ActionRes, "pb.MsgConsortiaQuestActionRes", function() end)
  self:On(MSG.SubmitRes, "pb.MsgConsortiaQuestSubItemRes", function() end)
  Mgr():AddListener(function()
    if not Mgr():IsJoinedConsortia() then self:Clear() end
  end)
end

function Q:Clear()
  self.quests = {}
  self.data = {}
  self.completed = 0
  self:Changed()
end

function Q:Changed()
  if client.guild.SetRedPoint ~= nil then
    client.guild.SetRedPoint(RED_CAN_ACCEPT, self:CanAccept())
    client.guild.SetRedPoint(RED_CAN_CLAIM, self:CanClaim())
  end
  for _, fn in ipairs(self.listeners) do fn() end
end

function Q:Find(questId)
  for _, q in ipairs(self.quests) do
    if q.baseInfo.questId == questId then return q end
  end
  return nil
end

-- The guild quest's record for the quest walk: only a quest the member has taken; nil otherwise.
function Q:GetQuestInfo(questId)
  local q = self:Find(questId)
  if q == nil or q.baseInfo.questStatus == Q.AVAILABLE or q.baseInfo.questStatus == Q.OVER then return nil end
  return q
end

function Q:GetQuests() return self.quests end
function Q:GetCompleted() return self.completed end
-- The member's completions of the quest and whether its rewards are used up.
function Q:GetFinishCount(questId)
  local d = self.data[questId]
  if d == nil then return 0 end
  return d.playerFinishCnt
end
function Q:IsRewardUsed(questId)
  local d = self.data[questId]
  return d ~= nil and d.isGetRwd
end
-- The quest taken (in progress or complete); nil without one.
function Q:GetTaken()
  for _, q in ipairs(self.quests) do
    local status = q.baseInfo.questStatus
    if status == Q.IN_PROGRESS or status == Q.COMPLETE then return q end
  end
  return nil
end
function Q:CanAccept()
  if self:GetTaken() ~= nil then return false end
  for _, q in ipairs(self.quests) do
    if q.baseInfo.questStatus == Q.AVAILABLE and not self:IsRewardUsed(q.baseInfo.questId) then return true end
  end
  return false
end
function Q:CanClaim()
  local q = self:GetTaken()
  return q ~= nil and q.baseInfo.questStatus == Q.COMPLETE
end

-- The requests.
function Q:RefreshReq()
  local req = hot.record("pb.MsgConsortiaRefreshQuestReq")
  req.questType = Q.LIST
  client.net.SendMsg(MSG.RefreshReq, req)
end
function Q:ActionReq(questId, actionType)
  local req = hot.record("pb.MsgConsortiaQuestActionReq")
  req.questId = questId
  req.actionType = actionType
  client.net.SendMsg(MSG.ActionReq, req)
end
-- items: { { itemId, number }, ... }; pets: { { container, posIndex }, ... }.
function Q:SubmitReq(questId, items, pets)
  local req = hot.record("pb.MsgConsortiaQuestSubItemReq")
  req.questId = questId
  local itemList = {}
  for _, it in ipairs(items or {}) do
    local info = hot.record("pb.MsgConsortiaQuestSubmitItemInfo")
    info.itemId = it[1]
    info.itemNumber = it[2]
    table.insert(itemList, info)
  end
  req.submitItemInfo = itemList
  local petList = {}
  for _, p in ipairs(pets or {}) do
    local pos = hot.record("pb.MsgPetPosInfo")
    pos.container = p[1]
    pos.posIndex = p[2]
    table.insert(petList, pos)
  end
  req.submitPetInfo = petList
  client.net.SendMsg(MSG.SubmitReq, req)
end

Q.Instance = hot.new("Hot.ConsortiaQuestModule")
-- The quest screen's class, made by name when the screen first opens.
require("guild/consortia_quest_ui")
return Q.Instance
