-- The guild's bosses as the server pushes them (state, hit points, the player's battles of today),
-- the members' damage ranking of one boss, and the requests: summon a boss, fight it, ask for the
-- ranking. The server decides every outcome; a refused battle shows its code's hint.
local Boss = hot.class("Hot.ConsortiaBossModule", {
  fields = { bosses = hot.null, ranking = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Boss)

local MSG = { InfoSync = 152400, SummonReq = 152401, SummonRes = 152402, BattleReq = 152403, BattleRes = 152404,
              RankReq = 152405, RankRes = 152406 }
Boss.MSG = MSG
-- Boss states: not summoned, open to battles, killed.
Boss.CLOSED = 0
Boss.OPEN = 1
Boss.KILLED = 2

local function Config() return require("guild/consortia_boss_config") end
local function Mgr() return require("guild/consortia_mgr") end

function Boss:ctor()
  self.bosses = {}
  self.ranking = {}
  self.tokens = {}
  self.listeners = {}
end

function Boss:Init()
  self:On(MSG.InfoSync, "pb.MsgConsortiaBossInfoSync", function(s)
    self.bosses = {}
    for _, b in ipairs(s.bossInfoList) do table.insert(self.bosses, b) end
    self:Changed()
  end)
  self:On(MSG.SummonRes, "pb.MsgConsortiaBossSummonRes", function() end)
  self:On(MSG.BattleRes, "pb.MsgConsortiaBossBattleRes", function(r)
    if r.errorCode ~= 0 then client.guild.Hint("ConsortiaBoss_Error_" .. r.errorCode) end
  end)
  self:On(MSG.RankRes, "pb.MsgConsortiaBossRankDamageListRes", function(r)
    self.ranking = { bossId = r.bossId, items = {}, place = r.playerRankIndex, value = r.playerRankValue }
    for _, item in ipairs(r.rankItemList) do table.insert(self.ranking.items, item) end
    self:Changed()
  end)
  Mgr():AddListener(function()
    if not Mgr():IsJoinedConsortia() then
      self.bosses = {}
      self.ranking = {}
    end
  end)
end

-- The boss the guild screen shows: the first the server listed; nil before a push.
function Boss:GetShown() return self.bosses[1] end
function Boss:GetRanking() return self.ranking end
-- The battles left today against the boss, from its row's daily count.
function Boss:TriesLeft(info)
  local row = Config():GetConfig(info.bossId)
  if row == hot.null or row == nil then return 0 end
  return math.max(0, row.FightCount - info.fightedCnt)
end
function Boss:CanFight(info) return info.bossState == Boss.OPEN and info.bossHp > 0 and self:TriesLeft(info) > 0 end

function Boss:SummonReq(bossId)
  local req = hot.record("pb.MsgConsortiaBossSummonReq")
  req.bossId = bossId
  client.net.SendMsg(MSG.SummonReq, req)
end
function Boss:BattleReq(bossId)
  local req = hot.record("pb.MsgConsortiaBossBattleReq")
  req.bossId = bossId
  client.net.SendMsg(MSG.BattleReq, req)
end
function Boss:RankReq(bossId)
  local req = hot.record("pb.MsgConsortiaBossRankDamageListReq")
  req.bossId = bossId
  client.net.SendMsg(MSG.RankReq, req)
end

Boss.Instance = hot.new("Hot.ConsortiaBossModule")
return Boss.Instance
