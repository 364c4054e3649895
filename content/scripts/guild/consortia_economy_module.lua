-- The guild's shared economy as the server pushes it: the guild's funds, its science levels, the
-- red packets members gave with their takers, and the guild goods of the common store. The
-- server decides every outcome; a refused donation, box or packet changes nothing that comes
-- back, and a refused take answers 0.
local Eco = hot.class("Hot.ConsortiaEconomyModule", {
  fields = { funds = 0, science = hot.null, values = hot.null, packets = hot.null, goods = hot.null, lastTaken = -1,
             tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Eco)

local MSG = {
  DonateReq = 152200, DonateRes = 152201, GetBoxReq = 152202, GetBoxRes = 152203,
  Currency = 152150, Values = 152160, StoreItems = 152180,
  SciSync = 152600, SciUpReq = 152601, SciUpRes = 152602,
  GiveReq = 152657, GiveRes = 152658, PacketSync = 152659, StateSync = 152660, DeleteSync = 152661,
  TakeReq = 152662, TakeRes = 152663,
  GoodsReq = 210000, GoodsRes = 210001, BuyReq = 210002, BuyRes = 210003,
}
Eco.MSG = MSG
-- The guild's own funds in the guild currency push; the guild kind of the common store.
Eco.FUNDS = 1
Eco.STORE_KIND = 4
-- The pet record's attribute system of guild science.
Eco.SCIENCE_SYSTEM = 1
-- Red packet shares drawn by the server, or all alike.
Eco.DISTRI_RANDOM = 1

local function Mgr() return require("guild/consortia_mgr") end

function Eco:ctor()
  self.science = {}
  self.values = {}
  self.packets = {}
  self.goods = {}
  self.tokens = {}
  self.listeners = {}
end

function Eco:Init()
  self:On(MSG.Currency, "pb.MsgConsortiaCurrencySync", function(s)
    for _, c in ipairs(s.currencyNumber) do
      if c.type == Eco.FUNDS then self.funds = c.number end
    end
    self:Changed()
  end)
  self:On(MSG.SciSync, "pb.MsgConsortiaSciTechInfoSync", function(s)
    self.science = {}
    for _, info in ipairs(s.sciTechInfo) do table.insert(self.science, info) end
    self:Changed()
  end)
  -- The guild's values: each science type's level, which the pets' guild bonus reads.
  self:On(MSG.Values, "pb.MsgConsortiaValueInfoSync", function(s)
    self.values = {}
    for _, v in ipairs(s.valueInfo) do self.values[v.valueKey] = v.valueNumber end
    self:Changed()
  end)
  if client.PetExtraValueMgr ~= nil then
    client.PetExtraValueMgr.RegAttrSystemEvent(Eco.SCIENCE_SYSTEM, "Hot.ConsortiaSciTechAttrSystem")
  end
  self:On(MSG.SciUpRes, "pb.MsgConsortiaSciTechUpLvRes", function() end)
  self:On(MSG.DonateRes, "pb.MsgConsortiaDonateRes", function() client.guild.Hint("Consortia_Donated") end)
  self:On(MSG.GetBoxRes, "pb.MsgConsortiaDonateGetBoxRes", function() client.guild.Hint("Consortia_BoxTaken") end)
  self:On(MSG.GiveRes, "pb.MsgConsortiaRPGivePocketRes", function() end)
  self:On(MSG.PacketSync, "pb.MsgConsortiaRPGivePocketInfoSync", function(s)
    for _, info in ipairs(s.givePocketInfo) do
      local p = self:GetPacket(info.guidKey)
      if p == nil then
        table.insert(self.packets, { info = info, takers = {} })
      else
        p.info = info
      end
    end
    self:Changed()
  end)
  self:On(MSG.StateSync, "pb.MsgConsortiaRPGivePocketStateSync", function(s)
    for _, state in ipairs(s.stateInfo) do
      local p = self:GetPacket(state.guidKey)
      if p ~= nil then
        p.takers = {}
        for _, id in ipairs(state.getuserId) do table.insert(p.takers, id) end
      end
    end
    self:Changed()
  end)
  self:On(MSG.DeleteSync, "pb.MsgConsortiaRPDeletePocketSync", function(s)
    for _, key in ipairs(s.guidKey) do
      for i, p in ipairs(self.packets) do
        if p.info.guidKey == key then
          table.remove(self.packets, i)
          break
        end
      end
    end
    self:Changed()
  end)
  self:On(MSG.TakeRes, "pb.MsgConsortiaRPGetPocketRes", function(r)
    self.lastTaken = r.getCurrencyNumber
    if r.getCurrencyNumber == 0 then client.guild.Hint("Consortia_RedPocket_None") end
    self:Changed()
  end)
  -- The guild goods come in the common store's own answers; other kinds are the store window's.
  self:On(MSG.GoodsRes, "pb.MsgCommonStoreStoreItemRes", function(r)
    if r.storeType ~= Eco.STORE_KIND then return end
    self.goods = {}
    for _, item in ipairs(r.storeItem) do table.insert(self.goods, item) end
    self:Changed()
  end)
  self:On(MSG.StoreItems, "pb.MsgConsortisStorePlayerItemSync", function(s)
    for _, bought in ipairs(s.itemInfo) do
      for _, item in ipairs(self.goods) do
        if item.id == bought.storeId then item.todayBuyCnt = bought.todayBuyNumber end
      end
    end
    self:Changed()
  end)
  Mgr():AddListener(function()
    if not Mgr():IsJoinedConsortia() then self:Clear() end
  end)
end

function Eco:Clear()
  self.funds = 0
  self.science = {}
  self.values = {}
  self.packets = {}
  self.goods = {}
  self.lastTaken = -1
end

function Eco:GetPacket(key)
  for _, p in ipairs(self.packets) do
    if p.info.guidKey == key then return p end
  end
  return nil
end
function Eco:GetPackets() return self.packets end
function Eco:GetPacketCount() return #self.packets end
-- The newest packet's record; nil without one.
function Eco:GetLatestPacket()
  local p = self.packets[#self.packets]
  if p == nil then return nil end
  return p.info
end
function Eco:GetLatestTakerCount()
  local p = self.packets[#self.packets]
  if p == nil then return 0 end
  return #p.takers
end
function Eco:GetFunds() return self.funds end
-- The last share taken; -1 before any take, 0 for a refused one.
function Eco:GetLastTaken() return self.lastTaken end
function Eco:GetScience() return self.science end
function Eco:GetScienceLevel(attrType)
  for _, info in ipairs(self.science) do
    if info.attrType == attrType then return info.attrLv end
  end
  return 0
end
function Eco:GetGoods() return self.goods end
-- The science level the guild values give the attribute type; 0 without a guild.
function Eco:GetValueLevel(attrType) return self.values[attrType] or 0 end

-- The requests.
function Eco:DonateReq(donateId)
  local req = hot.record("pb.MsgConsortiaDonateReq")
  req.donateId = donateId
  client.net.SendMsg(MSG.DonateReq, req)
end
function Eco:GetBoxReq(boxId)
  local req = hot.record("pb.MsgConsortiaDonateGetBoxReq")
  req.boxId = boxId
  client.net.SendMsg(MSG.GetBoxReq, req)
end
function Eco:SciUpReq(attrType)
  local req = hot.record("pb.MsgConsortiaSciTechUpLvReq")
  req.attrType = attrType
  client.net.SendMsg(MSG.SciUpReq, req)
end
function Eco:GiveReq(type, blessing)
  local req = hot.record("pb.MsgConsortiaRPGivePocketReq")
  req.type = type
  req.distriType = Eco.DISTRI_RANDOM
  req.msgBlessing = blessing
  client.net.SendMsg(MSG.GiveReq, req)
end
function Eco:TakeReq(key)
  local req = hot.record("pb.MsgConsortiaRPGetPocketReq")
  req.guidKey = key
  client.net.SendMsg(MSG.TakeReq, req)
end
function Eco:GoodsReq()
  local req = hot.record("pb.MsgCommonStoreStoreItemReq")
  req.storeType = Eco.STORE_KIND
  client.net.SendMsg(MSG.GoodsReq, req)
end
function Eco:BuyReq(id, count)
  local req = hot.record("pb.MsgCommonStoreBuyStoreItemReq")
  req.id = id
  req.buyNumber = count
  client.net.SendMsg(MSG.BuyReq, req)
end
Eco.Instance = hot.new("Hot.ConsortiaEconomyModule")

-- The pets' guild science: the level of the pet's first type as the guild values carry it.
local SciTech = hot.class("Hot.ConsortiaSciTechAttrSystem", { static = { NativeBase = "IPetExtraAttrSystemEvent" } })
function SciTech:GetPetExtraAttrSystemEvent(pet)
  local level = Eco.Instance:GetValueLevel(client.guild.PetFirstType(pet.petCfgId))
  if level == 0 then return nil end
  local system = hot.record("pb.MsgPetExtraAttrSystem")
  system.extraAttrType = Eco.SCIENCE_SYSTEM
  system.param1 = level
  return system
end

-- The donation panel as other screens open it: the guild screen on its donation tab.
local Donation = hot.class("Hot.ConsortiaDonationUI", { static = { Instance = hot.null } })
function Donation:SetVisible(visible)
  local ui = require("guild/consortia_ui")
  if not visible then
    if ui.Instance ~= nil then client.guild.SetVisible(ui.Instance, false) end
    return
  end
  if ui.Instance == nil then client.guild.OpenScreen("ConsortiaUI", true) end
  if ui.Instance ~= nil then ui.Instance:ShowTab(ui.TAB.Donation) end
end
Donation.Instance = hot.new("Hot.ConsortiaDonationUI")

return Eco.Instance
