-- The guild screen. Without a guild: a create panel and a join-by-id panel. With one: the tabs
-- Info, Members (with the actions the player's office allows on a member named by id) and
-- Applications (for an office that may accept). Names are shown as plain text.
local UI = hot.class("Hot.ConsortiaUI", {
  fields = { tab = 0, ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local ENTER_OPEN = 1
local TAB = { Info = 0, Members = 1, Applications = 2 }

local function Mgr() return require("guild/consortia_mgr") end
local function Members() return require("guild/consortia_member_module") end
local G = client.guild

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  Mgr():AddListener(function()
    if self.ctrl.root ~= nil and G.IsVisible(self) then self:Refresh() end
  end)
end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local c = {}
  local function find(path) return G.Find(self, path) end
  c.root = true
  c.createPanel = find("CreatePanel")
  c.nameInput = find("CreatePanel/NameInput")
  c.joinPanel = find("JoinPanel")
  c.idInput = find("JoinPanel/IdInput")
  c.guildPanel = find("GuildPanel")
  c.infoPanel = find("GuildPanel/InfoPanel")
  c.membersPanel = find("GuildPanel/MembersPanel")
  c.applyPanel = find("GuildPanel/ApplicationsPanel")
  c.applyTab = find("GuildPanel/Tabs/ApplicationsTab")
  c.info = {
    name = find("GuildPanel/InfoPanel/NameLabel"), level = find("GuildPanel/InfoPanel/LevelLabel"),
    id = find("GuildPanel/InfoPanel/IdLabel"), count = find("GuildPanel/InfoPanel/CountLabel"),
    duty = find("GuildPanel/InfoPanel/DutyLabel"), quit = find("GuildPanel/InfoPanel/QuitButton"),
    dissolve = find("GuildPanel/InfoPanel/DissolveButton"),
  }
  c.memberList = find("GuildPanel/MembersPanel/ListLabel")
  c.memberTarget = find("GuildPanel/MembersPanel/TargetInput")
  c.memberActions = {
    Dismiss = find("GuildPanel/MembersPanel/DismissButton"), Grant = find("GuildPanel/MembersPanel/PromoteButton"),
    Withdraw = find("GuildPanel/MembersPanel/WithdrawButton"), HandOver = find("GuildPanel/MembersPanel/HandOverButton"),
    Invite = find("GuildPanel/MembersPanel/InviteButton"),
  }
  c.applyList = find("GuildPanel/ApplicationsPanel/ListLabel")
  c.applyTarget = find("GuildPanel/ApplicationsPanel/TargetInput")
  c.applyActions = {
    Accept = find("GuildPanel/ApplicationsPanel/AcceptButton"), Reject = find("GuildPanel/ApplicationsPanel/RejectButton"),
    RejectAll = find("GuildPanel/ApplicationsPanel/RejectAllButton"),
  }
  self.ctrl = c

  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
  G.OnClick(find("CreatePanel/ConfirmButton"), function()
    Mgr():CreateReq(G.GetInput(c.nameInput), "", ENTER_OPEN, 1)
  end)
  G.OnClick(find("JoinPanel/ConfirmButton"), function()
    local id = math.tointeger(tonumber(G.GetInput(c.idInput)))
    if id == nil then return G.Hint("Consortia_Error_7") end
    Mgr():JoinReq(id, "")
  end)
  G.OnClick(find("GuildPanel/Tabs/InfoTab"), function() self:ShowTab(TAB.Info) end)
  G.OnClick(find("GuildPanel/Tabs/MembersTab"), function() self:ShowTab(TAB.Members) end)
  G.OnClick(c.applyTab, function() self:ShowTab(TAB.Applications) end)
  G.OnClick(c.info.quit, function() Mgr():QuitReq() end)
  G.OnClick(c.info.dissolve, function() Mgr():DissolveReq() end)

  local function target(input)
    return math.tointeger(tonumber(G.GetInput(input)))
  end
  local function withMember(fn)
    return function()
      local id = target(c.memberTarget)
      if id == nil or Members():GetMember(id) == nil then return G.Hint("Consortia_Error_11") end
      fn(id)
    end
  end
  G.OnClick(c.memberActions.Dismiss, withMember(function(id) Mgr():FireReq(id) end))
  G.OnClick(c.memberActions.Grant, withMember(function(id) Mgr():AuthorizeReq(id, 3) end))
  G.OnClick(c.memberActions.Withdraw, withMember(function(id) Mgr():DeauthorizeReq(id) end))
  G.OnClick(c.memberActions.HandOver, withMember(function(id) Mgr():AuthorizeReq(id, 1) end))
  G.OnClick(c.memberActions.Invite, function()
    local id = target(c.memberTarget)
    if id == nil then return G.Hint("Consortia_Error_11") end
    Mgr():InviteReq(id)
  end)
  local function withApplication(fn)
    return function()
      local id = target(c.applyTarget)
      for _, a in ipairs(Members():GetApplications()) do
        if a.playerId == id then return fn(a) end
      end
      G.Hint("Consortia_Error_14")
    end
  end
  -- An application's key is its applicant and time, as the server names it.
  G.OnClick(c.applyActions.Accept, withApplication(function(a) Mgr():AcceptReq(a.playerId, UI.KeyOf(a)) end))
  G.OnClick(c.applyActions.Reject, withApplication(function(a) Mgr():RejectReq(a.playerId, UI.KeyOf(a)) end))
  G.OnClick(c.applyActions.RejectAll, function() Mgr():RejectAllReq() end)
end

function UI.KeyOf(application) return tostring(application.playerId) .. ":" .. tostring(application.applyTime) end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  self:Refresh()
end

function UI:ShowTab(tab)
  self.tab = tab
  if not G.IsVisible(self) then G.SetVisible(self, true) end
  if self.ctrl.root ~= nil then self:Refresh() end
end

local function Lines(list, line)
  local out = {}
  for _, item in ipairs(list) do table.insert(out, line(item)) end
  return table.concat(out, "\n")
end

function UI:Refresh()
  local c = self.ctrl
  local mgr = Mgr()
  local joined = mgr:IsJoinedConsortia()
  G.SetActive(c.createPanel, not joined)
  G.SetActive(c.joinPanel, not joined)
  G.SetActive(c.guildPanel, joined)
  if not joined then return end
  local canAccept = mgr:HasRight("Accept")
  if self.tab == TAB.Applications and not canAccept then self.tab = TAB.Info end
  G.SetActive(c.applyTab, canAccept)
  G.SetActive(c.infoPanel, self.tab == TAB.Info)
  G.SetActive(c.membersPanel, self.tab == TAB.Members)
  G.SetActive(c.applyPanel, self.tab == TAB.Applications)

  local name = mgr:GetConsortiaName()
  G.SetText(c.info.name, name or "")
  G.SetText(c.info.level, tostring(mgr:GetConsortiaLv()))
  G.SetText(c.info.id, tostring(mgr:GetConsortiaId()))
  G.SetText(c.info.count, tostring(#Members():GetMembers()))
  G.SetText(c.info.duty, G.Msg("Consortia_Duty_" .. mgr:GetDuty()))
  G.SetActive(c.info.dissolve, mgr:HasRight("Dissolve"))

  G.SetText(c.memberList, Lines(Members():GetMembers(), function(m)
    return m.playerId .. " " .. m.name .. " " .. G.Msg("Consortia_Duty_" .. m.duty) .. " Lv." .. m.playerLv
  end))
  G.SetActive(c.memberActions.Dismiss, mgr:HasRight("Dismiss"))
  G.SetActive(c.memberActions.Grant, mgr:HasRight("Grant"))
  G.SetActive(c.memberActions.Withdraw, mgr:HasRight("Grant"))
  G.SetActive(c.memberActions.HandOver, mgr:HasRight("Grant") and mgr:GetDuty() == 1)
  G.SetActive(c.memberActions.Invite, mgr:HasRight("Invite"))

  G.SetText(c.applyList, Lines(Members():GetApplications(), function(a)
    return a.playerId .. " " .. a.playerName .. " Lv." .. a.playerLv .. " " .. a.joinString
  end))
end

return UI
