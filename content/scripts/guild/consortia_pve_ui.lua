-- The guild cities screen, opened from the guild screen's boss tab: every city with its holder
-- and the player's guild's place there, the chosen city with the battles left today and its
-- reward, that city's guild ranking and member damage as last asked for. Fight, ranking and
-- reward act on the chosen city; "Next city" moves the choice on.
local UI = hot.class("Hot.ConsortiaPveUI", {
  fields = { chosen = 1, ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local function Pve() return require("guild/consortia_pve_module") end
local function Config() return require("guild/consortia_pve_config") end
local function Members() return require("guild/consortia_member_module") end
local G = client.guild

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  Pve():AddListener(function()
    if self.ctrl.root ~= nil and G.IsVisible(self) then self:Refresh() end
  end)
end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local function find(path) return G.Find(self, path) end
  local c = { root = true }
  c.cities = find("CityLabel")
  c.info = find("InfoLabel")
  c.rank = find("RankLabel")
  c.members = find("MemberLabel")
  c.fight = find("FightButton")
  c.reward = find("RewardButton")
  self.ctrl = c
  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
  G.OnClick(find("NextButton"), function()
    self.chosen = self.chosen % math.max(1, Config():GetCount()) + 1
    Pve():RankReq(self.chosen)
    self:Refresh()
  end)
  G.OnClick(c.fight, function() Pve():BattleReq(self.chosen) end)
  G.OnClick(find("RankButton"), function() Pve():RankReq(self.chosen) end)
  G.OnClick(c.reward, function() Pve():RewardReq(self.chosen) end)
end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  Pve():RankReq(self.chosen)
  self:Refresh()
end

-- Opens the screen on the first city.
function UI.Open()
  G.OpenScreen("ConsortiaPveUI", true)
end

local Lines = require("guild/consortia_ui").Lines

function UI.CityLine(city)
  local holder = city.firstConsortiaName ~= "" and (G.Msg("ConsortiaPve_Held") .. " " .. city.firstConsortiaName)
    or G.Msg("ConsortiaPve_Unheld")
  local place = city.rankIndex > 0 and (G.Msg("ConsortiaPve_Place") .. " " .. city.rankIndex) or G.Msg("ConsortiaPve_Unranked")
  return city.cfgId .. ". " .. Pve():CityName(city.cfgId) .. " - " .. holder .. ", " .. place
end

function UI:Refresh()
  local c = self.ctrl
  local pve = Pve()
  G.SetText(c.cities, Lines(pve:GetCities(), UI.CityLine))
  local city = pve:GetCity(self.chosen)
  local row = Config():GetConfig(self.chosen)
  local lines = { "> " .. pve:CityName(self.chosen), G.Msg("ConsortiaPve_Tries") .. " " .. pve:BattlesLeft() }
  if row ~= hot.null and row ~= nil then
    local reward = row.RewardGold .. " gold, " .. row.RewardItemNumber .. " x " .. G.ItemName(row.RewardItemId)
    if pve:IsTaken(self.chosen) then reward = reward .. " (" .. G.Msg("ConsortiaPve_Taken") .. ")" end
    table.insert(lines, reward)
  end
  G.SetText(c.info, table.concat(lines, "\n"))
  G.SetActive(c.fight, city ~= nil and pve:BattlesLeft() > 0)
  G.SetActive(c.reward, pve:CanTake(city))
  local r = pve:GetRanking()
  G.SetText(c.rank, r.cfgId == self.chosen and Lines(r.items, function(item)
    return item.rankIndex .. ". " .. item.consortiaName .. " " .. item.damageValue
  end) or "")
  local m = pve:GetMembers()
  G.SetText(c.members, m.cfgId == self.chosen and Lines(m.items, function(item)
    local member = Members():GetMember(item.memberId)
    return (member ~= nil and member.name or tostring(item.memberId)) .. " " .. item.damageValue
  end) or "")
end

return UI
