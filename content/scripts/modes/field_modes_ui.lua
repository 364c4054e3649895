-- The gym and gold zone screens. They pick what to enter and send it through the client's own
-- managers (client.modes), which check the table row and whether the player is inside already;
-- the scene change itself is the server's.
local G = client.guild
local M = client.modes

local function Button(ui, path, action)
  G.OnClick(G.Find(ui, path), action)
  return G.Find(ui, path)
end

-- The gym screen: one gym at a time, the next button walks the gym table from the first row on.
local Gym = hot.class("Hot.GymUI", {
  fields = { ctrl = hot.null, gymId = 1 },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

function Gym:ctor()
  Gym.Instance = self
  self.ctrl = {}
end

function Gym:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local c = { root = true, title = G.Find(self, "GymLabel") }
  c.enter = Button(self, "EnterButton", function()
    M.GymEnter(self.gymId)
    G.SetVisible(self, false)
  end)
  c.quit = Button(self, "QuitButton", function()
    M.GymQuit()
    G.SetVisible(self, false)
  end)
  c.next = Button(self, "NextButton", function()
    self.gymId = M.GymTitle(self.gymId + 1) ~= nil and self.gymId + 1 or 1
    self:Refresh()
  end)
  Button(self, "CloseButton", function() G.SetVisible(self, false) end)
  self.ctrl = c
end

function Gym:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  if M.GymTitle(self.gymId) == nil then self.gymId = 1 end
  self:Refresh()
end

function Gym:Refresh()
  local c = self.ctrl
  local inside = M.IsInGym()
  G.SetText(c.title, self.gymId .. ". " .. (M.GymTitle(self.gymId) or "-"))
  G.SetActive(c.enter, not inside and M.GymTitle(self.gymId) ~= nil)
  G.SetActive(c.next, not inside)
  G.SetActive(c.quit, inside)
end

-- The gold zone screen: enter the zone (with its item or without), or leave it from inside.
local Gold = hot.class("Hot.GoldZoneUI", {
  fields = { ctrl = hot.null, zoneId = 1 },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

function Gold:ctor()
  Gold.Instance = self
  self.ctrl = {}
end

function Gold:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local function enter(item)
    return function()
      M.GoldZoneEnter(self.zoneId, item)
      G.SetVisible(self, false)
    end
  end
  local c = { root = true, state = G.Find(self, "StateLabel") }
  c.enter = Button(self, "EnterButton", enter(false))
  c.item = Button(self, "ItemEnterButton", enter(true))
  c.exit = Button(self, "ExitButton", function()
    M.GoldZoneExit()
    G.SetVisible(self, false)
  end)
  Button(self, "CloseButton", function() G.SetVisible(self, false) end)
  self.ctrl = c
end

function Gold:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  local c = self.ctrl
  local inside = M.IsInGoldZone()
  G.SetText(c.state, inside and "In the gold zone" or "Gold zone " .. self.zoneId)
  G.SetActive(c.enter, not inside)
  G.SetActive(c.item, not inside)
  G.SetActive(c.exit, inside)
end

return { Gym = Gym, Gold = Gold }
