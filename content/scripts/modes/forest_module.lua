-- The forest tower as the server tells it: the climb (216000: the layer being climbed, the highest
-- passed, the day's resets, the boxes and layer rewards taken), the guards of the layers asked for
-- and the ranking, and the requests: fight the next layer, reset, sweep, take a box. The server
-- decides every outcome; a refused request is answered with the climb as it stands.
local Forest = hot.class("Hot.ForestModule", {
  fields = { info = hot.null, layers = hot.null, rank = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Forest)

local MSG = { InfoSync = 216000, LayerReq = 216001, LayerRes = 216002, BattleReq = 216003, ResetReq = 216005,
              RankReq = 216007, RankRes = 216008, BoxReq = 216011, SweepReq = 216013 }
Forest.MSG = MSG
-- The layers asked for at a time, from the one to fight next.
Forest.SHOWN_LAYERS = 3

function Forest:ctor()
  self.layers = {}
  self.rank = {}
  self.tokens = {}
  self.listeners = {}
end

function Forest:Init()
  self:On(MSG.InfoSync, "pb.MsgForestInfoSync", function(s)
    self.info = s
    self:Changed()
  end)
  self:On(MSG.LayerRes, "pb.MsgForestTowerLayerInfoRes", function(r)
    self.layers = {}
    for _, l in ipairs(r.layerInfo) do table.insert(self.layers, l) end
    self:Changed()
  end)
  self:On(MSG.RankRes, "pb.MsgForestRankRes", function(r)
    self.rank = {}
    for _, p in ipairs(r.rankPlayerInfo) do table.insert(self.rank, p) end
    self:Changed()
  end)
  -- A host without the guild natives (the bridge alone) has no disconnect to hand on.
  if client.guild == nil then return end
  client.guild.OnDisconnect(function()
    self.info = nil
    self.layers = {}
    self.rank = {}
    self:Changed()
  end)
end

function Forest:GetInfo() return self.info end
function Forest:GetLayers() return self.layers end
function Forest:GetRank() return self.rank end
function Forest:CurLayer() return self.info ~= nil and self.info.curLayer or 0 end
function Forest:MaxLayer() return self.info ~= nil and self.info.maxLayer or 0 end
-- The guards of the next layer, as last asked for; nil when the tower has no such layer.
function Forest:NextLayer()
  local next = self:CurLayer() + 1
  for _, l in ipairs(self.layers) do
    if l.layer == next then return l end
  end
  return nil
end
function Forest:IsBoxTaken(box)
  if self.info == nil then return false end
  for _, id in ipairs(self.info.getRwdBoxId) do
    if id == box then return true end
  end
  return false
end

function Forest:LayerReq()
  local req = hot.record("pb.MsgForestTowerLayerInfoReq")
  req.fromLayer = self:CurLayer() + 1
  req.toLayer = self:CurLayer() + Forest.SHOWN_LAYERS
  client.net.SendMsg(MSG.LayerReq, req)
end
function Forest:BattleReq() client.net.SendMsg(MSG.BattleReq, hot.record("pb.MsgForestBattleReq")) end
function Forest:ResetReq() client.net.SendMsg(MSG.ResetReq, hot.record("pb.MsgForestResetReq")) end
function Forest:SweepReq() client.net.SendMsg(MSG.SweepReq, hot.record("pb.MsgForestSweepReq")) end
function Forest:RankReq() client.net.SendMsg(MSG.RankReq, hot.record("pb.MsgForestRankReq")) end
function Forest:BoxReq(box)
  local req = hot.record("pb.MsgForestGetRwdBoxReq")
  req.rwdBoxId = box
  client.net.SendMsg(MSG.BoxReq, req)
end

Forest.Instance = hot.new("Hot.ForestModule")
return Forest.Instance
