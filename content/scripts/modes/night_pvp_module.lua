-- Night PvP as the server tells it: the player's enrolment, bets and latest pair (215000), the
-- match of the scene (215005), the pairs of the division last asked for, and the requests: enrol,
-- enter or leave the scene, fight with the team pets the match card shows, ask for a division,
-- bet on a pair's player. The server decides every outcome; a refused request shows its hint.
local Night = hot.class("Hot.NightPvpModule", {
  fields = { info = hot.null, match = hot.null, pairs = hot.null, inScene = false, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Night)

local MSG = { InfoSync = 215000, EnrolReq = 215001, EnrolRes = 215002, EnterReq = 215003, EnterRes = 215004,
              MatchSync = 215005, SelectReq = 215006, SelectRes = 215007, DivisionReq = 215008, DivisionRes = 215009,
              BetReq = 215012, BetRes = 215013 }
Night.MSG = MSG
-- The one division the server runs.
Night.DIVISION = 1

function Night:ctor()
  self.pairs = {}
  self.tokens = {}
  self.listeners = {}
end

function Night:Init()
  self:On(MSG.InfoSync, "pb.MsgNightPvpInfoSync", function(s)
    self.info = s
    self:Changed()
  end)
  self:On(MSG.EnrolRes, "pb.MsgNightPvpEntrollRes", function(r)
    if r.errorCode ~= 0 then client.guild.Hint("NightPvp_Enrol_Error" .. r.errorCode) end
  end)
  self:On(MSG.EnterRes, "pb.MsgNightPvpEnterSceneRes", function(r)
    self.inScene = r.isEnter
    if not r.isEnter then self.match = nil end
    self:Changed()
  end)
  self:On(MSG.MatchSync, "pb.MsgNightPvpMatchSuccessSync", function(s)
    self.match = s
    self:Changed()
  end)
  self:On(MSG.SelectRes, "pb.MsgNightPvpSelectPetRes", function(r)
    if #r.petId == 0 then client.guild.Hint("NightPvp_Select_Error") end
  end)
  self:On(MSG.DivisionRes, "pb.MsgNightPvpDivisionInfoRes", function(r)
    self.pairs = {}
    for _, p in ipairs(r.pairInfo) do table.insert(self.pairs, p) end
    self:Changed()
  end)
  self:On(MSG.BetRes, "pb.MsgNightPvpBetRes", function(r)
    if r.retCode ~= 0 then client.guild.Hint("NightPvp_Bet_Error" .. r.retCode) end
  end)
  -- A host without the guild natives (the bridge alone) has no disconnect to hand on.
  if client.guild == nil then return end
  client.guild.OnDisconnect(function()
    self.info = nil
    self.match = nil
    self.inScene = false
    self.pairs = {}
    self:Changed()
  end)
end

function Night:GetInfo() return self.info end
function Night:GetMatch() return self.match end
function Night:GetPairs() return self.pairs end
function Night:IsInScene() return self.inScene end
function Night:IsEnrolled() return self.info ~= nil and self.info.isEntroll ~= 0 end

function Night:EnrolReq() client.net.SendMsg(MSG.EnrolReq, hot.record("pb.MsgNightPvpEntrollReq")) end
function Night:EnterReq(enter)
  local req = hot.record("pb.MsgNightPvpEnterSceneReq")
  req.isEnter = enter
  client.net.SendMsg(MSG.EnterReq, req)
end
-- The player's own card of the match: the camp whose card carries the player's id.
function Night:OwnCard()
  if self.match == nil then return nil end
  local me = client.guild.SelfId()
  for _, camp in ipairs({ self.match.campACrossServerPlayerInfo, self.match.campBCrossServerPlayerInfo }) do
    for _, card in ipairs(camp) do
      if card.playerId == me then return card end
    end
  end
  return nil
end
-- Fights with every pet the own match card shows.
function Night:FightReq()
  local card = self:OwnCard()
  if card == nil then return client.guild.Hint("NightPvp_Select_Error") end
  local ids = {}
  for _, pet in ipairs(card.petInfo) do table.insert(ids, pet.petObjId) end
  local req = hot.record("pb.MsgNightPvpSelectPetReq")
  req.petId = ids
  client.net.SendMsg(MSG.SelectReq, req)
end
function Night:DivisionReq()
  local req = hot.record("pb.MsgNightPvpDivisionInfoReq")
  req.division = Night.DIVISION
  client.net.SendMsg(MSG.DivisionReq, req)
end
function Night:BetReq(index, playerId)
  local req = hot.record("pb.MsgNightPvpBetReq")
  req.division = Night.DIVISION
  req.index = index
  req.playerId = playerId
  client.net.SendMsg(MSG.BetReq, req)
end

Night.Instance = hot.new("Hot.NightPvpModule")
return Night.Instance
