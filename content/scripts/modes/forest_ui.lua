-- The forest tower screen: the layer being climbed and the highest passed, the day's resets, the
-- guards of the next layers, the boxes taken and the ranking by layer. Fight the next layer (the
-- battle opens as the server starts it), reset the climb, sweep up to the highest layer passed,
-- take the box of the layer typed, ask for the ranking. Go-to buttons open it through Show.
local UI = hot.class("Hot.ForestBattleUI", {
  fields = { ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local function Forest() return require("modes/forest_module") end
local G = client.guild

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  local lastLayer = nil
  Forest():AddListener(function()
    if self.ctrl.root == nil or not G.IsVisible(self) then return end
    -- A climb that moved asks for the guards above it again.
    if Forest():CurLayer() ~= lastLayer then
      lastLayer = Forest():CurLayer()
      Forest():LayerReq()
    end
    self:Refresh()
  end)
end

function UI:Show() G.SetVisible(self, true) end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local function find(path) return G.Find(self, path) end
  local c = { root = true, state = find("StateLabel"), layers = find("LayerLabel"), rank = find("RankLabel"),
              fight = find("FightButton"), reset = find("ResetButton"), sweep = find("SweepButton"), box = find("BoxInput") }
  self.ctrl = c
  G.OnClick(c.fight, function() Forest():BattleReq() end)
  G.OnClick(c.reset, function() Forest():ResetReq() end)
  G.OnClick(c.sweep, function() Forest():SweepReq() end)
  G.OnClick(find("BoxButton"), function()
    local box = tonumber(G.GetInput(c.box))
    if box == nil then return G.Hint("Forest_Box_None") end
    Forest():BoxReq(box)
  end)
  G.OnClick(find("RankButton"), function() Forest():RankReq() end)
  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  Forest():LayerReq()
  Forest():RankReq()
  self:Refresh()
end

local function Guards(layer)
  local pets = {}
  for _, p in ipairs(layer.petInfo) do table.insert(pets, p.petId .. " Lv" .. p.petLv .. " *" .. p.star) end
  return G.Msg("Forest_Layer") .. " " .. layer.layer .. ": " .. table.concat(pets, ", ")
end

function UI:Refresh()
  local c = self.ctrl
  local forest = Forest()
  local info = forest:GetInfo()
  local state = G.Msg("Forest_Climb") .. " " .. forest:CurLayer() .. "  " .. G.Msg("Forest_Highest") .. " " .. forest:MaxLayer()
  state = state .. "  " .. G.Msg("Forest_Resets") .. " " .. (info ~= nil and info.todayResetCnt or 0)
  if info ~= nil and #info.getRwdBoxId > 0 then
    local boxes = {}
    for _, id in ipairs(info.getRwdBoxId) do table.insert(boxes, tostring(id)) end
    state = state .. "  " .. G.Msg("Forest_Boxes") .. " " .. table.concat(boxes, ",")
  end
  G.SetText(c.state, state)
  local lines = {}
  for _, l in ipairs(forest:GetLayers()) do table.insert(lines, Guards(l)) end
  G.SetText(c.layers, #lines == 0 and G.Msg("Forest_Top") or table.concat(lines, "\n"))
  local rank = {}
  for _, p in ipairs(forest:GetRank()) do
    table.insert(rank, p.rankIndex .. ". " .. p.serverPlayerInfo.name .. "  " .. G.Msg("Forest_Layer") .. " " .. p.layer)
  end
  G.SetText(c.rank, table.concat(rank, "\n"))
  G.SetActive(c.fight, forest:NextLayer() ~= nil)
  G.SetActive(c.reset, forest:CurLayer() > 0)
  G.SetActive(c.sweep, forest:CurLayer() < forest:MaxLayer())
end

return UI
