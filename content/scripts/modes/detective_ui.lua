-- The detective screen: one row per quest slot with its quest, the pets it takes and its state
-- (when the pets come home), and the slot's action: send pets to an offered quest, finish one
-- under way at once, take a finished one's reward. Refresh draws new quests into the offered
-- slots. The status line tells the server's answer to the last request.
local UI = hot.class("Hot.DetectiveUI", {
  fields = { ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local function Detective() return require("modes/detective_module") end
local G = client.guild
local SLOTS = 3
-- The slot states the server stores.
local OFFERED, UNDER_WAY, FINISHED = 0, 1, 2
local STATE = { [0] = "Detective_Offered", [1] = "Detective_UnderWay", [2] = "Detective_Finished", [3] = "Detective_Rewarded" }

-- The server's clock as hours and minutes of the day (UTC).
local function Clock(t)
  local minutes = math.floor(t / 60) % 1440
  return string.format("%02d:%02d", math.floor(minutes / 60), minutes % 60)
end

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  Detective():AddListener(function(word)
    if self.ctrl.root == nil or not G.IsVisible(self) then return end
    if word ~= nil then G.SetText(self.ctrl.status, G.Msg("Detective_" .. word)) end
    self:Refresh()
  end)
end

-- The daily task's go-to opens the screen through this.
function UI:Show() G.SetVisible(self, true) end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local function find(path) return G.Find(self, path) end
  local c = { root = true, status = find("StatusLabel"), empty = find("EmptyLabel"), slots = {} }
  for i = 0, SLOTS - 1 do
    local row = "Slot" .. i .. "/"
    local s = { row = find("Slot" .. i), label = find(row .. "Label"), send = find(row .. "SendButton"),
                finish = find(row .. "FinishButton"), collect = find(row .. "CollectButton") }
    G.OnClick(s.send, function() self:Ask(function(d) d:DispatchReq(i) end) end)
    G.OnClick(s.finish, function() self:Ask(function(d) d:QuickFinishReq(i) end) end)
    G.OnClick(s.collect, function() self:Ask(function(d) d:GetRwdReq(i) end) end)
    c.slots[i] = s
  end
  self.ctrl = c
  G.OnClick(find("RefreshButton"), function() self:Ask(function(d) d:RefreshReq() end) end)
  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
end

-- A new request clears the status line until its answer comes.
function UI:Ask(fn)
  G.SetText(self.ctrl.status, "")
  fn(Detective())
end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  G.SetText(self.ctrl.status, "")
  self:Refresh()
end

function UI:Refresh()
  local c = self.ctrl
  local d = Detective()
  G.SetActive(c.empty, d:GetQuestInfo() == nil)
  for i = 0, SLOTS - 1 do
    local s = c.slots[i]
    local slot = d:GetSlot(i)
    G.SetActive(s.row, slot ~= nil)
    if slot ~= nil then
      local state = slot.curState
      local line = (i + 1) .. ". " .. G.Msg("Detective_Quest") .. " " .. slot.cfgId .. "  " .. d:PetsTaken(slot) .. " " ..
                   G.Msg("Detective_Pets") .. "  " .. G.Msg(STATE[state] or "Detective_Offered")
      if state == UNDER_WAY then line = line .. " " .. G.Msg("Detective_Back") .. " " .. Clock(slot.finishTimesamp) end
      G.SetText(s.label, line)
      G.SetActive(s.send, state == OFFERED and slot.cfgId ~= 0)
      G.SetActive(s.finish, state == UNDER_WAY)
      G.SetActive(s.collect, state == FINISHED)
    end
  end
end

return UI
