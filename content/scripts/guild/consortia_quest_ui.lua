-- The guild quest screen, opened from the guild screen's quest tab: the guild's quests with the
-- member's state, target counts and completions, the guild's claimed count, and the requests on
-- the quest whose id is typed (take, give up, claim), the list's refresh, and hand-ins for the
-- taken quest (items typed "id count", a pet typed "container position").
local UI = hot.class("Hot.ConsortiaQuestUI", {
  fields = { ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local function Quests() return require("guild/consortia_quest_module") end
local G = client.guild

local STATUS = { [1] = "available", [3] = "complete", [4] = "in progress", [6] = "claimed" }

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  Quests():AddListener(function()
    if self.ctrl.root ~= nil and G.IsVisible(self) then self:Refresh() end
  end)
end

-- The two numbers typed into an input; nil when it holds fewer.
local function Pair(text)
  local a, b = string.match(text or "", "^%s*(%d+)%s+(%d+)%s*$")
  if a == nil then return nil end
  return tonumber(a), tonumber(b)
end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local c = {}
  local function find(path) return G.Find(self, path) end
  c.root = true
  c.list = find("ListLabel")
  c.count = find("CountLabel")
  c.target = find("TargetInput")
  self.ctrl = c
  local function typed() return tonumber(G.GetInput(c.target)) end
  local function act(action)
    return function()
      local id = typed()
      if id ~= nil then Quests():ActionReq(id, action) end
    end
  end
  G.OnClick(find("AcceptButton"), act(Quests().ACCEPT))
  G.OnClick(find("CancelButton"), act(Quests().CANCEL))
  G.OnClick(find("ClaimButton"), act(Quests().CLAIM))
  G.OnClick(find("RefreshButton"), function() Quests():RefreshReq() end)
  local function taken() return Quests():GetTaken() end
  G.OnClick(find("HandInButton"), function()
    local q, id, n = taken(), Pair(G.GetInput(find("ItemInput")))
    if q ~= nil and id ~= nil then Quests():SubmitReq(q.baseInfo.questId, { { id, n } }, {}) end
  end)
  G.OnClick(find("PetButton"), function()
    local q, container, pos = taken(), Pair(G.GetInput(find("PetInput")))
    if q ~= nil and container ~= nil then Quests():SubmitReq(q.baseInfo.questId, {}, { { container, pos } }) end
  end)
  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  self:Refresh()
end

-- One line a quest: "Quest 201 in progress | target 2011: 1 | done 0"; one offered whose rewards
-- the member used up reads "used up".
function UI.Line(q)
  local m = Quests()
  local id = q.baseInfo.questId
  local status = STATUS[q.baseInfo.questStatus] or "?"
  if q.baseInfo.questStatus == m.AVAILABLE and m:IsRewardUsed(id) then status = "used up" end
  local parts = { "Quest " .. id .. " " .. status }
  if q.baseInfo.questStatus ~= m.AVAILABLE then
    for _, t in ipairs(q.questTarget) do
      table.insert(parts, "target " .. t.questTargetId .. ": " .. t.currentCount .. (t.isCompleted and " met" or ""))
    end
  end
  table.insert(parts, "done " .. m:GetFinishCount(id))
  return table.concat(parts, " | ")
end

function UI:Refresh()
  local c = self.ctrl
  if c.root == nil then return end
  local lines = {}
  for _, q in ipairs(Quests():GetQuests()) do table.insert(lines, UI.Line(q)) end
  if #lines == 0 then lines = { "No guild quests" } end
  G.SetText(c.list, table.concat(lines, "\n"))
  G.SetText(c.count, "Quests the guild claimed: " .. Quests():GetCompleted())
end

return UI
