-- The guild benefits screen, opened from the guild screen's information tab: the prayers (post
-- one offering a number of one item for as many of another, or switch the newest prayer of another
-- member), the day's star boxes (the guild's stars in each, the player's own, claim a full one,
-- the members' stars in one) and the welfare red packets (take a share, the record of takers).
-- Each section's title carries a mark while its red point is on.
local UI = hot.class("Hot.ConsortiaBenefitsUI", {
  fields = { ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local function Ben() return require("guild/consortia_benefits_module") end
local G = client.guild

local function SelfId() return G.SelfId ~= nil and G.SelfId() or 0 end

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  Ben():AddListener(function()
    if self.ctrl.root ~= nil and G.IsVisible(self) then self:Refresh() end
  end)
end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local function find(path) return G.Find(self, path) end
  local c = { root = true }
  c.pray = {
    title = find("PrayPanel/TitleLabel"), info = find("PrayPanel/InfoLabel"), from = find("PrayPanel/FromInput"),
    to = find("PrayPanel/ToInput"), number = find("PrayPanel/NumberInput"),
  }
  c.box = {
    title = find("BoxPanel/TitleLabel"), info = find("BoxPanel/InfoLabel"), input = find("BoxPanel/BoxInput"),
    members = find("BoxPanel/MembersLabel"),
  }
  c.welfare = {
    title = find("WelfarePanel/TitleLabel"), info = find("WelfarePanel/InfoLabel"), input = find("WelfarePanel/TypeInput"),
    record = find("WelfarePanel/RecordLabel"),
  }
  self.ctrl = c
  local function number(input, default)
    return math.tointeger(tonumber(G.GetInput(input))) or default
  end
  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
  G.OnClick(find("PrayPanel/PrayButton"), function()
    Ben():PrayReq(number(c.pray.from, 0), number(c.pray.to, 0), number(c.pray.number, 1))
  end)
  G.OnClick(find("PrayPanel/SwitchButton"), function()
    local p = Ben():GetOthersPrayer(SelfId())
    if p == nil then return G.Hint("ConsortiaPray_None") end
    Ben():SwitchReq(p.guidkey)
  end)
  G.OnClick(find("BoxPanel/ClaimButton"), function() Ben():BoxGetReq(number(c.box.input, 1)) end)
  G.OnClick(find("BoxPanel/MembersButton"), function() Ben():BoxMemberReq(number(c.box.input, 1)) end)
  G.OnClick(find("WelfarePanel/TakeButton"), function() Ben():WelfareGetReq(number(c.welfare.input, 1)) end)
  G.OnClick(find("WelfarePanel/RecordButton"), function() Ben():WelfareRecordReq(number(c.welfare.input, 1)) end)
end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  self:Refresh()
end

local function Titled(text, marked) return marked and (text .. " (!)") or text end

function UI:Refresh()
  local c = self.ctrl
  local ben = Ben()
  local me = SelfId()
  G.SetText(c.pray.title, Titled(G.Msg("ConsortiaPray_Title"), ben:HasRedPoint(ben.RED_PRAY, me)))
  local lines = { G.Msg("ConsortiaPray_Today") .. " " .. ben:GetPrayedToday() }
  for _, p in ipairs(ben:GetPrayers()) do
    table.insert(lines, p.guidkey .. ": " .. (p.memberId == me and G.Msg("ConsortiaPray_Own") or tostring(p.memberId)) .. " " ..
      G.Msg("ConsortiaPray_Offers") .. " " .. p.fromItemId .. " x" .. p.itemNumber .. " " .. G.Msg("ConsortiaPray_For") .. " " .. p.toItemId)
  end
  if #ben:GetPrayers() == 0 then table.insert(lines, G.Msg("ConsortiaPray_None")) end
  G.SetText(c.pray.info, table.concat(lines, "\n"))

  G.SetText(c.box.title, Titled(G.Msg("ConsortiaBox_Title"), ben:HasRedPoint(ben.RED_BOX, me)))
  lines = {}
  for _, b in ipairs(ben:GetBoxes()) do
    local state = ben:IsBoxClaimed(b.boxType) and G.Msg("ConsortiaBox_Claimed") or
      (ben:IsBoxFull(b) and G.Msg("ConsortiaBox_Full") or G.Msg("ConsortiaBox_Filling"))
    table.insert(lines, G.Msg("ConsortiaBox_Box") .. " " .. b.boxType .. ": " .. b.starNumber .. "/" .. ben:BoxRoom(b.boxType) ..
      " " .. state .. ", " .. G.Msg("ConsortiaBox_Yours") .. " " .. ben:GetOwnStars(b.boxType))
  end
  G.SetText(c.box.info, #lines > 0 and table.concat(lines, "; ") or G.Msg("ConsortiaBox_None"))
  local m = ben:GetBoxMembers()
  if m ~= nil then
    local parts = {}
    for _, e in ipairs(m.members) do table.insert(parts, tostring(e.playerId) .. " " .. e.addStarNumber) end
    G.SetText(c.box.members, G.Msg("ConsortiaBox_Box") .. " " .. m.boxType .. " " .. G.Msg("ConsortiaBox_Members") .. " " ..
      (#parts > 0 and table.concat(parts, ", ") or "0"))
  else
    G.SetText(c.box.members, "")
  end

  G.SetText(c.welfare.title, Titled(G.Msg("ConsortiaWelfare_Title"), ben:HasRedPoint(ben.RED_WELFARE, me)))
  lines = {}
  for _, w in ipairs(ben:GetWelfare()) do
    table.insert(lines, G.Msg("ConsortiaWelfare_Packet") .. " " .. w.type .. ": " .. w.currencyNumber .. " " ..
      G.Msg("ConsortiaWelfare_In") .. " " .. w.totalPocketNumber .. ", " .. #w.getuserId .. " " .. G.Msg("ConsortiaWelfare_Taken"))
  end
  local last = ben:GetLastWelfare()
  if last >= 0 then table.insert(lines, G.Msg("ConsortiaWelfare_Last") .. " " .. last) end
  G.SetText(c.welfare.info, #lines > 0 and table.concat(lines, "; ") or G.Msg("ConsortiaWelfare_None"))
  local r = ben:GetRecord()
  if r ~= nil then
    local parts = {}
    for _, t in ipairs(r.takes) do table.insert(parts, tostring(t.memberId) .. " " .. t.getCurrencyNumber) end
    G.SetText(c.welfare.record, G.Msg("ConsortiaWelfare_Record") .. " " .. r.type .. ": " .. (#parts > 0 and table.concat(parts, ", ") or "0"))
  else
    G.SetText(c.welfare.record, "")
  end
end

return UI
