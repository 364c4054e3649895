-- The night PvP screen: the player's enrolment and latest pair, the match of the scene with both
-- cards, and the pairs of the division with their states. Enrol, enter the scene (the server pairs
-- the enrolled), leave it, fight with the pets the own card shows, ask for the division again.
local UI = hot.class("Hot.NightPvpUI", {
  fields = { ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local function Night() return require("modes/night_pvp_module") end
local G = client.guild
-- The pair states the server stores: waiting for its battle, fought, void.
local STATE = { [1] = "NightPvp_Pair_Matched", [2] = "NightPvp_Pair_Fought", [3] = "NightPvp_Pair_Void" }

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  Night():AddListener(function()
    if self.ctrl.root ~= nil and G.IsVisible(self) then self:Refresh() end
  end)
end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local function find(path) return G.Find(self, path) end
  local c = { root = true, state = find("StateLabel"), match = find("MatchLabel"), division = find("DivisionLabel"),
              enrol = find("EnrolButton"), enter = find("EnterButton"), leave = find("LeaveButton"), fight = find("FightButton") }
  self.ctrl = c
  G.OnClick(c.enrol, function() Night():EnrolReq() end)
  G.OnClick(c.enter, function() Night():EnterReq(true) end)
  G.OnClick(c.leave, function() Night():EnterReq(false) end)
  G.OnClick(c.fight, function() Night():FightReq() end)
  G.OnClick(find("DivisionButton"), function() Night():DivisionReq() end)
  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  Night():DivisionReq()
  self:Refresh()
end

local function Slot(slot)
  if not slot.isHavePlayer then return "-" end
  return slot.playerName
end

local function Card(camp)
  local card = camp[1]
  if card == nil then return "-" end
  return card.name .. " (" .. #card.petInfo .. ")"
end

function UI:Refresh()
  local c = self.ctrl
  local night = Night()
  local info = night:GetInfo()
  local enrolled = night:IsEnrolled()
  local state = G.Msg(enrolled and "NightPvp_Enrolled" or "NightPvp_NotEnrolled")
  if info ~= nil and info.index ~= 0 then state = state .. "  " .. G.Msg("NightPvp_OwnPair") .. " " .. info.division .. "/" .. info.index end
  if night:IsInScene() then state = state .. "  " .. G.Msg("NightPvp_InScene") end
  G.SetText(c.state, state)
  local match = night:GetMatch()
  G.SetText(c.match, match == nil and "" or (Card(match.campACrossServerPlayerInfo) .. "  vs  " .. Card(match.campBCrossServerPlayerInfo)))
  local lines = {}
  for _, p in ipairs(night:GetPairs()) do
    table.insert(lines, p.index .. ". " .. Slot(p.pairPlayerInfo1) .. " - " .. Slot(p.pairPlayerInfo2) .. "  " .. G.Msg(STATE[p.state] or "NightPvp_Pair_Matched"))
  end
  G.SetText(c.division, #lines == 0 and G.Msg("NightPvp_NoPairs") or table.concat(lines, "\n"))
  G.SetActive(c.enrol, not enrolled)
  G.SetActive(c.enter, enrolled and not night:IsInScene())
  G.SetActive(c.leave, night:IsInScene() and match == nil)
  G.SetActive(c.fight, match ~= nil)
end

return UI
